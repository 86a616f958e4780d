/*
 * Binds the facility report (root "F_ODP_ZAR"), reads its sections 2 to 4 into a TDS2012Zarizeni,
 * stores that facility and its permitted wastes in either of two database kinds, and reads the
 * stored row back to write sections 2 to 4 of a new document. On import, UlozFormularDoDb
 * refreshes the member zarizeni from the file and UlozZarizeniDoDb writes the facility row, then
 * one row per waste. On export, NactiFormularZDb must fill zarizeni first, because
 * ExportovatSekceFormulare writes sections 2, 3 and 4 from it, and section 4 selects the wastes by
 * its idSub and poradCis. The helpers in the unnamed namespace resolve the owner's IČO to a
 * SUBJEKT id or a FIRMA key, creating the owner when the database lacks it.
 */
#include "ds2012/module/uDS2012_zar.h"

#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Cteni.h"
#include "ds2012/module/DS2012Text.h"
#include "ds2012/module/uDADataCache.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/xml/XmlDocument.h"

#include <cmath>

using namespace F_ODP_ZAR_2012_2;

namespace {

// Line separator used to join kZarizeniVeld into one statement text.
const QString kCrLf = QStringLiteral("\r\n");

// The facility row of the other family database; its statement names the columns itself.
const QStringList kZarizeniVeld = {
    QStringLiteral("insert into zarizeni"),
    QStringLiteral("("),
    QStringLiteral("zar_orp,zar_poradi,zar_ident,zar_firkod,zar_firzuj,zar_firpro,"),
    QStringLiteral("zar_majkod,zar_majzuj,zar_majpro,zar_zuj,zar_kod,zar_kapacita,"),
    QStringLiteral("zar_techpop,zar_techvyr,zar_mobilni,zar_datpovol,zar_datzahaj,"),
    QStringLiteral("zar_datznova,zar_rokukonc"),
    QStringLiteral(")"),
    QStringLiteral("values"),
    QStringLiteral("("),
    QStringLiteral(":zar_orp,:zar_poradi,:zar_ident,:zar_firkod,:zar_firzuj,:zar_firpro,"),
    QStringLiteral(":zar_majkod,:zar_majzuj,:zar_majpro,:zar_zuj,:zar_kod,:zar_kapacita,"),
    QStringLiteral(":zar_techpop,:zar_techvyr,:zar_mobilni,:zar_datpovol,:zar_datzahaj,"),
    QStringLiteral(":zar_datznova,:zar_rokukonc"),
    QStringLiteral(")"),
};

// The database id of a subject the import wrote; a subject the database already had
// keeps its own id.
qint64 IdVDb(const TDS2012& m, qint64 pIdSub)
{
    // A result of zero or below means the import has no mapping for this id, so the id passes
    // through unchanged.
    const qint64 id = m.IdSubVDatabazi(pIdSub);
    return id > 0 ? id : pIdSub;
}

// The owner's IČO of section 3 as a number. An empty element is refused; zero or a text
// that is no number stands for the reporter in both database kinds (the other kind made a
// firm "00000000" of it).
int IcoMajitele(const QString& pIc, const TSubjekt& R)
{
    // Worked cases: " 00012345 " gives 12345; "0" and "abc" both give R.uICO; "" or blanks throw
    // before any row is written.
    const QString ic = pIc.trimmed();
    if (ic.isEmpty())
        throw Exception(QStringLiteral("Data neobsahují IČO majitele zařízení!"));
    bool ok = false;
    const int ico = ic.toInt(&ok);
    return ok && ico != 0 ? ico : R.uICO;
}

// A new seat for an owner the database lacks, completed from the register when it is
// there; its id in the database.
TSubjekt NovyMajitel(TDS2012& m, TFIBDatabase* pDb, int pIco)
{
    // Only the IČO is set before the register lookup, so every other field starts from the cleared
    // state.
    TSubjekt S;
    S.Clear();
    S.uICO = pIco;
    m.DoplnPodleRes(S);
    // A failed save throws instead of returning an empty subject, so callers never get an owner
    // without a database record.
    if (!m.UlozSubjektDoDb(pDb, S))
        throw Exception(QStringLiteral("Majitele zařízení (IČO %1) nelze uložit do databáze!").arg(pIco));
    return S;
}

// The owner's SUBJEKT id: the reporter that is its own seat, the seat of that IČO, or a
// new seat.
qint64 GetIdMajitele(TDS2012& m, TFIBDatabase* pDb, const QString& pIc, const TSubjekt& R)
{
    // The reporter stands in for the owner only when the IČO matches and the reporter is its own
    // seat (uIdSub == uIdSubSid). A reporter that is a branch with the same IČO goes on to look up
    // the seat row with kod_pro '0'.
    const int ico = IcoMajitele(pIc, R);
    if (ico == R.uICO && R.uIdSub == R.uIdSubSid)
        return IdVDb(m, R.uIdSubSid);
    // A missing row yields the default 0, which leads to creating a new owner.
    const qint64 id =
        DA_SqlGetInt64(QStringLiteral("select id_sub from subjekt where (ico = :pIco) and (kod_pro = '0')"), pDb,
                       pDb->DefaultTransaction(), 0, {{QStringLiteral("pIco"), qint64(ico)}});
    if (id != 0)
        return id;
    return IdVDb(m, NovyMajitel(m, pDb, ico).uIdSub);
}

// The owner's FIRMA key: the reporter's, the seat of that IČO, or a new seat's.
TDS2012FirmaKlic GetFirmaKlicMajitele(TDS2012& m, TFIBDatabase* pDb, const QString& pIc, const TSubjekt& R)
{
    // Unlike GetIdMajitele, any IČO equal to the reporter's returns the reporter's own key, with
    // no check for a seat.
    const int ico = IcoMajitele(pIc, R);
    if (ico == R.uICO)
        return TDS2012::GetFirmaKlic(R);
    // fir_kod is compared as an 8-digit text padded with zeros, e.g. 12345 becomes "00012345".
    TDASqlQry q(pDb, QStringLiteral("select fir_kod,fir_zuj,fir_pro from firma where (fir_kod = :pIco) and (fir_pro = '0')"),
                pDb->DefaultTransaction(), {{QStringLiteral("pIco"), PadLeft(QLatin1Char('0'), QString::number(ico), 8)}});
    // A row whose fir_kod is empty counts as missing, so a new owner is created.
    if (!q.Qry()->Eof() && !q.Qry()->Fields(0).AsString().isEmpty())
        return {q.Qry()->Fields(0).AsString(), q.Qry()->Fields(1).AsString(), q.Qry()->Fields(2).AsString()};
    return TDS2012::GetFirmaKlic(NovyMajitel(m, pDb, ico));
}

// The waste's row is there already: the facility may take it.
bool UzPovoleny(const EFIBError& e)
{
    // The constraint name is compared case-insensitively. The message text is also searched for
    // it, in case the constraint name is not set on the error.
    return e.ConstraintName().compare(QLatin1String("PK_SCHVALODP"), Qt::CaseInsensitive) == 0 ||
           e.Message().toUpper().contains(QLatin1String("PK_SCHVALODP"));
}

} // namespace

