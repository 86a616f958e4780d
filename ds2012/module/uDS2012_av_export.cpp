// TDS2012_av: the vehicle report of a subject or operating unit and year from a family
// database into a new F_ODP_PROD_AV file: section 1 from the subjects and report parameters,
// lists 2 and 3 and the partners from the host's prepared waste rows, lists 4 and 5 from the
// totals the host handed over.
#include "ds2012/module/uDS2012_av.h"

#include "core/util/DAfunc.h"
#include "ds2012/module/DS2012Export.h"
#include "ds2012/module/uDAProvozniCelky.h"
#include "platform/firebird/FIBDatabase.h"
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"

#include <cmath>

using namespace F_ODP_PROD_AV_2022_1;

bool TDS2012_av::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, int pRok,
                            TPripravaOdpaduProExport pOnPripravOdpady)
{
    // The lambda ignores the subject and operating unit that ExportujObjekt passes and writes the
    // report for the captured id and scope; the preparation callback is moved through.
    return ExportujObjekt(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady),
                          [this, pIdSub, pRozsahSubjektu](const TSubjekt&, const TProvozniCelek&) { return ExportujHlaseni(pIdSub, pRozsahSubjektu); });
}

bool TDS2012_av::ExportujHlaseni(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu)
{
    // Konec's destructor clears FExport on every way out, including an Exception caught below, so
    // PridejPartneraDoXml adds nothing once this export has ended.
    struct Konec
    {
        TDS2012_av& modul;
        ~Konec() { modul.FExport = nullptr; }
    } konec{*this};
    try {
        // Every export writes a new document; a nil report of an earlier one does not carry over.
        FNuloveHlaseni = false;
        auto dokument = NewF_ODP_PROD_AV();
        TXMLDocument& doc = *dokument.Document;
        doc.SetOptions(doc.Options() | doNodeAutoIndent);
        IXMLF_ODP_PROD_AV* koren = dokument.Root;
        // FExport is set before section 1 so that ExportujSekci2, ExportujSekci4, ExportujSekci5
        // and PridejPartneraDoXml all write into this document.
        FExport = koren;

        ZapisKorenAMetaInfo(koren, koren->Get_Meta_info(), QStringLiteral("F_ODP_PROD_AV"));

        NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 1 ..."), 0);
        TDS2012Sekce1Export S;
        // S is filled once and also serves later steps: its Evident goes to section 2 and its Icz
        // goes to the establishment element.
        NactiSekci1Exportu(pIdSub, true, false, QStringLiteral("Nebyl nalezen subjekt s ID=%1!"), S);
        ZapisSekci1Exportu(koren->Get_Sekce1(), S, [&S](F_ODP_common_2022_12::IXMLProvozovnaOdpProdAvElTyp* p) {
            p->Get_Icz()->Set_Icz(S.Icz);
        });

        NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 2 ..."), 0);
        // The return value is not used; a nil report is seen through FNuloveHlaseni, which
        // ExportujSekci2 sets when no rows were prepared.
        ExportujSekci2(S.Evident, pIdSub);
        // A nil report marks the establishment and writes no lists 4 and 5; these lists are also
        // skipped when the scope is an operating unit (osZaProvozniCelek or osZaPcSamostatne).
        if (FNuloveHlaseni) {
            koren->Get_Sekce1()->Get_Provozovna()->Set_NuloveHlaseni(true);
        } else if (pRozsahSubjektu != osZaProvozniCelek && pRozsahSubjektu != osZaPcSamostatne) {
            NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 4 ..."), 0);
            // The check reads the database, but the values written come from the FUdajeList4
            // record the host handed to the constructor.
            if (ExportovatSekci4(pIdSub, RokHlaseni(), FDb))
                ExportujSekci4();
            NastavPopisAPoziciProgressu(QStringLiteral("probíhá export dat v sekci 5 ..."), 0);
            if (ExportovatSekci5(pIdSub, RokHlaseni(), FDb))
                ExportujSekci5();
        }

        // The document is saved only after every section is filled; an Exception from any step,
        // the save included, is shown as a warning and gives false.
        UlozExport(doc, hlasProdAv);
        return true;
    } catch (const Exception& e) {
        ShowWarning(e.Message());
        return false;
    }
}

