// TDS2012_prod: the export of a production report from a family database into a new file.
// Section 1 from the subject (or operating unit), its seat and report parameters; section 2
// from the waste rows the host prepares, grouped, with the partners they name; sections 3 to
// 5 (sludge analyses, landfill, the municipal system) from their tables. Every value of a
// statement is bound; the host's prepared table is checked to exist before its quoted name
// is used.
#include "ds2012/module/uDS2012_prod.h"

#include "ds2012/module/DS2012Export.h"
#include "core/db/DAdata.h"
#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "ds2012/module/uDASkladky.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/xml/XmlDocument.h"

#include <cmath>

using namespace F_ODP_PROD_2022_1;

namespace {

// Builds a new production-report document from database rows for one subject or operating unit.
// ExportData passes ExportujObjekt a callback, and ExportujHlaseni then fills the sections in a
// fixed order because later sections read state set by earlier ones. Section 1 sets FEvident and
// FVyplnitList5. Section 2 sets FNuloveHlaseni and the D1/D5 and N11 flags, which decide whether
// section 4 is written and which part of it. Any exception in a section becomes a shown warning
// and a false result, and the file is not saved.
bool JeProvozniCelek(TDS2012OmezeniSubjektu pRozsah)
{
    return pRozsah == osZaProvozniCelek || pRozsah == osZaPcSamostatne;
}

} // namespace

bool TDS2012_prod::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                              TPripravaOdpaduProExport pOnPripravOdpady)
{
    // The lambda captures pIdSub, so ExportujHlaseni works with the id that was asked for next to
    // the subject E and unit U it is called with; the host's preparation callback is moved on
    // unchanged.
    return ExportujObjekt(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady),
                          [this, pIdSub](const TSubjekt& E, const TProvozniCelek& U) { return ExportujHlaseni(pIdSub, E, U); });
}

bool TDS2012_prod::ExportujHlaseni(qint64 pIdSub, const TSubjekt& E, const TProvozniCelek& U)
{
    try {
        // A new document and fresh flags for every export; an imported report stays apart.
        ZacniExport();
        // These flags are set by sections 1 and 2 and read by sections 4 and 5. Without this
        // reset, landfill codes seen in an earlier export would make this export write section 4.
        FSkladkaObsahujeD1D5 = FSkladkaObsahujeN11 = FVyplnitList5 = false;
        FExport = NewF_ODP_PROD();
        FExport.Document->SetOptions(FExport.Document->Options() | doNodeAutoIndent);
        ZapisKorenAMetaInfo(FExport.Root, FExport->Get_Meta_info(), QStringLiteral("F_ODP_PROD"));
        NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 1 ..."), 0);
        ExportSekce1(pIdSub, U);
        NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 2 ..."), 0);
        ExportSekce2(E, U);
        // ExportSekce2 sets FNuloveHlaseni when the prepared rows are empty. In that case only the
        // zero-report mark goes into section 1's establishment, and sections 3 to 5 stay
        // unwritten.
        if (FNuloveHlaseni) {
            FExport->Get_Sekce1()->Get_Provozovna()->Set_NuloveHlaseni(true);
        } else {
            NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 3 ..."), 0);
            ExportSekce3(E, U);
            NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 4 ..."), 0);
            ExportSekce4(E, U);
            NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 5 ..."), 0);
            ExportSekce5(E, U);
        }
        // Reached only after every section has finished, so an exception in any section leaves
        // nothing saved.
        UlozExport(*FExport.Document, hlasProd);
        return true;
    } catch (const Exception& e) {
        ShowWarning(e.Message());
        return false;
    }
}

void TDS2012_prod::PridejPartneraDoXml(const TDS2012XsdPartner& pPartner)
{
    // Each call adds a new PartnerSeq entry. Its partnerIndex is the number that section 2's
    // balance rows store through Set_PartnerIndex.
    IXMLPartnerBilanceTyp* p = FExport->Get_Sekce2()->Get_PartnerSeq()->Add();
    SetXmlPartner(pPartner, p->Get_Partner());
    p->Set_PartnerIndex(quint32(pPartner.partnerIndex));
}