TDS2012_zar::TDS2012_zar(const QString& pXmlFile, TFIBDatabase* pDb, const QString& pUserLogin,
                         TLogProcedure pLogProcedure)
    : TDS2012Ramec2012({"F_ODP_ZAR", hlasZar}, pXmlFile, pDb, pUserLogin, std::move(pLogProcedure))
{
}

TDS2012_zar::~TDS2012_zar() = default;

void TDS2012_zar::NavazDokument(bool pNovy)
{
    // Each binding replaces Xml_F_ODP_ZAR: either a new empty root, or the root loaded from
    // FXmlFile.
    Xml_F_ODP_ZAR = Prevezmi(pNovy ? NewF_ODP_ZAR() : LoadF_ODP_ZAR(FXmlFile));
}

// The subject id argument is not used. zarizeni is refreshed from the file so it matches what is
// stored, though UlozZarizeniDoDb re-reads the file itself.
bool TDS2012_zar::UlozFormularDoDb(TFIBDatabase* ImportDatabase, const TDS2012Subjekt& R, qint64)
{
    zarizeni = GetZarizeniFromSekce4(R.subjekt);
    return UlozZarizeniDoDb(ImportDatabase, R.subjekt, zarizeni);
}

bool TDS2012_zar::NactiFormularZDb(const TSubjekt& T)
{
    // The reset means a failed load cannot leave data from an earlier facility in zarizeni.
    zarizeni.Init();
    return NactiZarizeniZDb(T, zarizeni);
}