namespace {

// The prepared rows with their partner's identification, names and categories; the outer
// select of a list groups them and sums the quantities and vehicle counts. pNazevList3: the
// name of list 3 (name and refinement whenever there is one) instead of list 2's.
QString VyberOdpadu(const QString& pTabulka, bool pList3, const QString& pPodminka, const QString& pRazeni)
{
    // List 2 names codes 160106 and 160104 by the refinement alone. Every other name is the
    // catalog name, followed by " / " and the refinement when one is given: catalog "N" with
    // refinement "U" gives "N / U", and an empty or null refinement gives "N".
    const QString nazev = pList3
        ? QStringLiteral("iif(coalesce(TMP.UPRES, '') = '', KATALOG.NAZEV, KATALOG.NAZEV || ' / ' || TMP.UPRES)")
        : QStringLiteral("iif(TMP.KOD_ODP in ('160106', '160104'), TMP.UPRES, iif(coalesce(TMP.UPRES, '') = '', "
                         "KATALOG.NAZEV, KATALOG.NAZEV || ' / ' || TMP.UPRES))");
    // These columns are both selected and grouped on, so prepared rows equal in all of them merge
    // and only MN_P, MN_M and VRAK_KUS are summed; PLUS keeps positive and non-positive quantities
    // of one key in separate groups.
    const QString skupina = QStringLiteral(
        "ID_SUB, FIR_ICO, FIR_ZUJ, FIR_PROVOZ, FIR_TYP, FIR_ORP, FIR_STAT, FIR_IDENT, ID_SUBP, PAR_ICO, PAR_PROVOZ, "
        "PAR_ICZ, PAR_ICP, PAR_ICS, PAR_ICOB, PAR_INTERNI_ICP, PAR_STAT, PAR_IDENT, PAR_TYP, PAR_ZUJ, KOD_ODP, UPRES, "
        "NAZ_ODP, KTG_ODP, KOD_NAKL, O_KTG, NAZEV, VRAK_DRUH, VRAKZNACKA, ZVRAKU, OSVED, ELEKTROSKUP, PLUS");
    // Partners of type O or B lose their identification columns, and the inner select also gives
    // them type B and a null ID_SUBP, so all such partners of one waste fall into one group.
    const QString bezIdentifikace = QStringLiteral("iif(TMP.PAR_TYP in ('O', 'B'), null, TMP.%1) as %1");
    QStringList partner;
    for (const char* sloupec :
         {"PAR_ICO", "PAR_PROVOZ", "PAR_ICZ", "PAR_ICP", "PAR_ICS", "PAR_ICOB", "PAR_INTERNI_ICP", "PAR_IDENT"})
        partner << bezIdentifikace.arg(QString::fromLatin1(sloupec));
    // The category becomes "X/Y" when the catalog's X differs from the row's Y; for a code missing
    // from KATALOG the comparison is null, so iif takes the row's own category. An empty make
    // falls back to the refinement, and a zero VRAK_KUS becomes null so that the outer sum skips
    // it. A partner with a state filled in gets no ID_SUBP. The table name, condition and order
    // are spliced in as text.
    return QStringLiteral(
               "select %1, sum(MN_P) as MN_P, sum(MN_M) as MN_M, sum(VRAK_KUS) as VRAK_KUS from (\r\n"
               "select TMP.FIR_IDSUB as ID_SUB, TMP.FIR_ICO, TMP.FIR_ZUJ, TMP.FIR_PROVOZ, TMP.FIR_TYP, TMP.FIR_ORP, "
               "TMP.FIR_STAT, TMP.FIR_IDENT,\r\n"
               "iif(TMP.PAR_TYP in ('O', 'B') or coalesce(TMP.PAR_STAT, '') <> '', null, TMP.PAR_IDSUB) as ID_SUBP, "
               "%2, TMP.PAR_STAT, iif(TMP.PAR_TYP in ('O', 'B'), 'B', TMP.PAR_TYP) as PAR_TYP, TMP.PAR_ZUJ,\r\n"
               "TMP.KOD_ODP, TMP.UPRES, %3 as NAZ_ODP,\r\n"
               "iif(KATALOG.KTG <> TMP.KTG, KATALOG.KTG || '/' || TMP.KTG, TMP.KTG) as KTG_ODP,\r\n"
               "TMP.KOD_NAKL, TMP.O_KTG, KATALOG.NAZEV, TMP.VRAK_DRUH, "
               "coalesce(nullif(TMP.VRAKZNACKA, ''), TMP.UPRES) as VRAKZNACKA, TMP.ZVRAKU, TMP.OSVED, "
               "TMP.ELEKTROSKUP, iif(TMP.MN_P > 0, 1, 0) as PLUS, TMP.MN_P, TMP.MN_M, nullif(TMP.VRAK_KUS, 0) as "
               "VRAK_KUS\r\n"
               "from %4 TMP left join KATALOG on KATALOG.KOD_ODP = TMP.KOD_ODP\r\n"
               "where %5) T\r\n"
               "group by %1\r\n"
               "order by %6")
        .arg(skupina, partner.join(QStringLiteral(", ")), nazev, pTabulka, pPodminka, pRazeni);
}

// Three decimals with a point.
QString Mnozstvi(double pHodnota)
{
    // Fixed notation: 2.5 gives "2.500" and 0.0004 gives "0.000".
    return QString::number(pHodnota, 'f', 3);
}

} // namespace

