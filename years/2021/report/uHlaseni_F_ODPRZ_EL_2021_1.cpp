// The 2021 electrical-equipment take-back report.
//
// Values are read by element name without creating anything, so an optional element the
// file leaves out (a group of table 1, its selection flag, an "orp", a partner reference)
// prints empty instead of stopping the report.
#include "years/2021/report/uHlaseni_F_ODPRZ_EL_2021_1.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODPRZ_EL_2021_1.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

#include <cmath>

using namespace F_ODPRZ_EL_2021_1;

namespace {

// The seven group codes in print order. Each code names an element "skupina" + code; for example,
// "4a" names skupina4a. The same list drives the table-1 rows, the section-2 checkboxes and the
// table-4 rows.
const QString Skupiny1[] = {QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4a"),
                            QStringLiteral("4b"), QStringLiteral("5"), QStringLiteral("6")};

} // namespace

// --- section 1 -----------------------------------------------------------------------------

void TSekce1_ODPRZ_EL_2021::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    // Keeps the three form-specific section-1 nodes for later. p_VyplnSekci1 reads FProvozovna and
    // FOhlasovatelOstatni from them.
    FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
    FProvozovna = pSekce->Get_Provozovna();
    FProvozovnaOstatni = pSekce->Get_ProvozovnaOstatni();
}

// --- the grids -------------------------------------------------------------------------------

const TMrizka& THlaseni_F_ODPRZ_EL_2021::MrizkaTabulky1()
{
    // One row per group and eight columns: each of the four quantities appears twice, in tonnes
    // and in pieces. For example, "Dovoz" gives DovozT read from dovoz/tuny and DovozKs read from
    // dovoz/ks.
    static const TMrizka mrizka = [] {
        std::vector<TMrizkaRadek> radky;
        for (const QString& skupina : Skupiny1)
            radky.push_back({skupina, QStringLiteral("skupina") + skupina});
        std::vector<TMrizkaSloupec> sloupce;
        const char* const sloupceTabulky[][2] = {
            {"VlastniVyroba", "vlastniVyroba"}, {"Dovoz", "dovoz"}, {"Vyvoz", "vyvoz"}, {"Trh", "uvedenoNaTrhVCr"}};
        for (const auto& sloupec : sloupceTabulky) {
            sloupce.push_back({QString::fromLatin1(sloupec[0]) + QStringLiteral("T"),
                               QString::fromLatin1(sloupec[1]) + QStringLiteral("/tuny")});
            sloupce.push_back({QString::fromLatin1(sloupec[0]) + QStringLiteral("Ks"),
                               QString::fromLatin1(sloupec[1]) + QStringLiteral("/ks")});
        }
        return TMrizka(QStringLiteral("Tab1Sk%1%2"), std::move(radky), std::move(sloupce));
    }();
    return mrizka;
}