void TDS2012_zar::ExportovatSekceFormulare(const TSubjekt& T)
{
    // Sections go in fixed order, each announced by number before it is written. Sections 3 and 4
    // read the member zarizeni, so it must already be loaded.
    OznamExportSekce(2);
    ExportovatSekci2(T);
    OznamExportSekce(3);
    ExportovatSekci3(zarizeni);
    OznamExportSekce(4);
    ExportovatSekci4(T);
}

bool TDS2012_zar::ZapsatPrazdnouObecProvozovny() const
{
    return false;
}

TDS2012Zarizeni TDS2012_zar::GetZarizeniFromSekce4(const TSubjekt& Ohlasovatel)
{
    // The order number is always 1, matching the PORADCIS written by UlozZarizeniDoDb and the
    // single row NactiZarizeniZDb selects.
    TDS2012Zarizeni Z;
    Z.Init();
    Z.idSub = Ohlasovatel.uIdSub;
    Z.poradCis = 1;
    Z.majitel.Clear();
    bool ok = false;
    // A non-numeric owner IČO becomes 0 here. Only the database write swaps such a value for the
    // reporter's IČO.
    const int ico = TextNaCeste(Xml_F_ODP_ZAR, {"sekce3", "majitel", "majitel", "ic"}).trimmed().toInt(&ok);
    Z.majitel.uICO = ok ? ico : 0;
    Z.mistoObec = TextNaCeste(Xml_F_ODP_ZAR, {"sekce2", "mistoUmisteniZarizeni", "obec"});
    Z.mistoZuj = TextNaCeste(Xml_F_ODP_ZAR, {"sekce2", "mistoUmisteniZarizeni", "iczuj"});

    IXMLNode* s = Prvek(Xml_F_ODP_ZAR, {"sekce4"});
    Z.druhZarizeni = TextNaCeste(s, {"druhZarizeni"});
    Z.identifikacniKodZarizeni = TextNaCeste(s, {"identifikacniKodZrizeni"});
    Z.mobilniZarizeni = XmlTextJeAno(TextNaCeste(s, {"mobilniZarizeni"}));
    Z.popisTechnologie = TextNaCeste(s, {"popisTechnologie"});
    Z.nazevVyrobceTechnologie = TextNaCeste(s, {"nazevVyrobceTechnologie"});
    Z.datumPovoleniProvozu = TextNaCeste(s, {"datumPovoleniProvozu"});
    Z.datumZahajeniProvozu = TextNaCeste(s, {"datumZahajeniProvozu"});
    // The choice of "bezOmezeni" or "neniDocasneOdstavena" leaves its value empty.
    if (!Prvek(s, {"ukonceniProvozu", "bezOmezeni"}))
        Z.rokPredpokladanehoUkonceniProvozu = TextNaCeste(s, {"ukonceniProvozu", "rokPredpokladanehoUkonceniProvozu"});
    Z.projektovaKapacitaTunyZaRok = TextNaCeste(s, {"projektovaKapacitaTunyZaRok"});
    if (!Prvek(s, {"docasneOdstavena", "neniDocasneOdstavena"}))
        Z.docasneOdstDatumPredpZahajeni =
            TextNaCeste(s, {"docasneOdstavena", "jeDocasneOdstavena", "datumPredpokladanehoZahajeni"});
    return Z;
}