bool TDS2012_av::ExportujSekci2(const TOdpadyPracovniSubjekt& pEvident, qint64 pIdPripravy)
{
    NastavMaximumProgressu(100);
    NastavPoziciProgressu(0);
    // While an export document exists, the year written to its section 1 takes precedence over
    // RokHlaseni.
    int rokZeSekce1 = RokHlaseni();
    if (FExport)
        rokZeSekce1 = int(FExport->Get_Sekce1()->Get_Rok());
    PripravOdpadyProExport(rokZeSekce1, false, pIdPripravy);
    const qint64 pocet = PocetPripravenychOdpadu();
    // With no prepared rows the report is nil, and neither list nor the partners are written.
    if (pocet == 0) {
        FNuloveHlaseni = true;
        return false;
    }
    // The partner index table and its counter are reset so that indexes from an earlier export do
    // not carry over.
    tabPartnerIdxExp()->EmptyDataSet();
    FPartnerIdxGenerator = 0;
    // The prepared table's name comes from the host: quoted, it can only name a table.
    const QString tabulka = FIBMeta::QuoteIdentifier(FTabulkaPripravyOdpadu);
    IXMLSekce2Typ* sekce2 = FExport->Get_Sekce2();
    int hotovo = 0;
    // Runs one grouped select and writes one list. Rows come in the given order; a row starts a
    // new waste element only when its key differs from the row before, and every row adds one
    // balance entry to the current element.
    const auto radky = [&](bool pList3, const QString& pPodminka, const QString& pRazeni) {
        TFIBQuery q;
        q.SetDatabase(FDb);
        q.SetTransaction(FDb->DefaultTransaction());
        q.SetSQL(VyberOdpadu(tabulka, pList3, pPodminka, pRazeni));
        q.ExecQuery();
        TOdpadyPracovni predchozi(RokHlaseni());
        // prvni forces the first row to open an element, since predchozi then holds no row yet.
        bool prvni = true;
        IXMLNode* prvek = nullptr;
        for (; !q.Eof(); q.Next()) {
            TOdpadyPracovni o(RokHlaseni());
            o.InitData(&q);
            o.Evident = pEvident;
            // A new element unless code, category, refinement and certificate repeat.
            if (prvni || o.KodOdpadu != predchozi.KodOdpadu || o.Kategorie != predchozi.Kategorie ||
                o.Upresneni != predchozi.Upresneni || o.Osvedceni != predchozi.Osvedceni) {
                QString kategorie, nazev;
                GetKategorieProXml(o.KodOdpadu, o.Kategorie, kategorie);
                GetNazevOdpadu(o.KodOdpadu, o.Nazev, o.Upresneni, nazev);
                if (pList3) {
                    IXMLOdpadProdList3Typ* w = sekce2->Get_OdpadList3Seq()->Add();
                    w->Get_KatalogoveCisloOdpadu()->Set_Kod(o.KodOdpadu);
                    w->Set_KategorieOdpaduVyberVycet(kategorie);
                    w->Get_KatalogoveCisloOdpadu()->Set_Nazev(nazev);
                    prvek = w;
                } else {
                    IXMLOdpadProdList2Typ* w = sekce2->Get_OdpadList2Seq()->Add();
                    w->Get_KatalogoveCisloOdpadu()->Set_Kod(o.KodOdpadu);
                    w->Set_KategorieOdpaduVyberVycet(kategorie);
                    w->Get_KatalogoveCisloOdpadu()->Set_Nazev(nazev);
                    // A make is written only for a non-empty refinement and a code whose fifth and
                    // sixth digits are not "99": 160104 gives "04" and gets a make, while a code
                    // ending in 99 does not.
                    if (!o.Upresneni.isEmpty() && o.KodOdpadu.mid(4, 2) != QLatin1String("99")) {
                        QString znacka;
                        GetVrakZnackaKod(o.Upresneni, znacka);
                        w->Set_TovarniZnackaAutovraku(znacka);
                    }
                    prvek = w;
                }
                prvni = false;
            }
            predchozi = o;
            // Shared by both balance types. An entry carries one quantity: plus when it is above
            // 0, otherwise minus, so plus 0 with minus 1.2 gives Minus "1.200". A partner index is
            // set only when the partner is to be exported and GetFiltrSubjektu finds its index.
            const auto bilance = [&](auto* b) {
                if (o.MnozstviPlus > 0)
                    b->Get_MnozstviOdpadu()->Set_Plus(Mnozstvi(o.MnozstviPlus));
                else
                    b->Get_MnozstviOdpadu()->Set_Minus(Mnozstvi(o.MnozstviMinus));
                b->Get_KodZpusobuNakladani()->Set_Kod(o.KodNakladani);
                qint64 index = 0;
                if (ExportovatPartnera(o.Partner, o.Evident, o.KodNakladani) && GetFiltrSubjektu(o.Partner, index))
                    b->Set_PartnerIndex(std::uint32_t(index));
            };
            bool presunoutDoO = false;
            // MaOsvedceniNO decides whether a certificate is written. Through presunoutDoO it also
            // decides whether the certificate goes whole into the post-2016 element or is cut to
            // 20 characters in the pre-2016 one.
            const bool osvedceni = MaOsvedceniNO(o, presunoutDoO);
            if (pList3) {
                // prvek is always set by this point, since the first row of each call opens an
                // element of the same list.
                IXMLBilanceProdList3Typ* b = static_cast<IXMLOdpadProdList3Typ*>(prvek)->Get_BilanceSeq()->Add();
                bilance(b);
                if (osvedceni && presunoutDoO)
                    b->Get_OsvedceniPo01012016()->Set_CisloOsvedceni(o.Osvedceni);
                else if (osvedceni)
                    b->Get_OsvedceniPred01012016()->Set_CisloOsvedceni(o.Osvedceni.left(20));
            } else {
                IXMLBilanceProdList2Typ* b = static_cast<IXMLOdpadProdList2Typ*>(prvek)->Get_BilanceSeq()->Add();
                bilance(b);
                if (o.vrakPocet > 0)
                    b->Set_PocetKusuSesbiranychAutovraku(std::uint32_t(o.vrakPocet));
                if (osvedceni && presunoutDoO)
                    b->Get_OsvedceniPo01012016()->Set_CisloOsvedceni(o.Osvedceni);
                else if (osvedceni)
                    b->Get_OsvedceniPred01012016()->Set_CisloOsvedceni(o.Osvedceni.left(20));
            }
            ++hotovo;
            // hotovo carries over from list 2 into list 3; with pocet 8 and hotovo 3, the position
            // is 100/8*3 = 37.5, which rounds to 38.
            NastavPoziciProgressu(int(std::lround(100.0 / double(pocet) * hotovo)));
        }
    };
    // List 2 holds only rows of kind V, and PLUS desc puts the positive quantities of a key before
    // its other rows.
    radky(false, QStringLiteral("TMP.VRAK_DRUH = 'V'"),
          QStringLiteral("KOD_ODP, KTG_ODP, NAZ_ODP, PLUS desc, ID_SUBP, PAR_PROVOZ, MN_P desc, MN_M desc"));
    // List 3 takes rows of kind O, empty or null, except those with one quantity null and the
    // other 0, such as MN_P null with MN_M 0.
    radky(true,
          QStringLiteral("coalesce(nullif(TMP.VRAK_DRUH, ''), 'O') = 'O' and not ((TMP.MN_P is null and TMP.MN_M = 0) or "
                         "(TMP.MN_M is null and TMP.MN_P = 0))"),
          QStringLiteral("KOD_ODP, NAZ_ODP, KTG_ODP, KOD_NAKL"));
    ExportujPartnery();
    return true;
}