QStringList TDS2012_prod::KodyKomunalnichOdpadu(qint64 pId, bool pProvozniCelek)
{
    // The unit variants read the setting from the group parameters keyed by ID_SKUPINA. The code
    // list is filtered by ID_SUB in both variants, using the same pId.
    const QString parametry = pProvozniCelek ? QStringLiteral("SUB_SKUP_PARAMS") : QStringLiteral("SUB_PARAMS");
    const QString sloupec = pProvozniCelek ? QStringLiteral("ID_SKUPINA") : QStringLiteral("ID_SUB");
    const QString kody = pProvozniCelek ? QStringLiteral("SUB_ODP_KOMUNAL_PC") : QStringLiteral("SUB_ODP_KOMUNAL");
    const TDASqlParams klic{{QStringLiteral("pId"), pId}};
    const QString nastaveni = DA_SqlGetString(
        QStringLiteral("select HODNOTA from %1 where %2 = :pId and KOD_PROG = 'KAV' and SEKCE = 'TISK 20' and "
                       "NAZEV = 'SYSTEM OBCE' ")
            .arg(parametry, sloupec),
        FDb, QString(), nullptr, klic);
    // The setting is trimmed and read as an integer, and only 1 or -1 counts as taking part. For
    // example, " 1 " lists the codes, while "0", an empty value or a non-number returns an empty
    // list.
    bool ok = false;
    const int hodnota = nastaveni.trimmed().toInt(&ok);
    QStringList seznam;
    if (ok && (hodnota == 1 || hodnota == -1))
        DA_SqlGetList(QStringLiteral("select KOD_ODP from %1 where ID_SUB = :pId").arg(kody), FDb, &seznam, false,
                      klic);
    return seznam;
}

// ---- section 1 -----------------------------------------------------------------------------

void TDS2012_prod::ExportSekce1(qint64 pIdSub, const TProvozniCelek& U)
{
    // In sections 1 to 3 only osZaProvozniCelek counts as an operating unit; sections 4 and 5 use
    // JeProvozniCelek, which also accepts osZaPcSamostatne.
    const bool pc = FRozsahSubjektu == osZaProvozniCelek;
    TDS2012Sekce1Export S;
    NactiSekci1Exportu(pIdSub, false, false, QStringLiteral("Nebyl nalezen subjekt s ID = %1!"), S);
    // Kept as members because section 2 stamps FEvident on every waste row and section 5 checks
    // FVyplnitList5.
    FEvident = S.Evident;
    FVyplnitList5 = S.ObecKomunal;
    // The establishment's identifiers: a unit's by the unit's form ("0" as ICP: the unit is the
    // seat), a subject's by the production report's rule; only the first one is written.
    QString icz = S.Icz, icp = S.Icp, ics = S.Ics, icob = S.Icob;
    if (pc && U.ICZ.trimmed().compare(QLatin1String("0"), Qt::CaseInsensitive) == 0) {
        icz.clear();
        icp = U.ICZ.trimmed();
    } else if (pc) {
        UrciIczIcpNaHlaseni(U, icz, icp, ics, icob);
    }
    ZapisSekci1Exportu(
        FExport->Get_Sekce1(), S,
        [&](F_ODP_common_2022_12::IXMLProvozovnaOdpProdTyp* p) {
            p->Set_OhlasovatelHlasiZa(S.NaAdreseSidla ? QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA")
                                                      : QStringLiteral("PROVOZOVNA_MIMO_SIDLO"));
            // The storage flag follows whether an ICS exists, even when an ICZ or ICP is the
            // identifier actually written.
            p->Set_SkladPuvodce(!ics.isEmpty());
            if (!icz.isEmpty())
                p->Get_Icz()->Set_Icz(icz);
            else if (!icp.isEmpty())
                p->Get_Icp()->Set_Icp(icp);
            else if (!ics.isEmpty())
                p->Get_Ics()->Set_Ics(ics);
            else if (!icob.isEmpty())
                p->Get_Icob()->Set_Icob(icob);
        },
        [&](IXMLSekce1Typ* s1) {
            // The municipal system: a municipality answers, another subject lists its codes.
            IXMLProvozovnaOdpProdOstatni2Typ* ostatni = s1->Get_ProvozovnaOstatni();
            IXMLZapojeniDoSystemuSberuKomunOdpaduTyp* zapojeni = ostatni->Get_ZapojeniDoSystemuSberuKomunOdpadu();
            auto* udaje = ostatni->Get_UdajeOObecnimSystemuNakladani();
            // An exact "M" writes only the yes/no answer taken from S.ObecKomunal. Any other type
            // gets one Odpady entry per listed code, or none when the "SYSTEM OBCE" setting is not
            // 1 or -1.
            if (S.TypSub == QLatin1String("M"))
                udaje->Set_VyberAnoNe(FVyplnitList5);
            else
                for (const QString& kod : KodyKomunalnichOdpadu(pIdSub, pc))
                    zapojeni->Get_Odpady()->Add()->Set_Kod(kod);
        });
}