bool TDS2012_zar::UlozZarizeniDoDb(TFIBDatabase* ImportDatabase, const TSubjekt& R, const TDS2012Zarizeni&)
{
    // Only the two database kinds are handled; any other kind throws before anything is written.
    const bool vul = FDbType == dbtVUL;
    if (!vul && FDbType != dbtVELD)
        throw Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit zařízení."));
    if (!Xml_F_ODP_ZAR)
        throw Exception(QStringLiteral("Data nejsou připravena!"));
    // The facility argument is ignored: the values always come from the bound file, read again
    // here.
    const TDS2012Zarizeni Z = GetZarizeniFromSekce4(R);
    const QString icMajitele = TextNaCeste(Xml_F_ODP_ZAR, {"sekce3", "majitel", "majitel", "ic"});
    // The facility row uses the reporter's id as mapped by the import (see IdVDb).
    const qint64 idSub = IdVDb(*this, R.uIdSub);
    TFIBTransaction* tr = ImportDatabase->DefaultTransaction();
    NastavDbSession(ImportDatabase);

    TFIBQuery q;
    q.SetDatabase(ImportDatabase);
    q.SetTransaction(tr);
    // For dbtVUL the insert is built from the ZARIZENI table by InsertTabulky. For dbtVELD it is
    // the fixed column list above, joined with CRLF.
    q.SetSQL(vul ? InsertTabulky(ImportDatabase, QStringLiteral("ZARIZENI")) : kZarizeniVeld.join(kCrLf));
    // Each value goes to its column of the database kind; nullptr: the kind has none.
    const auto p = [&](const char* pVul, const char* pVeld) -> TFIBParam* {
        const char* nazev = vul ? pVul : pVeld;
        return nazev ? &q.ParamByName(QString::fromLatin1(nazev)) : nullptr;
    };
    const auto text = [&](const char* pVul, const char* pVeld, const QString& pHodnota) {
        if (TFIBParam* par = p(pVul, pVeld))
            par->SetAsString(pHodnota);
    };
    // An unreadable date stays NULL, as an empty one does.
    const auto datum = [&](const char* pVul, const char* pVeld, const QString& pHodnota) {
        const QDate d = XmlTextToDate(pHodnota);
        if (TFIBParam* par = p(pVul, pVeld); par && d.isValid())
            par->SetAsDate(d);
    };

    // dbtVUL links reporter and owner by SUBJEKT ids. dbtVELD stores the ORP code of the
    // reporter's NUTS5 and two three-part FIRMA keys.
    if (vul) {
        p("ID_SUB", nullptr)->SetAsInt64(idSub);
        p("ID_SUBMAJ", nullptr)->SetAsInt64(GetIdMajitele(*this, ImportDatabase, icMajitele, R));
    } else {
        text(nullptr, "zar_orp", p_GetZujOrp(R.uNUTS5, ImportDatabase));
        const TDS2012FirmaKlic firma = GetFirmaKlic(R);
        text(nullptr, "zar_firkod", firma.firKod);
        text(nullptr, "zar_firzuj", firma.firZuj);
        text(nullptr, "zar_firpro", firma.firPro);
        const TDS2012FirmaKlic majitel = GetFirmaKlicMajitele(*this, ImportDatabase, icMajitele, R);
        text(nullptr, "zar_majkod", majitel.firKod);
        text(nullptr, "zar_majzuj", majitel.firZuj);
        text(nullptr, "zar_majpro", majitel.firPro);
    }
    // The order number is fixed at 1, so each reporter gets exactly one facility row of this form.
    p("PORADCIS", "zar_poradi")->SetAsInteger(1);
    text("KOD_ZARIZ", "zar_kod", Z.druhZarizeni);
    text("KOD_IDENT", "zar_ident", Z.identifikacniKodZarizeni);
    text("NUTS5", "zar_zuj", Z.mistoZuj);
    text("OBEC", nullptr, Z.mistoObec);
    // The mobile flag is stored as 1 or 0, never NULL; NactiZarizeniZDb reads only 1 as true.
    p("MOBILNI", "zar_mobilni")->SetAsInteger(Z.mobilniZarizeni ? 1 : 0);
    text("TECHNAZ", "zar_techpop", Z.popisTechnologie);
    text("TECHVYR", "zar_techvyr", Z.nazevVyrobceTechnologie);
    SetCisloIfNotEmpty(*p("KAPPROJ", "zar_kapacita"), Z.projektovaKapacitaTunyZaRok,
                       QStringLiteral("projektovaKapacitaTunyZaRok"), false);
    datum("DATPOVOL", "zar_datpovol", Z.datumPovoleniProvozu);
    datum("DATZAHAJ", "zar_datzahaj", Z.datumZahajeniProvozu);
    SetCisloIfNotEmpty(*p("ROKUKONC", "zar_rokukonc"), Z.rokPredpokladanehoUkonceniProvozu,
                       QStringLiteral("rokPredpokladanehoUkonceniProvozu"), true);
    datum("DATZNOVU", "zar_datznova", Z.docasneOdstDatumPredpZahajeni);
    q.ExecQuery();
    // The facility row is committed before any waste is inserted. If a later waste fails, the
    // facility row stays in the database.
    tr->CommitRetaining();

    // The permitted wastes, one row each.
    const QString orp = vul ? QString() : p_GetZujOrp(R.uNUTS5, ImportDatabase);
    // The query object is reused with a new statement. ClearParams on each pass stops values of
    // one waste from carrying into the next.
    q.SetSQL(InsertTabulky(ImportDatabase, vul ? QStringLiteral("SCHVALODP") : QStringLiteral("POVODPZAR")));
    for (IXMLNode* odpad : Prvky(Prvek(Xml_F_ODP_ZAR, {"sekce4", "katalogOdpadu"}), "odpadSeq")) {
        const QString kod = TextNaCeste(odpad, {"katalogoveCisloOdpadu", "kod"});
        // The category choice of the element is reduced to one character before storing.
        const QString ktg = QString(GetKategorieChar(TextNaCeste(odpad, {"kategorieOdpaduVyberVycet"})));
        q.ClearParams();
        if (vul) {
            q.ParamByName(QStringLiteral("ID_SUB")).SetAsInt64(idSub);
            q.ParamByName(QStringLiteral("PORADCIS")).SetAsInteger(1);
            q.ParamByName(QStringLiteral("TYPZAR")).SetAsString(QStringLiteral("Z"));
            q.ParamByName(QStringLiteral("KOD_ODP")).SetAsString(kod);
            q.ParamByName(QStringLiteral("KTG")).SetAsString(ktg);
            // Rows are marked approved because ExportovatSekci4 selects only rows with schvaleno =
            // 1.
            q.ParamByName(QStringLiteral("SCHVALENO")).SetAsInteger(1);
        } else {
            q.ParamByName(QStringLiteral("POZ_ORP")).SetAsString(orp);
            q.ParamByName(QStringLiteral("POZ_PORADI")).SetAsInteger(1);
            q.ParamByName(QStringLiteral("POZ_KOD")).SetAsString(kod);
            q.ParamByName(QStringLiteral("POZ_KTG")).SetAsString(ktg);
        }
        // A duplicate on PK_SCHVALODP is skipped, so a waste listed twice is stored once. Any
        // other failure shows a message with the code and category and returns false, leaving the
        // inserts made so far uncommitted by this method.
        try {
            q.ExecQuery();
        } catch (const Exception& e) {
            // Errors that are not database errors get the same message and the same false result.
            const auto* db = dynamic_cast<const EFIBError*>(&e);
            if (db && UzPovoleny(*db))
                continue;
            ShowMessageBoxStr(QStringLiteral("Chyba při importu odpadů povolených na zařízení!\r\n\r\nKód odpadu: "
                                             "%1 %2\r\nKategorie: %3 %4\r\n\r\n%5")
                                  .arg(QStringLiteral("\t"), kod, QStringLiteral("\t"), ktg, e.Message()),
                              QStringLiteral("Upozornění"), 48);
            return false;
        }
    }
    tr->CommitRetaining();
    return true;
}