void TDS2012_av::PridejPartneraDoXml(const TDS2012XsdPartner& pPartner)
{
    // Outside a running export there is no document, and the partner is dropped.
    if (!FExport)
        return;
    IXMLPartnerBilanceTyp* p = FExport->Get_Sekce2()->Get_PartnerSeq()->Add();
    SetXmlPartner(pPartner, p->Get_Partner());
    p->Set_PartnerIndex(std::uint32_t(pPartner.partnerIndex));
}

bool TDS2012_av::ExportovatSekci4(qint64 pIdSub, int pRok, TFIBDatabase* pDb)
{
    // Dates and ids as typed parameters: no date text of the process's format in the statement.
    const TDASqlParams odpady{{QStringLiteral("pOd"), QDate(pRok, 1, 1)},
                              {QStringLiteral("pDo"), QDate(pRok, 12, 31)},
                              {QStringLiteral("pIdSub"), pIdSub}};
    // Both conditions must hold. There must be at least one ODPKAV row of the subject with code
    // 160104, handling BN30 and kind V, dated from the first to the last day of pRok (both
    // included). There must also be a stored VRAK_LIST4_IMPORT row for the subject and year.
    if (DA_SqlGetInt64(QStringLiteral("select count(*) from ODPKAV\r\nwhere KOD_ODP = '160104' and KOD_NAKL = 'BN30' "
                                      "and VRAK_DRUH = 'V' \r\n  and DATUM >= :pOd and DATUM <= :pDo and "
                                      "ID_SUB = :pIdSub"),
                       pDb, nullptr, 0, odpady) <= 0)
        return false;
    return DA_SqlGetInt64(QStringLiteral("select count(*) from VRAK_LIST4_IMPORT I where I.ID_SUB = :pIdSub and "
                                         "I.ROK = :pRok"),
                          pDb, nullptr, 0, {{QStringLiteral("pIdSub"), pIdSub}, {QStringLiteral("pRok"), pRok}}) > 0;
}