// ---- section 2 -----------------------------------------------------------------------------

namespace {

// Partner types are folded here. 'O' and 'B' both print as 'B' and lose every identifier and the
// state. 'Z' keeps its state but gets PAR_PROVOZ '0', PAR_ZUJ '000000' and no other identifiers.
// The sums cover rows that are equal in all grouped stored columns, so an 'O' row and a 'B' row
// stay separate lines.
const char* const kSekce2Select =
    "SELECT case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_ICO end PAR_ICO, "
    "case when (PAR_TYP in ('O', 'B')) then null when (PAR_TYP in ('Z')) then '0' else PAR_PROVOZ end PAR_PROVOZ, "
    "case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_ICZ end PAR_ICZ, "
    "case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_ICP end PAR_ICP, "
    "case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_INTERNI_ICP end PAR_INTERNI_ICP, "
    "case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_ICS end PAR_ICS, "
    "case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_ICOB end PAR_ICOB, "
    "case when (PAR_TYP in ('O', 'B')) then null else PAR_STAT end PAR_STAT, "
    "case when (PAR_TYP in ('O', 'B', 'Z')) then null else PAR_IDENT end PAR_IDENT, "
    "case when (PAR_TYP = 'O') or (PAR_TYP = 'B') then 'B' else PAR_TYP end PAR_TYP, "
    "case when (PAR_TYP in ('Z')) then '000000' else PAR_ZUJ end PAR_ZUJ, "
    "DATUM, KODODP as KOD_ODP, KTG as O_KTG, NAZEV, UPRES, KODNAKL as KOD_NAKL, OSVED, ELEKTROSKUP, VRAK_DRUH, "
    "ZVRAKU, SUM(MN_P) AS MN_P, SUM(MN_M) AS MN_M, SUM(VRAK_POCET) AS VRAK_KUS FROM %1 "
    "GROUP BY PAR_ICO, PAR_PROVOZ, PAR_ZUJ, PAR_TYP, PAR_STAT, PAR_IDENT, PAR_ICZ, PAR_ICP, PAR_INTERNI_ICP, DATUM, "
    "KODODP, KTG, NAZEV, UPRES, KODNAKL, OSVED, ELEKTROSKUP, VRAK_DRUH, ZVRAKU, PAR_ICS, PAR_ICOB";

} // namespace

