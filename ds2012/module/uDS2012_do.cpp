/*
 * Binds the F_ODP_DO transport report to the shared 2012 frame, and stores or exports its two
 * vehicle counts: the establishment's and the whole transporter's. GetSubParamsFromOhlasovatel
 * reads both counts from the bound XML and also keeps them in the members
 * celkovyPocetVozidelProvozovny and celkovyPocetVozidel. DoplnSekci1, the dbtVELD branch of
 * UlozDopravceDoDb and ExportovatSekci2 read those members, so the counts must be read or filled
 * before those run. On import, UlozFormularDoDb hands the subject to UlozDopravceDoDb, which
 * inserts a DOPRAVCE row (dbtVUL) or updates the count of a matching FIRMA row (dbtVELD). On
 * export this class writes only section 2.
 */
#include "ds2012/module/uDS2012_do.h"

#include "controls/AEdit.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/fXmlHlavicka2012_zar.h"
#include "ds2012/module/DS2012Text.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/xml/XmlDocument.h"

using namespace F_ODP_DO_2012_2;

namespace {

// "(prefix) number", trimmed; empty when both parts are, rather than "()".
QString Telefon(const QString& pPredvolba, const QString& pCislo)
{
    // Both parts blank gives an empty string; otherwise "420" and "123456" give "(420) 123456",
    // and an empty prefix with "123" gives "() 123".
    if (pPredvolba.trimmed().isEmpty() && pCislo.trimmed().isEmpty())
        return QString();
    return QStringLiteral("(%1) %2").arg(pPredvolba, pCislo).trimmed();
}

} // namespace