bool TDS2012_av::ExportovatSekci5(qint64 pIdSub, int pRok, TFIBDatabase* pDb)
{
    // Only a stored VRAK_LIST5_IMPORT row for the subject and year is needed; unlike section 4, no
    // vehicles in ODPKAV are asked for.
    return DA_SqlGetInt64(QStringLiteral("select first 1 1 from VRAK_LIST5_IMPORT where ID_SUB = :pIdSub and ROK = :pRok"),
                          pDb, nullptr, 0, {{QStringLiteral("pIdSub"), pIdSub}, {QStringLiteral("pRok"), pRok}}) > 0;
}

namespace {

// A row of handling of lists 4 and 5: material, energy, disposal.
void ZapisRadekNakladani(IXMLZpusobNakladaniRadekTyp* r, double pMat, double pEner, double pOdst)
{
    r->Set_MaterialoveVyuziti(TDS2012::CisloDoXml(pMat, 3));
    r->Set_EnergetickeVyuziti(TDS2012::CisloDoXml(pEner, 3));
    r->Set_Odstraneni(TDS2012::CisloDoXml(pOdst, 3));
}

} // namespace

void TDS2012_av::ExportujSekci4()
{
    const TVrakyList4Udaje& L = FUdajeList4;
    IXMLSekce4Typ* s = FExport->Get_Sekce4();
    IXMLPocetAHmotnostTabulkaTyp* p = s->Get_PocetAHmotnost();
    // A negative count is clamped to 0 before the unsigned cast, so -3 is written as 0 and cannot
    // wrap around.
    p->Set_PocetVybranychAutovraku(std::uint32_t(std::max(0, L.PocetVybranych)));
    p->Set_CelkovaHmotnost(CisloDoXml(L.HmVybranychDleTp, 3));
    p->Set_SkutecnaCelkovaHmotnost(CisloDoXml(L.HmVybranychSkutecna, 3));
    p->Set_PrimeOpetovnePouziti(CisloDoXml(L.HmOpetovneVyuziti, 3));
    // These pairs match the import table: opetovnePouziti comes from HmOdpXN8 and prevodZeSkladu
    // from HmOdpC00, as in HodnotyListu4.
    p->Set_OpetovnePouziti(CisloDoXml(L.HmOdpXN8, 3));
    p->Set_PrevodZeSkladu(CisloDoXml(L.HmOdpC00, 3));
    p->Set_ZustatekNaSkladu(CisloDoXml(L.HmOdpZustatek, 3));
    ZapisRadekNakladani(s->Get_ZpusobNakladani()->Get_NaSredru(), L.HmOdpMater_sredr, L.HmOdpEner_sredr,
                        L.HmOdpOdst_sredr);
    ZapisRadekNakladani(s->Get_ZpusobNakladani()->Get_MimoSredr(), L.HmOdpMater_mimosredr, L.HmOdpEner_mimosredr,
                        L.HmOdpOdst_mimosredr);
    // Target percentages use two decimals, while the masses above use three.
    s->Get_PlneniCilu()->Set_OpetovnePouzitiAVyuziti(CisloDoXml(L.ProcOpetPouzVyuz, 2));
    s->Get_PlneniCilu()->Set_OpetovnePouzitiARecyklace(CisloDoXml(L.ProcOpetPouzRecykl, 2));
}