void TDS2012_prod::ExportSekce2(const TSubjekt& E, const TProvozniCelek& U)
{
    const bool pc = FRozsahSubjektu == osZaProvozniCelek;
    NastavMaximumProgressu(100);
    NastavPoziciProgressu(0);
    // The host fills its table for the year already written into section 1 and for the unit's
    // group id or the subject's id. PripravenaTabulkaSql then supplies the name spliced in as %1.
    PripravOdpadyProExport(int(FExport->Get_Sekce1()->Get_Rok()), false, pc ? U.ID_SKUPINA : E.uIdSub);
    const QString select = QString::fromLatin1(kSekce2Select).arg(PripravenaTabulkaSql());
    // The count sizes the progress bar and detects an empty report. With zero rows nothing is
    // added to section 2, and its partners are not exported either.
    const qint64 pocet =
        DA_SqlGetInt64(QStringLiteral("select count(*) from (%1)").arg(select), FDb, FDb->DefaultTransaction(), 0);
    if (pocet == 0) {
        FNuloveHlaseni = true;
        return;
    }
    // DATUM sorts first, so the loop below merges only neighbouring rows. The same waste code on
    // two dates with another code between them becomes two waste elements.
    TDASqlQry dotaz(FDb,
                    select + QStringLiteral(" ORDER BY DATUM, KODODP, KTG, UPRES, KODNAKL, PAR_ICO, PAR_PROVOZ"),
                    FDb->DefaultTransaction());
    TFIBQuery* q = dotaz.Qry();

    IXMLOdpadProdTypList* odpady = FExport->Get_Sekce2()->Get_OdpadSeq();
    IXMLOdpadProdTyp* w = nullptr;
    QString kod, upresneni, osvedceni;
    QChar kategorie;
    TOdpadyPracovni radek(RokHlaseni());
    qint64 hotovo = 0;
    for (; !q->Eof(); q->Next()) {
        radek.InitData(q);
        radek.Evident = FEvident;
        // A null w forces a new element for the first row. After that, a change in code, category,
        // specification or certificate starts the next element, and its name and category text are
        // looked up once per element.
        if (!w || radek.KodOdpadu != kod || radek.Kategorie != kategorie || radek.Upresneni != upresneni ||
            radek.Osvedceni != osvedceni) {
            kod = radek.KodOdpadu;
            kategorie = radek.Kategorie;
            upresneni = radek.Upresneni;
            osvedceni = radek.Osvedceni;
            w = odpady->Add();
            QString text;
            w->Get_KatalogoveCisloOdpadu()->Set_Kod(kod);
            GetNazevOdpadu(kod, QString(), upresneni, text);
            w->Get_KatalogoveCisloOdpadu()->Set_Nazev(text);
            GetKategorieProXml(kod, QString(kategorie), text);
            w->Set_KategorieOdpaduVyberVycet(text);
        }
        IXMLBilanceProdTyp* b = w->Get_BilanceSeq()->Add();
        QString mnozstvi;
        // A row with a positive plus quantity writes only Celkem, even if it also has a minus
        // quantity. Otherwise the minus quantity goes to ZTohoDleSloupce7.
        if (radek.MnozstviPlus > 0) {
            FloatToXmlText(radek.MnozstviPlus, mnozstvi);
            b->Get_MnozstviOdpadu()->Set_Celkem(mnozstvi);
        } else {
            FloatToXmlText(radek.MnozstviMinus, mnozstvi);
            b->Get_MnozstviOdpadu()->Set_ZTohoDleSloupce7(mnozstvi);
        }
        b->Get_KodZpusobuNakladani()->Set_Kod(radek.KodNakladani);
        // Drops the first character of the handling code and keeps the next three. If those read
        // "D1" or "D5", the D1/D5 flag is set; if they read "N11", the N11 flag is set. Section 4
        // is decided by these flags.
        const QString nakl = radek.KodNakladani.mid(1, 3).trimmed().toUpper();
        if (nakl == QLatin1String("D1") || nakl == QLatin1String("D5"))
            FSkladkaObsahujeD1D5 = true;
        else if (nakl == QLatin1String("N11"))
            FSkladkaObsahujeN11 = true;
        // The index is written only when the partner is to be exported and GetFiltrSubjektu finds
        // it; otherwise the balance row has no partner reference.
        if (ExportovatPartnera(radek.Partner, radek.Evident, radek.KodNakladani)) {
            qint64 index = 0;
            if (GetFiltrSubjektu(radek.Partner, index))
                b->Set_PartnerIndex(quint32(index));
        }
        bool poRoce2016 = false;
        // A certificate from 2016 on is written whole. An earlier one is cut to its first 20
        // characters.
        if (MaOsvedceniNO(radek, poRoce2016)) {
            if (poRoce2016)
                b->Get_OsvedceniPo01012016()->Set_CisloOsvedceni(radek.Osvedceni);
            else
                b->Get_OsvedceniPred01012016()->Set_CisloOsvedceni(radek.Osvedceni.left(20));
        }
        ++hotovo;
        // Percent of rows done, rounded; for example, 50 of 200 rows sets position 25.
        NastavPoziciProgressu(int(std::lround(100.0 * double(hotovo) / double(pocet))));
    }
    ExportujPartnery();
}