bool TDS2012_zar::NactiZarizeniZDb(const TSubjekt& T, TDS2012Zarizeni& Z)
{
    Z.Init();
    // No database throws rather than returning false.
    TFIBDatabase* db = Database();
    if (!db)
        throw Exception(QStringLiteral("Není nastavena databáze!"));
    TDASqlQry dotaz(db, QStringLiteral("select first 1 *\r\nfrom zarizeni\r\nwhere id_sub = :pIdSub\r\norder by poradcis"),
                    db->DefaultTransaction(), {{QStringLiteral("pIdSub"), T.uIdSub}});
    TFIBQuery* q = dotaz.Qry();
    const auto pole = [q](const char* nazev) { return q->FieldByName(QString::fromLatin1(nazev)); };
    // No row, or a row with a NULL ID_SUB, throws. So this method returns true or throws, never
    // false.
    if (q->Eof() || pole("ID_SUB").IsNull())
        throw Exception(QStringLiteral("Nebyly nalezeny údaje o zařízení!"));
    Z.idSub = pole("ID_SUB").AsInt64();
    Z.poradCis = pole("PORADCIS").AsInt64();
    // A NULL owner becomes 0 and then goes through the same comparison and lookup as any other id.
    const qint64 idMajitele = pole("ID_SUBMAJ").IsNull() ? 0 : pole("ID_SUBMAJ").AsInt64();
    // An owner equal to the subject is copied from T without a database read. Any other owner is
    // loaded by id, and a failed load throws with that id.
    if (idMajitele == T.uIdSub) {
        CopySubjekt(T, Z.majitel);
    } else {
        Z.majitel.uIdSub = idMajitele;
        if (!p_NactiSubjekt(db, Z.majitel))
            throw Exception(QStringLiteral("Nebyl nalezen majitel zařízení s ID=%1!").arg(idMajitele));
    }
    Z.mistoObec = pole("OBEC").AsString();
    Z.mistoZuj = pole("NUTS5").AsString();
    Z.druhZarizeni = pole("KOD_ZARIZ").AsString();
    Z.identifikacniKodZarizeni = pole("KOD_IDENT").AsString();
    // Only the value 1 counts as mobile; NULL and every other value give false.
    Z.mobilniZarizeni = !pole("MOBILNI").IsNull() && pole("MOBILNI").AsInt64() == 1;
    Z.popisTechnologie = pole("TECHNAZ").AsString();
    Z.nazevVyrobceTechnologie = pole("TECHVYR").AsString();
    const auto datum = [&](const char* nazev, QString& pText) {
        // A NULL column is passed on as an invalid QDate.
        DateToXmlText(pole(nazev).IsNull() ? QDate() : pole(nazev).AsDateTime().date(), pText);
    };
    datum("DATPOVOL", Z.datumPovoleniProvozu);
    datum("DATZAHAJ", Z.datumZahajeniProvozu);
    datum("DATZNOVU", Z.docasneOdstDatumPredpZahajeni);
    // A NULL year stays empty, which ExportovatSekci4 writes as the "bezOmezeni" choice.
    Z.rokPredpokladanehoUkonceniProvozu = pole("ROKUKONC").IsNull() ? QString() : pole("ROKUKONC").AsString();
    // The whole tonnes only: the fraction is cut toward zero.
    if (!pole("KAPPROJ").IsNull())
        Z.projektovaKapacitaTunyZaRok = QString::number(qint64(std::trunc(pole("KAPPROJ").AsDouble())));
    return true;
}