const TMrizka& THlaseni_F_ODPRZ_EL_2021::MrizkaTabulky2()
{
    // Builds the 23 rows of table 2 from three path prefixes. NAKLADANI_POUZITI is the one row
    // read from a different parent, zpusobNakladaniSElektrozarizenimi.
    static const TMrizka mrizka = [] {
        const char* const odber = "mnozstviZpetneOdebranychElektrozarizeni/";
        const char* const sber = "mnozstviOddeleneSebranychElektroodpadu/";
        const char* const nakl = "zpusobNakladaniSElektroodpady/";
        const std::pair<const char*, QString> radkyTabulky[] = {
            {"MNOZSTVI_POVINNOST", QStringLiteral("mnozstviElektrozarizeniProSkupinu")},
            {"ODBER_CELKEM", QLatin1String(odber) + QStringLiteral("celkem")},
            {"ODBER_DVORY", QLatin1String(odber) + QStringLiteral("naSbernychDvorech")},
            {"ODBER_PRODEJCI", QLatin1String(odber) + QStringLiteral("uPoslednichProdejcu")},
            {"ODBER_JINY", QLatin1String(odber) + QStringLiteral("jinyZpusob")},
            {"SBER_CELKEM", QLatin1String(sber) + QStringLiteral("celkem")},
            {"SBER_DVORY", QLatin1String(sber) + QStringLiteral("naSbernychDvorech")},
            {"SBER_PRODEJCI", QLatin1String(sber) + QStringLiteral("uPoslednichProdejcu")},
            {"SBER_UZIVATELE", QLatin1String(sber) + QStringLiteral("uKonecnychUzivatelu")},
            {"SBER_JINY", QLatin1String(sber) + QStringLiteral("jinyZpusob")},
            {"NAKLADANI_CELKEM", QLatin1String(nakl) + QStringLiteral("zpusobNakladaniSElektroodpadyCelkem")},
            {"NAKLADANI_POUZITI", QStringLiteral("zpusobNakladaniSElektrozarizenimi/opetovnePouziti")},
            {"NAKLADANI_MVYUZITI", QLatin1String(nakl) + QStringLiteral("materialoveVyuziti")},
            {"NAKLADANI_EVYUZITI", QLatin1String(nakl) + QStringLiteral("energetickeVyuziti")},
            {"NAKLADANI_ODSTRANENI", QLatin1String(nakl) + QStringLiteral("odstraneni")},
            {"NAKLADANI_SPALOVANI", QLatin1String(nakl) + QStringLiteral("odstraneniSpalovanim")},
            {"NAKLADANI_JINY", QLatin1String(nakl) + QStringLiteral("jinyZpusobNakladani")},
            {"NAKLADANI_SKLAD", QLatin1String(nakl) + QStringLiteral("mnozstviOdpaduPrevedeneZMinulehoRoku")},
            {"NAKLADANI_ZUSTATEK",
             QLatin1String(nakl) + QStringLiteral("zustatekNaSkladuKeDni31ProsinceVykazovanehoRoku")},
            {"NAKLADANI_VYVOZEU_MAT", QLatin1String(nakl) + QStringLiteral("vyvozDoEuMaterialoveVyuziti")},
            {"NAKLADANI_VYVOZEU_OPET", QLatin1String(nakl) + QStringLiteral("vyvozDoEuOpetovnePouziti")},
            {"NAKLADANI_VYVOZNEEU_MAT", QLatin1String(nakl) + QStringLiteral("vyvozMimoEuMaterialoveVyuziti")},
            {"NAKLADANI_VYVOZNEEU_OPET", QLatin1String(nakl) + QStringLiteral("vyvozMimoEuOpetovnePouziti")},
        };
        std::vector<TMrizkaRadek> radky;
        // Each row takes its label from the first item of the pair and its path from the second;
        // each row is then read through both columns, tonnes and pieces.
        for (const auto& radek : radkyTabulky)
            radky.push_back({QString::fromLatin1(radek.first), radek.second});
        // A missing tonnage prints as nought, a missing piece count as nothing.
        std::vector<TMrizkaSloupec> sloupce = {{QStringLiteral("_T"), QStringLiteral("tuny"), 4, QStringLiteral("0.0")},
                                                   {QStringLiteral("_KS"), QStringLiteral("kusy"), 4, QString()}};
        return TMrizka(QStringLiteral("%1%2"), std::move(radky), std::move(sloupce));
    }();
    return mrizka;
}

// Table 4: one record per group, its fields named by the column suffixes.
static const TMrizka& MrizkaTabulky4()
{
    // The single row has an empty label and an empty path, so each column is read straight from
    // the node that p_VyplnSekci4 passes, one group element at a time.
    static const TMrizka mrizka(
        QStringLiteral("%2"), {{QString(), QString()}},
        {{QStringLiteral("ODBER"), QStringLiteral("celkoveMnozstviZpracovanychElektroodpadu")},
         {QStringLiteral("VYUZITI_P"), QStringLiteral("vyuzitiProcenta")},
         {QStringLiteral("VYUZITI_T"), QStringLiteral("vyuzitiTuny")},
         {QStringLiteral("POUZITI_P"), QStringLiteral("opetovnePouzitiProcenta")},
         {QStringLiteral("POUZITI_T"), QStringLiteral("opetovnePouzitiTuny")},
         {QStringLiteral("MATVYUZITI_P"), QStringLiteral("materialoveVyuzitiProcenta")},
         {QStringLiteral("MATVYUZITI_T"), QStringLiteral("materialoveVyuzitiTuny")}});
    return mrizka;
}

// --- the report data -----------------------------------------------------------------------