// ---- section 3 -----------------------------------------------------------------------------

namespace {

// Pairs a setter of the section 3 table with its column, so a single loop writes all twelve of pH,
// the metals, AOX, PCB and PAU.
struct KovKalu
{
    void (IXMLTabulkaSekce3Typ::*zapis)(const QString&);
    const char* sloupec;
};

const KovKalu kKovy[] = {
    {&IXMLTabulkaSekce3Typ::Set_Ph, "PH"},   {&IXMLTabulkaSekce3Typ::Set_Cd, "CD"},
    {&IXMLTabulkaSekce3Typ::Set_Cu, "CU"},   {&IXMLTabulkaSekce3Typ::Set_Hg, "HG"},
    {&IXMLTabulkaSekce3Typ::Set_Pb, "PB"},   {&IXMLTabulkaSekce3Typ::Set_Zn, "ZN"},
    {&IXMLTabulkaSekce3Typ::Set_As, "AST"},  {&IXMLTabulkaSekce3Typ::Set_Cr, "CR"},
    {&IXMLTabulkaSekce3Typ::Set_Ni, "NI"},   {&IXMLTabulkaSekce3Typ::Set_Aox, "AOX"},
    {&IXMLTabulkaSekce3Typ::Set_Pcb, "PCB"}, {&IXMLTabulkaSekce3Typ::Set_Pau, "PAU"},
};

// Which analyses a row carries, by the subject type (its number in kTypySubjektuKalu) and
// the code: 0 all, 1 the dry matter and the bacteria, 2 only the bacteria.
int RezimKalu(const QString& pTyp, const QString& pKod)
{
    switch (CisloTypuSubjektuKalu(pTyp)) {
    case 2: // a treatment plant that does not treat its sludge
    case 4: // a sludge facility that does not treat it
        return 1;
    case 3: // a sludge facility that treats it: all of it only for sewage sludge
        return pKod != QLatin1String("190805") ? 1 : 0;
    case 5: // collection and storage
    case 6: // collection of sludge not meant for farmland
    case 7: // the farmer who uses it
        return 2;
    default:
        return 0;
    }
}

// A microbiological count: written only when the column has a value, as a whole number.
template <class T>
void ZapisPocet(T* pPrvek, void (T::*pZapis)(std::uint32_t), const TFIBXSQLVAR& pSloupec)
{
    // A null column gives empty text, and no setter is called.
    QString text;
    TDS2012::SqlVarToXmlText(pSloupec, QString(), 0, text);
    if (text.isEmpty())
        return;
    // Text that toUInt cannot read, such as text with a decimal point or a minus sign, is written
    // as 0 instead of being left out.
    bool ok = false;
    const uint cislo = text.toUInt(&ok);
    (pPrvek->*pZapis)(ok ? cislo : 0);
}

} // namespace

int CisloTypuSubjektuKalu(const QString& pKod)
{
    // An exact, case-sensitive comparison over the seven codes; an unknown or differently cased
    // code gives 0, which RezimKalu treats as mode 0.
    for (const TTypSubjektuKalu& t : kTypySubjektuKalu)
        if (pKod == QLatin1String(t.Kod))
            return t.Cislo;
    return 0;
}