void TDS2012_zar::ExportovatSekci2(const TSubjekt&)
{
    // The municipality name is written only when known; the iczuj code is always written, even
    // when empty.
    IXMLMistoUmisteniTyp* m = Xml_F_ODP_ZAR->Get_Sekce2()->Get_MistoUmisteniZarizeni();
    if (!zarizeni.mistoObec.isEmpty())
        m->Set_Obec(zarizeni.mistoObec);
    m->Set_Iczuj(zarizeni.mistoZuj);
}

void TDS2012_zar::ExportovatSekci3(const TDS2012Zarizeni& Z)
{
    IXMLSekce3Typ* s = Xml_F_ODP_ZAR->Get_Sekce3();
    // The owner's IČO is always 8 digits: 12345 becomes "00012345", and 0 becomes "00000000".
    s->Get_Majitel()->Get_Majitel()->Set_Ic(PadLeft(QLatin1Char('0'), QString::number(Z.majitel.uICO), 8));
    s->Get_MajitelOstatni()->Set_Cznace(Z.majitel.uKodOkec);
}

void TDS2012_zar::ExportovatSekci4(const TSubjekt&)
{
    // The facility comes from the member zarizeni, not from the subject argument.
    const TDS2012Zarizeni& Z = zarizeni;
    IXMLSekce4Typ* s = Xml_F_ODP_ZAR->Get_Sekce4();
    s->Set_DruhZarizeni(Z.druhZarizeni);
    if (!Z.identifikacniKodZarizeni.isEmpty())
        s->Set_IdentifikacniKodZrizeni(Z.identifikacniKodZarizeni);
    s->Set_MobilniZarizeni(Z.mobilniZarizeni);
    // text is the output buffer for each GetPovinnyUdaj call, and is reused later for the waste
    // names and categories.
    QString text;
    GetPovinnyUdaj(Z.popisTechnologie, QStringLiteral("popis technologie"), QString(), text);
    s->Set_PopisTechnologie(text);
    GetPovinnyUdaj(Z.nazevVyrobceTechnologie, QStringLiteral("název výrobce technologie"), QString(), text);
    s->Set_NazevVyrobceTechnologie(text);
    GetPovinnyUdaj(Z.datumPovoleniProvozu, QStringLiteral("datum povolení provozu"), QString(), text);
    s->Set_DatumPovoleniProvozu(text);
    GetPovinnyUdaj(Z.datumZahajeniProvozu, QStringLiteral("datum zahájení provozu"), QString(), text);
    s->Set_DatumZahajeniProvozu(text);
    // An empty year creates the "bezOmezeni" choice through its getter. This mirrors
    // GetZarizeniFromSekce4, which reads the year only when that choice is absent.
    if (!Z.rokPredpokladanehoUkonceniProvozu.isEmpty())
        s->Get_UkonceniProvozu()->Set_RokPredpokladanehoUkonceniProvozu(Z.rokPredpokladanehoUkonceniProvozu);
    else
        s->Get_UkonceniProvozu()->Get_BezOmezeni();
    s->Set_ProjektovaKapacitaTunyZaRok(Z.projektovaKapacitaTunyZaRok);
    // Likewise, an empty restart date creates "neniDocasneOdstavena" instead of the date branch.
    if (!Z.docasneOdstDatumPredpZahajeni.isEmpty())
        s->Get_DocasneOdstavena()->Get_JeDocasneOdstavena()->Set_DatumPredpokladanehoZahajeni(
            Z.docasneOdstDatumPredpZahajeni);
    else
        s->Get_DocasneOdstavena()->Get_NeniDocasneOdstavena();

    IXMLKatalogOdpadu* katalog = s->Get_KatalogOdpadu();
    TFIBDatabase* db = Database();
    // The wastes always come from schvalodp, whatever FDbType is. The left join keeps a code that
    // katalog lacks, with a NULL name.
    TDASqlQry dotaz(db,
                    QStringLiteral("select schvalodp.kod_odp,schvalodp.ktg,schvalodp.pozn,katalog.ktg as "
                                   "ktl_ktg,katalog.nazev\r\nfrom schvalodp\r\nleft join katalog on katalog.kod_odp = "
                                   "schvalodp.kod_odp\r\nwhere (id_sub = :pIdSub) and (poradcis = :pPoradCis) and "
                                   "(typzar = 'Z') and (schvaleno = 1)"),
                    db->DefaultTransaction(),
                    {{QStringLiteral("pIdSub"), Z.idSub}, {QStringLiteral("pPoradCis"), Z.poradCis}});
    TFIBQuery* q = dotaz.Qry();
    for (; !q->Eof(); q->Next()) {
        const QString kod = q->FieldByName(QStringLiteral("KOD_ODP")).AsString();
        IXMLOdpadTyp* odpad = katalog->Add();
        odpad->Get_KatalogoveCisloOdpadu()->Set_Kod(kod);
        // GetNazevOdpadu builds the waste name from the code, the catalog name and the row's note,
        // all in text.
        GetNazevOdpadu(kod, q->FieldByName(QStringLiteral("NAZEV")).AsString(),
                       q->FieldByName(QStringLiteral("POZN")).AsString(), text);
        odpad->Get_KatalogoveCisloOdpadu()->Set_Nazev(text);
        // The category is taken from the schvalodp row's KTG and converted for the XML by
        // GetKategorieProXml.
        GetKategorieProXml(kod, q->FieldByName(QStringLiteral("KTG")).AsString(), text);
        odpad->Set_KategorieOdpaduVyberVycet(text);
    }
}