void THlaseni_F_ODPRZ_EL_2021::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_VymazPromenneReportu(pReport);
    // Same order as the other forms. Variables are cleared and datasets initialised before
    // anything is filled, and without FKoren only the section-1 header is written.
    p_InicializujDatasety({FTab2DataSet, FTab3DataSet, FTab4DataSet}, nullptr);
    p_VyplnSekci1(pReport);
    if (!FKoren)
        return;
    IXMLNode* koren = FKoren;
    p_VyplnSekci2(pReport, p_ChildElement(koren, QStringLiteral("sekce2")));
    // Section 3 feeds two linked tables, so it runs only when both of their datasets exist.
    if (FTab2DataSet && FTab3DataSet)
        p_VyplnSekci3(p_ChildElement(koren, QStringLiteral("sekce3")), FTab2DataSet, FTab3DataSet);
    if (FTab4DataSet) {
        p_VyplnSekci4(p_ChildElement(koren, QStringLiteral("sekce4")), FTab4DataSet);
        // The table-4 page count is computed only after its rows exist.
        pReport->Variables().Set(QStringLiteral("tab4_totalpages"),
                                 QuotedStr(QString::number(p_SpocitejPocetStranekDatasetu(FTab4DataSet, 4.7f, 0.5f))));
    }
    p_VyplnSekci5(pReport, p_ChildElement(koren, QStringLiteral("sekce5")));
}