void TDS2012_prod::ExportSekce3(const TSubjekt& E, const TProvozniCelek& U)
{
    const bool pc = FRozsahSubjektu == osZaProvozniCelek;
    const QString sql = pc ? QStringLiteral("select * from HLAS_COV_SKUP where (ID_SKUP = :pId) and (ROK = :pRok)")
                           : QStringLiteral("select * from HLAS_COV where (ID_SUB = :pId) and (ROK = :pRok)");
    // Each analysis row, in ID_HLAS_COV order, becomes one table. The year comes from section 1,
    // not from RokHlaseni.
    TDASqlQry dotaz(FDb, sql + QStringLiteral(" order by ID_HLAS_COV"), FDb->DefaultTransaction(),
                    {{QStringLiteral("pId"), pc ? U.ID_SKUPINA : E.uIdSub},
                     {QStringLiteral("pRok"), int(FExport->Get_Sekce1()->Get_Rok())}});
    TFIBQuery* q = dotaz.Qry();
    const auto sloupec = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n)); };
    for (; !q->Eof(); q->Next()) {
        IXMLTabulkaSekce3Typ* t = FExport->Get_Sekce3()->Get_TabulkySekce3()->Add();
        const QString kod = sloupec("KOD_ODP").AsString();
        const QString typ = sloupec("TYPSUBJEKTU").AsString();
        const int rezim = RezimKalu(typ, kod);
        t->Set_UvedenyKod(kod);
        t->Set_TypSubjektu(typ);
        QString text;
        // Mode 2, the collecting, storing and using subjects, carries no dry matter; modes 0 and 1
        // write it with three decimals.
        if (rezim != 2) {
            SqlVarToXmlCislo(sloupec("SUSINA"), 3, text);
            t->Set_Susina(text);
        }
        const QString priloha = sloupec("PRILOHA").AsString();
        // Only mode 0 writes the twelve values and the choice of microbiological indicators taken
        // from PRILOHA.
        if (rezim == 0) {
            for (const KovKalu& k : kKovy) {
                SqlVarToXmlCislo(sloupec(k.sloupec), 3, text);
                (t->*k.zapis)(text);
            }
            t->Set_VolbaProMikrobiologickeUkazatele(priloha);
            auto* mikro = t->Get_MikrobiologickeUkazateleKalu();
            // E. coli is written only when both enterococcus columns are null. A single filled
            // enterococcus column is enough to choose enterococci instead.
            if (sloupec("ENTEROKOK_MIN").IsNull() && sloupec("ENTEROKOK_MAX").IsNull()) {
                auto* ecoli = mikro->Get_EscherichiaColi();
                using TE = IXMLTabulkaSekce3Typ_mikrobiologickeUkazateleKalu_escherichiaColi;
                ZapisPocet<TE>(ecoli, &TE::Set_MinHodnota, sloupec("ESCHERICHIACOLI_MIN"));
                ZapisPocet<TE>(ecoli, &TE::Set_MaxHodnota, sloupec("ESCHERICHIACOLI_MAX"));
            } else {
                auto* ent = mikro->Get_Enterokoky();
                using TN = IXMLTabulkaSekce3Typ_mikrobiologickeUkazateleKalu_enterokoky;
                ZapisPocet<TN>(ent, &TN::Set_MinHodnota, sloupec("ENTEROKOK_MIN"));
                ZapisPocet<TN>(ent, &TN::Set_MaxHodnota, sloupec("ENTEROKOK_MAX"));
            }
        }
        using TT = IXMLTabulkaSekce3Typ_termotolerantniKoliformnBakterie;
        // The thermotolerant coliforms are handled for every mode, so even mode 2 rows carry them.
        auto* termo = t->Get_TermotolerantniKoliformnBakterie();
        ZapisPocet<TT>(termo, &TT::Set_MinHodnota, sloupec("TERMOBAK_MIN"));
        ZapisPocet<TT>(termo, &TT::Set_MaxHodnota, sloupec("TERMOBAK_MAX"));
        auto* salmonella = t->Get_SalmonellaSP();
        // Salmonella only for these two PRILOHA values, compared ignoring case. The MIN column
        // goes to positive and the MAX column to negative.
        if (priloha.compare(QLatin1String("PRILOHA_4"), Qt::CaseInsensitive) == 0 ||
            priloha.compare(QLatin1String("PRILOHA_7_TAB_1"), Qt::CaseInsensitive) == 0) {
            using TS = IXMLTabulkaSekce3Typ_salmonellaSP;
            ZapisPocet<TS>(salmonella, &TS::Set_Pozitivni, sloupec("SALMONELLA_MIN"));
            ZapisPocet<TS>(salmonella, &TS::Set_Negativni, sloupec("SALMONELLA_MAX"));
        }
    }
}