void TDS2012_av::ExportujSekci5()
{
    const TVrakyList5Udaje& L = FUdajeList5;
    IXMLSekce5Typ* s = FExport->Get_Sekce5();
    IXMLHmotnostOdpaduTabulkaTyp* h = s->Get_HmotnostOdpadu();
    h->Set_CelkovaHmotnost(CisloDoXml(L.HmCelkem, 3));
    // Fraction shares use two decimals, while the total mass uses three.
    h->Set_ZelezneKovy(CisloDoXml(L.PodilZK, 2));
    h->Set_NezelezneKovy(CisloDoXml(L.PodilNK, 2));
    h->Set_LehkaFrakce(CisloDoXml(L.PodilLF, 2));
    h->Set_TezkaFrakce(CisloDoXml(L.PodilTF, 2));
    IXMLZpusobNakladaniL5TabulkaTyp* n = s->Get_ZpusobNakladani();
    // Each row gives one fraction's material, energy and disposal amounts; the last row carries
    // the totals.
    ZapisRadekNakladani(n->Get_ZelezneKovy(), L.Nakl_ZK_Mater, L.Nakl_ZK_Ener, L.Nakl_ZK_Odst);
    ZapisRadekNakladani(n->Get_NezelezneKovy(), L.Nakl_NK_Mater, L.Nakl_NK_Ener, L.Nakl_NK_Odst);
    ZapisRadekNakladani(n->Get_LehkaFrakce(), L.Nakl_LF_Mater, L.Nakl_LF_Ener, L.Nakl_LF_Odst);
    ZapisRadekNakladani(n->Get_TezkaFrakce(), L.Nakl_TF_Mater, L.Nakl_TF_Ener, L.Nakl_TF_Odst);
    ZapisRadekNakladani(n->Get_Celkem(), L.NaklMaterCelkem, L.NaklEnerCelkem, L.NaklOdstCelkem);
}