void THlaseni_F_ODPRZ_EL_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    THlaseni2021_ODPRZ::p_VyplnSekci1(pReport);
    TSekce1_ODPRZ_EL_2021* s = Sekce1();
    if (!s)
        return;
    TfrxVariables& v = pReport->Variables();
    // cislo may be missing when FProvozovna or its evidencniCislo is absent. The reads below then
    // come out empty, and the operator branch is taken.
    IXMLNode* cislo = p_ChildElement(s->FProvozovna, QStringLiteral("evidencniCislo"));
    const QString vyrobce = p_Hodnota(cislo, QStringLiteral("evidencniCisloVyrobce"));
    // A non-empty producer number picks the producer caption. Otherwise the collective-system
    // operator caption and number are used, even when that number is empty too.
    if (!vyrobce.isEmpty()) {
        v.Set(QStringLiteral("p1_TypVyrobce"), QuotedStr(QStringLiteral("Evidenční číslo výrobce - Seznam:")));
        v.Set(QStringLiteral("p1_VyrobceEvidCislo"), QuotedStr(vyrobce));
    } else {
        v.Set(QStringLiteral("p1_TypVyrobce"),
              QuotedStr(QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:")));
        v.Set(QStringLiteral("p1_VyrobceEvidCislo"), QuotedStr(p_Hodnota(cislo, QStringLiteral("evidencniCisloProvozovatele"))));
    }
    // The "orp" value is read as integer text from the other reporter node.
    v.Set(QStringLiteral("p1_VyrobceOrp"), QuotedStr(p_CeleCisloText(s->FOhlasovatelOstatni, QStringLiteral("orp"))));
}

void THlaseni_F_ODPRZ_EL_2021::p_VyplnSekci2(TfrxReport* pReport, IXMLNode* pSekce2)
{
    // Only the selected groups have their checkbox made visible; for example, a set flag on
    // skupina4b shows chkBox4b. Checkboxes of unselected groups are not touched.
    for (const QString& skupina : Skupiny1)
        if (p_Ano(p_ChildElement(pSekce2, QStringLiteral("skupina") + skupina), QStringLiteral("jeSkupinaVybrana")))
            p_NastavViditelnost(pReport, QStringLiteral("chkBox") + skupina, true);
    MrizkaTabulky1().VyplnPromenne(pReport, pSekce2);
}

QString THlaseni_F_ODPRZ_EL_2021::p_VratKodSkupiny(const QString& pText)
{
    // Splits on underscores, and only a text with exactly two parts gives a code. For example,
    // "SKUPINA_4A" gives "4a", while "X" or "A_B_C" gives "XXX".
    const QStringList casti = pText.split(QLatin1Char('_'));
    return casti.size() == 2 ? casti.at(1).toLower() : QStringLiteral("XXX");
}

QString THlaseni_F_ODPRZ_EL_2021::p_VratTextPartnera(const PartneriHlaseni::TPartneri& pPartneri, const QString& pPartnerIndex)
{
    // Describes the partner at pPartnerIndex in the list read from partnerSeq, using the take-back
    // description.
    return PartneriHlaseni::Popis(pPartneri, pPartnerIndex, PartneriHlaseni::PopisZpetnehoOdberu());
}

void THlaseni_F_ODPRZ_EL_2021::p_VyplnSekci3(IXMLNode* pSekce3, TfrxDBDataset* pTab2DataSet,
                                             TfrxDBDataset* pTab3DataSet)
{
    // Table 2 is the master: one row per tabulka2a3Seq entry, keyed by TAB2_ID, which equals the
    // entry's position i.
    TClientDataSet* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("SKUPINA"), ftString, 0);
    tab2->FieldDefs().Add(QStringLiteral("POCET_STRANEK_TAB3"), ftInteger);
    MrizkaTabulky2().PridejPole(tab2->FieldDefs());
    tab2->FieldDefs().Add(QStringLiteral("POZNAMKA"), ftString, 0);
    tab2->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"), TIndexOptions(ixPrimary | ixUnique));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkTAB2_ID"));

    TClientDataSet* tab3 = new TClientDataSet();
    const std::pair<const char*, int> pole3[] = {{"SKUPINA", 0},    {"ODP_KATALOG", 0}, {"ODP_KATEGORIE", 0},
                                                 {"ODP_NAZEV", 0}, {"MNOZSTVI", 0},     {"ZPUSOBNAKL", 0},
                                                 {"PARTNER", 0},   {"UCEL_VYUZITI", 0}};
    tab3->FieldDefs().Add(QStringLiteral("TAB3_ID"), ftInteger);
    tab3->FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    tab3->FieldDefs().Add(QStringLiteral("PORADI"), ftInteger);
    for (const auto& pole : pole3)
        tab3->FieldDefs().Add(QString::fromLatin1(pole.first), ftString, pole.second);
    tab3->IndexDefs().Add(QStringLiteral("pkTAB3_ID"), QStringLiteral("TAB3_ID"), TIndexOptions(ixPrimary | ixUnique));
    // The secondary index on TAB2_ID is made active, so detail rows are ordered by their master
    // key for the link set up after the loop.
    tab3->IndexDefs().Add(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"));
    tab3->CreateDataSet();
    tab3->SetIndexName(QStringLiteral("pkTAB2_ID"));
    // The source belongs to the detail table: it goes with it whichever table is freed first.
    auto* zdroj = new TDataSource(tab3);
    zdroj->SetDataSet(tab2);

    // cisloRadku runs across all groups and is never reset, so TAB3_ID stays unique in table 3.
    int cisloRadku = 1;
    // The partner list is read once from partnerSeq. Each balance then refers into it by its
    // partnerIndex.
    const PartneriHlaseni::TPartneri partneri(pSekce3, QStringLiteral("partnerSeq"));
    const std::vector<IXMLNode*> skupiny = p_Deti(pSekce3, QStringLiteral("tabulka2a3Seq"));
    for (int i = 0; i < int(skupiny.size()); ++i) {
        IXMLNode* t2 = p_ChildElement(skupiny[size_t(i)], QStringLiteral("tabulka2"));
        IXMLNode* t3 = p_ChildElement(skupiny[size_t(i)], QStringLiteral("tabulka3"));
        const QString klic = p_VratKodSkupiny(p_Hodnota(t2, QStringLiteral("skupinaElektrozarizeniVyberVycet")));
        // radky starts at 1 and grows by the number of balances of each waste. For example, wastes
        // with 3 and 2 balances give 6, and this total feeds the group's table-3 page count.
        int radky = 1;
        tab2->Append();
        tab2->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(i);
        tab2->FieldByName(QStringLiteral("SKUPINA"))->SetAsString(klic);
        MrizkaTabulky2().VyplnPole(tab2, t2);
        tab2->FieldByName(QStringLiteral("POZNAMKA"))->SetAsString(p_Hodnota(t2, QStringLiteral("poznamka")));

        // Appends a detail row carrying the running TAB3_ID and the group's TAB2_ID and code; the
        // caller fills the rest and must Post it.
        auto novyRadek3 = [&] {
            tab3->Append();
            tab3->FieldByName(QStringLiteral("TAB3_ID"))->SetAsInteger(cisloRadku++);
            tab3->FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(i);
            tab3->FieldByName(QStringLiteral("SKUPINA"))->SetAsString(klic);
        };
        const std::vector<IXMLNode*> odpady = p_Deti(t3, QStringLiteral("odpadList3Seq"));
        for (IXMLNode* odpad : odpady) {
            const std::vector<IXMLNode*> bilance = p_Deti(odpad, QStringLiteral("bilanceSeq"));
            radky += int(bilance.size());
            IXMLNode* katalog = p_ChildElement(odpad, QStringLiteral("katalogoveCisloOdpadu"));
            for (IXMLNode* b : bilance) {
                novyRadek3();
                tab3->FieldByName(QStringLiteral("ODP_KATALOG"))->SetAsString(p_Hodnota(katalog, QStringLiteral("kod")));
                tab3->FieldByName(QStringLiteral("ODP_KATEGORIE"))
                    ->SetAsString(p_Hodnota(odpad, QStringLiteral("kategorieOdpaduVyberVycet")).replace(QLatin1Char('_'), QLatin1Char('/')));
                tab3->FieldByName(QStringLiteral("ODP_NAZEV"))->SetAsString(p_Hodnota(katalog, QStringLiteral("nazev")));
                tab3->FieldByName(QStringLiteral("MNOZSTVI"))
                    ->SetAsString(p_VratMnozstviText(b, QStringLiteral("celkoveMnozstviOdpadu"), false, QString(), true));
                tab3->FieldByName(QStringLiteral("ZPUSOBNAKL"))
                    ->SetAsString(p_Hodnota(p_ChildElement(b, QStringLiteral("kodZpusobuNakladani")), QStringLiteral("kod")));
                // PARTNER is set only when the balance has a partnerIndex, so a missing reference
                // leaves the field unset.
                const QString index = p_CeleCisloText(b, QStringLiteral("partnerIndex"));
                if (!index.isEmpty())
                    tab3->FieldByName(QStringLiteral("PARTNER"))->SetAsString(p_VratTextPartnera(partneri, index));
                // The purpose of use is set only when the element exists, and only its first four
                // characters are kept.
                if (p_MaPotomka(b, QStringLiteral("ucelVyuziti")))
                    tab3->FieldByName(QStringLiteral("UCEL_VYUZITI"))
                        ->SetAsString(p_Hodnota(b, QStringLiteral("ucelVyuziti")).left(4));
                tab3->Post();
            }
        }
        // A group without wastes still gets one empty detail row carrying its keys.
        if (odpady.empty()) {
            novyRadek3();
            tab3->Post();
        }
        // The page count of a group's table 3 is stored on its master row, after all of its
        // balances have been counted.
        tab2->FieldByName(QStringLiteral("POCET_STRANEK_TAB3"))->SetAsInteger(p_SpocitejPocetStranek(radky, 5.0f, 1.3f));
        tab2->Post();
    }
    // The master-detail link is set only after both tables are filled, so the appends above are
    // not filtered by the master's current row.
    tab3->SetMasterSource(zdroj);
    tab3->SetMasterFields(QStringLiteral("TAB2_ID"));
    p_PripojTabulku(pTab2DataSet, tab2, {FTab2DataSet, FTab3DataSet, FTab4DataSet});
    p_PripojTabulku(pTab3DataSet, tab3, {FTab2DataSet, FTab3DataSet, FTab4DataSet});
}