// ---- section 4 -----------------------------------------------------------------------------

QString TDS2012_prod::PrilohaSkladky(qint64 pId, bool pProvozniCelek)
{
    // A failed read shows an info message and returns empty text, so the export continues with a
    // copy that has no data.
    try {
        const QString tabulka = pProvozniCelek ? QStringLiteral("SKLADKA_TAB1_PC") : QStringLiteral("SKLADKA_TAB1");
        TDASqlQry dotaz(FDb,
                        QStringLiteral("select PRILOHA, PRILOHA_NAZEV_SOUBORU from %1 where ID_SUB = :pId and "
                                       "ROK = :pRok")
                            .arg(tabulka),
                        FDb->DefaultTransaction(), {{QStringLiteral("pId"), pId}, {QStringLiteral("pRok"), RokHlaseni()}});
        // Encoded in memory: the stored name never becomes a path of this computer.
        if (dotaz.Qry()->Eof() || dotaz.Qry()->Fields(0).IsNull())
            return QString();
        // Only the first matching row is used; its blob bytes are base64-encoded in memory.
        return QString::fromLatin1(dotaz.Qry()->Fields(0).AsBytes().toBase64());
    } catch (const Exception& e) {
        ShowInfo(QStringLiteral("Kopii výpisu z bankovního účtu s finanční rezervou se nepodařilo načíst!\r\n") +
                 e.Message());
        return QString();
    }
}