TDS2012_do::TDS2012_do(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDS2012Ramec2012({"F_ODP_DO", hlasDo}, pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_do::~TDS2012_do() = default;

void TDS2012_do::NavazDokument(bool pNovy)
{
    // pNovy chooses a fresh document over loading FXmlFile; the result is kept in Xml_F_ODP_DO,
    // which ExportovatSekci2 later writes into.
    Xml_F_ODP_DO = Prevezmi(pNovy ? NewF_ODP_DO() : LoadF_ODP_DO(FXmlFile));
}

TDS2012SubParams TDS2012_do::GetSubParamsFromOhlasovatel()
{
    // Starts from the frame's parameters and adds the two counts as raw text from their paths
    // under the root.
    TDS2012SubParams P = TDS2012Ramec2012::GetSubParamsFromOhlasovatel();
    P.supCelkovyPocetVozidelProvozovny =
        TextCesty(Koren(), QStringLiteral("sekce1/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady"));
    P.supCelkovyPocetVozidel = TextCesty(Koren(), QStringLiteral("sekce2/celkovyPocetVozidelPrepravujiciOdpady"));
    // Copying the counts into the members lets the dbtVELD import and the section-2 export use
    // them without the parameter record.
    celkovyPocetVozidelProvozovny = P.supCelkovyPocetVozidelProvozovny;
    celkovyPocetVozidel = P.supCelkovyPocetVozidel;
    return P;
}

void TDS2012_do::DoplnXmlHlavicku(TfrmXmlHlavicka2012_zar& pDialog)
{
    pDialog.edtPoznamka->setText(TextCesty(Koren(), QStringLiteral("sekce1/poznamka")));
    // The path is built on CestaAdresyProvozovny, so the number is taken from under the
    // establishment's address element.
    pDialog.edtProvozovnaCp->setText(TextCesty(Koren(), CestaAdresyProvozovny() + QStringLiteral("/cisloPopisne")));
}

bool TDS2012_do::UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64)
{
    // Success does not depend on what UlozDopravceDoDb did; its failures leave only as exceptions,
    // such as the one for an unsupported database type.
    UlozDopravceDoDb(ImportDatabase, R);
    return true;
}

void TDS2012_do::ExportovatSekceFormulare(const TSubjekt& T)
{
    // Section 2 is the only section this class writes on export, and it is announced before it is
    // written.
    OznamExportSekce(2);
    ExportovatSekci2(T);
}

bool TDS2012_do::OverovatelZeSidla() const
{
    return true;
}

void TDS2012_do::DoplnSekci1(const TDS2012SubParams& P)
{
    celkovyPocetVozidelProvozovny = P.supCelkovyPocetVozidelProvozovny;
    celkovyPocetVozidel = P.supCelkovyPocetVozidel;
    QString text;
    // Both members are refreshed from P, but only the establishment's count goes into section 1;
    // the transporter's count waits for ExportovatSekci2.
    GetPovinnyUdaj(celkovyPocetVozidelProvozovny, QStringLiteral("celkový počet vozidel"), QString(), text);
    ZapisCestu(Koren(), QStringLiteral("sekce1/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady"), text);
}

void TDS2012_do::UlozDopravceDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R)
{
    const TSubjekt& E = R.subjekt;
    const TDS2012SubParams& P = R.subParams;
    // Both branches write through the default transaction and CommitRetaining, so the commit keeps
    // that transaction usable for the rest of the import.
    TFIBTransaction* tr = ImportDatabase->DefaultTransaction();
    TFIBQuery q;
    q.SetDatabase(ImportDatabase);
    q.SetTransaction(tr);
    // Shorthand that turns a Latin-1 column name into the query's named parameter, returned by
    // reference.
    const auto p = [&q](const char* nazev) -> TFIBParam& { return q.ParamByName(QString::fromLatin1(nazev)); };
    if (FDbType == dbtVUL) {
        // The company: the reporter itself when it is the seat, else the seat the file names.
        TSubjekt C;
        if (E.uKodPro == QLatin1String("0"))
            CopySubjekt(E, C);
        else
            C = GetSubjektFromOhlasovatel(subSidlo);
        TDS2012ZujOrpKraj zujFirmy, zujProvozovny;
        GetZujOrpKraj(C.uNUTS5, zujFirmy);
        // When both share a NUTS5, the company's lookup is reused instead of making a second
        // GetZujOrpKraj call.
        if (E.uNUTS5 == C.uNUTS5)
            zujProvozovny = zujFirmy;
        else
            GetZujOrpKraj(E.uNUTS5, zujProvozovny);

        q.SetSQL(InsertTabulky(ImportDatabase, QStringLiteral("DOPRAVCE")));
        p("ICO").SetAsInteger(E.uICO);
        p("KOD_PRO").SetAsString(E.uKodPro);
        // An empty or unreadable date stays NULL.
        const QDate datum = XmlTextToDate(TextCesty(Koren(), QStringLiteral("sekce1/zmenaHlasenaKeDni")));
        if (datum.isValid())
            p("DATUM").SetAsDate(datum);
        // The company's columns (DOP_) and the establishment's (PRO_).
        const auto subjekt = [&q](const QString& pPredpona, const TSubjekt& S, const QString& pOrp) {
            // Six columns per side, each named by prefix plus column; for example DOP_NAZEV takes
            // the company's uNazev1 and PRO_ORP the establishment's ORP code.
            for (const auto& [sloupec, hodnota] : {std::pair{"NAZEV", S.uNazev1}, {"ULICE", S.uUlice},
                                                   {"OBEC", S.uObec}, {"PSC", S.uPSC}, {"ORP", pOrp},
                                                   {"NUTS5", S.uNUTS5}})
                q.ParamByName(pPredpona + QLatin1String(sloupec)).SetAsString(hodnota);
        };
        subjekt(QStringLiteral("DOP_"), C, zujFirmy.orpKod);
        p("DOP_OKEC").SetAsString(C.uKodOkec);
        subjekt(QStringLiteral("PRO_"), E, zujProvozovny.orpKod);
        // First and last name are joined by a space and trimmed, so a missing first name leaves
        // just the surname with no leading space.
        p("VYPLNIL").SetAsString(QStringLiteral("%1 %2").arg(P.supVyplnilJmeno, P.supVyplnilPrijmeni).trimmed());
        p("MAIL").SetAsString(P.supEmail);
        p("TEL").SetAsString(Telefon(P.supTelPred, P.supTelefon));
        p("FAX").SetAsString(Telefon(P.supFaxPred, P.supFax));
        p("POZN").SetAsString(P.supPoznamka);
        // POCVOZ takes the establishment's count and DOP_POCVOZ the whole transporter's, each
        // passed with its XML element name.
        SetCisloIfNotEmpty(p("POCVOZ"), P.supCelkovyPocetVozidelProvozovny,
                           QStringLiteral("celkovyPocetVozidelProvozovnyPrepravujiciOdpady"), true);
        SetCisloIfNotEmpty(p("DOP_POCVOZ"), P.supCelkovyPocetVozidel,
                           QStringLiteral("celkovyPocetVozidelPrepravujiciOdpady"), true);
        p("INFO_ZMEN").SetAsString(QStringLiteral("IMPORT_DS2012"));
        q.ExecQuery();
        tr->CommitRetaining();
    } else if (FDbType == dbtVELD) {
        // This branch reads the member, not R.subParams, so it sees whatever
        // GetSubParamsFromOhlasovatel or DoplnSekci1 last set; without a count no query runs and
        // nothing is committed.
        if (celkovyPocetVozidelProvozovny.isEmpty())
            return;
        TDS2012FirmaKlic k = GetFirmaKlic(E);
        // A firm key with no ZUJ falls back to the reporter's NUTS5, so the where clause still has
        // a ZUJ to match.
        if (k.firZuj.isEmpty())
            k.firZuj = E.uNUTS5;
        // Only a firm that is there gets the count.
        q.SetSQL(QStringLiteral("update firma set fir_pocvoz=:fir_pocvoz where (fir_kod=:fir_kod) and "
                                "(fir_zuj=:fir_zuj) and (fir_pro=:fir_pro)"));
        SetCisloIfNotEmpty(p("fir_pocvoz"), celkovyPocetVozidelProvozovny,
                           QStringLiteral("celkovyPocetVozidelProvozovnyPrepravujiciOdpady"), true);
        p("fir_kod").SetAsString(k.firKod);
        p("fir_zuj").SetAsString(k.firZuj);
        p("fir_pro").SetAsString(k.firPro);
        q.ExecQuery();
        tr->CommitRetaining();
    } else {
        // Any other database type stops the import of this subject with an exception.
        throw Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze importovat dopravce."));
    }
}

void TDS2012_do::ExportovatSekci2(const TSubjekt&)
{
    QString text;
    // Writes the member count into section 2 of the bound root, so both the count and Xml_F_ODP_DO
    // must already be set.
    GetPovinnyUdaj(celkovyPocetVozidel, QStringLiteral("celkový počet vozidel"), QString(), text);
    Xml_F_ODP_DO->Get_Sekce2()->Set_CelkovyPocetVozidelPrepravujiciOdpady(text);
}