void THlaseni_F_ODPRZ_EL_2021::p_VyplnSekci4(IXMLNode* pSekce4, TfrxDBDataset* pTab4DataSet)
{
    // One row per group whose element has content; groups the file leaves out or leaves empty get
    // no row.
    TClientDataSet* tab4 = new TClientDataSet();
    tab4->FieldDefs().Add(QStringLiteral("SKUPINA"), ftString, 0);
    MrizkaTabulky4().PridejPole(tab4->FieldDefs());
    tab4->CreateDataSet();
    for (const QString& skupina : Skupiny1) {
        IXMLNode* prvek = p_ChildElement(pSekce4, QStringLiteral("skupina") + skupina);
        if (!p_MaObsah(prvek))
            continue;
        tab4->Append();
        tab4->FieldByName(QStringLiteral("SKUPINA"))->SetAsString(skupina);
        MrizkaTabulky4().VyplnPole(tab4, prvek);
        tab4->Post();
    }
    p_PripojTabulku(pTab4DataSet, tab4, {FTab2DataSet, FTab3DataSet, FTab4DataSet});
}

void THlaseni_F_ODPRZ_EL_2021::p_VyplnSekci5(TfrxReport* pReport, IXMLNode* pSekce5)
{
    // Without section 5, nothing is written, and the cleared variables stay as they are.
    if (!pSekce5)
        return;
    const char* const prilohy[] = {"prilohaCestneProhlaseni", "prilohaSPopisemZmen",  "prilohaSUvedenimHospodareni",
                                   "prilohaDokladOZarukach",  "prilohaSPopisemZpusobu", "prilohaSeznamVyrobcu",
                                   "prilohaSeznamProvozovatelu", "prilohaJinePrilohy"};
    // Maps the eight named attachments, in order, to Tab8_Priloha1_soubor through
    // Tab8_Priloha8_soubor. For example, n = 6 reads prilohaSeznamVyrobcu.
    for (int n = 1; n <= 8; ++n) {
        IXMLNode* priloha = p_ChildElement(pSekce5, QString::fromLatin1(prilohy[n - 1]));
        pReport->Variables().Set(QStringLiteral("Tab8_Priloha%1_soubor").arg(n),
                                 QuotedStr(p_Hodnota(priloha, QStringLiteral("fileName"))));
    }
}