void TDS2012_prod::ExportSekce4(const TSubjekt& E, const TProvozniCelek& U)
{
    // Section 4 is written only when some section 2 row had a D1/D5 or N11 code.
    if (!FSkladkaObsahujeD1D5 && !FSkladkaObsahujeN11)
        return;
    const bool pc = JeProvozniCelek(FRozsahSubjektu);
    const qint64 id = pc ? U.ID_SKUPINA : E.uIdSub;
    const TParametrySkladky p = pc ? TSkladkyPc().NacteniParametru(FDb, id, RokHlaseni())
                                   : TSkladkySub().NacteniParametru(FDb, id, RokHlaseni());
    const TParametryTab1& t = p.Tab1;
    IXMLSekce4Typ_tabulka1* L = FExport->Get_Sekce4()->Get_Tabulka1();
    F_ODP_common_2022_12::IXMLSkladkaOdpVyberTyp* K = L->Get_Skladky()->Get_SkladkaOdpVyber();
    const auto kapacita = [](F_ODP_common_2022_12::IXMLSkladkaOdpKapacitaTyp* k, qint64 m3, qint64 tuny) {
        k->Set_VolnaKapacitaM3(QString::number(m3));
        k->Set_VolnaKapacitaT(QString::number(tuny));
    };
    // When only N11 codes were seen, the landfill kind and capacities are skipped. The financial
    // reserve, the statement copy and the fees below are written in either case.
    if (!(FSkladkaObsahujeN11 && !FSkladkaObsahujeD1D5)) {
        if (t.Viceskupinova) {
            auto* v = K->Get_Viceskupinova();
            const struct
            {
                F_ODP_common_2022_12::IXMLSkladkaOznaceniTyp* skupina;
                qint64 m3, tuny;
            } skupiny[] = {{v->Get_Sio(), t.VS_SIO_VK_M3, t.VS_SIO_VK_T},
                           {v->Get_Soo(), t.VS_SOO_VK_M3, t.VS_SOO_VK_T},
                           {v->Get_Sno(), t.VS_SNO_VK_M3, t.VS_SNO_VK_T}};
            for (const auto& s : skupiny) {
                // A group gets its capacity element when either its m3 or its tonnes figure is
                // positive. Otherwise only Get_Neni is called for it.
                if (s.m3 > 0 || s.tuny > 0)
                    kapacita(s.skupina->Get_Je()->Get_Kapacita(), s.m3, s.tuny);
                else
                    s.skupina->Get_Neni();
            }
        } else if (t.JS_OZNACENI.compare(QLatin1String("S-IO"), Qt::CaseInsensitive) == 0 ||
                   t.JS_OZNACENI.compare(QLatin1String("S-OO"), Qt::CaseInsensitive) == 0 ||
                   t.JS_OZNACENI.compare(QLatin1String("S-NO"), Qt::CaseInsensitive) == 0) {
            // "S-IO" is written as "S_IO", and likewise for the other two. A single-group
            // designation outside these three writes neither the standard landfill nor its
            // capacity.
            QString oznaceni = t.JS_OZNACENI;
            oznaceni[oznaceni.indexOf(QLatin1Char('-'))] = QLatin1Char('_');
            K->Get_Standardni()->Set_SkladkaStandardniVyberVycet(oznaceni);
            kapacita(K->Get_Standardni()->Get_SkladkaOdpKapacita(), t.JS_VK_M3, t.JS_VK_T);
        }
    }
    // Both amounts go out with two decimals through CisloDoXml.
    L->Set_StavFinancniRezervy(CisloDoXml(t.FinRezerva.ToDouble(), 2));
    common_2022_1::IXMLFileDataTyp* kopie = L->Get_KopieVypisu();
    // The file name and data are written only when a name is stored. The data can still be empty
    // when the blob is null or could not be read.
    if (!t.PrilohaNazevSouboru.isEmpty()) {
        kopie->Set_FileName(t.PrilohaNazevSouboru);
        kopie->Set_Data(PrilohaSkladky(id, pc));
    }
    L->Set_ZaplacenePoplatky(CisloDoXml(t.ZaplacenePoplatky.ToDouble(), 2));
}

// ---- section 5 -----------------------------------------------------------------------------

void TDS2012_prod::ExportSekce5(const TSubjekt& E, const TProvozniCelek& U)
{
    TDS2012SubParams P;
    // The parameters are loaded before the check below, so a non-municipal export still reads
    // them.
    SubParams_GetFromDb(FDb, E, U, P, false);
    const QString typ = JeProvozniCelek(FRozsahSubjektu) ? U.TYPSUB : E.uTypSub;
    // Only a municipality ("M" in any case) whose section 1 said it takes part fills section 5;
    // the unit's type applies to both unit scopes.
    if (!FVyplnitList5 || typ.compare(QLatin1String("M"), Qt::CaseInsensitive) != 0)
        return;
    IXMLSekce5Typ_systemNakladaniSOdpadyVObci* s = FExport->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci();
    bool ok = false;
    // Trimmed and read as a whole number, so " 120 " gives 120, while an empty or non-numeric
    // value writes 0.
    const uint puvodci = P.supList5Puvodci.trimmed().toUInt(&ok);
    s->Set_PocetPuvodcu(ok ? puvodci : 0);
    s->Set_PlatbaObcanuPodleMnozstvi(P.supList5Komunal);
    s->Set_NastavenSystemNakladani(P.supList5Stavebni);
    s->Set_SberTextilu(P.supList5Textil);
}
