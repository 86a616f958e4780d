// The battery take-back report of every year (uOdprzBatHlaseni.h).
//
// The group pages follow the selection flags of "sekce2"; a flag the file leaves out selects
// nothing. Partner numbers (post code, municipality code) print as written in decimal and
// are left out when the file has none, instead of stopping the report.
#include "core/hlaseni/uOdprzBatHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

#include <algorithm>
#include <utility>

namespace OdprzBatHlaseni {

namespace {

using H = THlaseniRoku;

// Printed pages: table 4, 5 and 6 of group n are pages 3n, 3n + 1 and 3n + 2 (n from 1).
constexpr int PrvniStranaSkupiny = 3;


// Fills the attachment variables of table 8 and dereferences pReport, so it needs a report. A file
// without section 8 returns before any "Tab8_" variable is set.
void VyplnSekci8(TfrxReport* pReport, IXMLNode* pSekce8)
{
    if (!pSekce8)
        return;
    TfrxVariables& v = pReport->Variables();
    // There are eight fixed attachment slots, each giving a URL and a file name. For example, i =
    // 3 reads "priloha3" and sets "Tab8_Priloha3_url" and "Tab8_Priloha3_soubor".
    for (int i = 1; i <= 8; ++i) {
        IXMLNode* priloha = H::p_Dite(pSekce8, QStringLiteral("priloha%1").arg(i));
        const QString zaklad = QStringLiteral("Tab8_Priloha%1_").arg(i);
        v.Set(zaklad + QStringLiteral("url"), H::QuotedStr(H::p_Hodnota(priloha, QStringLiteral("url"))));
        v.Set(zaklad + QStringLiteral("soubor"),
              H::QuotedStr(H::p_Hodnota(H::p_ChildElement(priloha, QStringLiteral("soubor")), QStringLiteral("fileName"))));
    }
    v.Set(QStringLiteral("Tab8_Poznamky"), H::QuotedStr(H::p_Hodnota(pSekce8, QStringLiteral("poznamky"))));
    // The separate annual-report attachment sits two levels down, so it is reached by a path and
    // not by a single child lookup.
    v.Set(QStringLiteral("Tab8_SamostatnaPriloha"),
          H::QuotedStr(H::p_Hodnota(H::p_Cesta(pSekce8, QStringLiteral("samostatnaPrilohaRocniZpravy/soubor")),
                         QStringLiteral("fileName"))));
    // Every further file the table lists, not only the first.
    QStringList soubory;
    // Every direct "soubor" child is collected in document order. Two files "a.pdf" and "b.pdf"
    // print as "a.pdf, b.pdf", and no files give an empty join.
    for (IXMLNode* soubor : H::p_Deti(pSekce8, QStringLiteral("soubor")))
        soubory << H::p_Hodnota(soubor, QStringLiteral("fileName"));
    v.Set(QStringLiteral("Tab8_Soubor"), H::QuotedStr(soubory.join(QStringLiteral(", "))));
}
} // namespace

// Builds one row per group, in group order, so row index n - 1 is group n; VyplnSkupiny relies on
// this order. For example, n = 2 with "sekce4" gives the row "Sk2" read from "skupina2/sekce4".
std::vector<TMrizkaRadek> RadkySkupin(const char* pSekce)
{
    std::vector<TMrizkaRadek> radky;
    for (int n = 1; n <= 3; ++n)
        radky.push_back({QStringLiteral("Sk%1").arg(n), QStringLiteral("skupina%1/%2").arg(n).arg(QLatin1String(pSekce))});
    return radky;
}

// Builds a fresh in-memory table for one group's table 5. A null pParametry.Popis falls back to
// the battery partner description.
void VyplnTabulku5(IXMLNode* pSekce5, TfrxDBDataset* pDataSet, const std::vector<TfrxDBDataset*>& pDatasety,
                   const TParametry& pParametry)
{
    const PartneriHlaseni::TPopisPartneru& popis = pParametry.Popis ? *pParametry.Popis : PartneriHlaseni::PopisBaterii();
    auto* tab5 = new TClientDataSet();
    tab5->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    tab5->FieldDefs().Add(QStringLiteral("ZPUSOBNAKL"), ftString, 0);
    // The formatted amount is never cut.
    tab5->FieldDefs().Add(QStringLiteral("MNOZSTVI"), ftString, 0);
    tab5->FieldDefs().Add(QStringLiteral("PARTNER"), ftString, 0);
    // A primary, unique index on ID, made current after creation, keeps the rows in the order they
    // were appended.
    tab5->IndexDefs().Add(QStringLiteral("pkID"), QStringLiteral("ID"), TIndexOptions(ixPrimary | ixUnique));
    tab5->CreateDataSet();
    tab5->SetIndexName(QStringLiteral("pkID"));
    int i = 0;
    // IDs run from 0 in document order, so the third "zaznam" gets ID 2.
    for (IXMLNode* zaznam : H::p_Deti(pSekce5, QStringLiteral("zaznam"))) {
        tab5->Append();
        tab5->FieldByName(QStringLiteral("ID"))->SetAsInteger(i++);
        tab5->FieldByName(QStringLiteral("ZPUSOBNAKL"))->SetAsString(H::p_Hodnota(zaznam, QStringLiteral("zpusobNakladaniKod")));
        tab5->FieldByName(QStringLiteral("MNOZSTVI"))
            ->SetAsString(TMrizka::Hodnota(zaznam, {}, {QString(), QStringLiteral("predaneMnozstvi"), pParametry.Desetiny}));
        const QString text = PartneriHlaseni::Popis(H::p_Dite(zaznam, QStringLiteral("partner")), popis);
        // An empty partner description leaves PARTNER null rather than setting an empty string.
        if (!text.isEmpty())
            tab5->FieldByName(QStringLiteral("PARTNER"))->SetAsString(text);
        tab5->Post();
    }
    // Hands tab5 to pDataSet. The full list pDatasety is passed so that a replaced table still
    // used by another component is not freed.
    H::p_PripojTabulku(pDataSet, tab5, pDatasety);
}

void VyplnSekci7(IXMLNode* pSekce7, TfrxDBDataset* pDataSet, const std::vector<TfrxDBDataset*>& pDatasety)
{
    // Builds table 7 the same way as table 5: sequential IDs, primary index pkID, one row per
    // "zaznam".
    auto* tab7 = new TClientDataSet();
    tab7->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    tab7->FieldDefs().Add(QStringLiteral("CISLO"), ftInteger);
    tab7->FieldDefs().Add(QStringLiteral("VYROBCE"), ftString, 0);
    tab7->FieldDefs().Add(QStringLiteral("ICO"), ftString, 0);
    tab7->IndexDefs().Add(QStringLiteral("pkID"), QStringLiteral("ID"), TIndexOptions(ixPrimary | ixUnique));
    tab7->CreateDataSet();
    tab7->SetIndexName(QStringLiteral("pkID"));
    int i = 0;
    for (IXMLNode* zaznam : H::p_Deti(pSekce7, QStringLiteral("zaznam"))) {
        tab7->Append();
        tab7->FieldByName(QStringLiteral("ID"))->SetAsInteger(i++);
        bool cislo = false;
        // Text that does not parse as an int, for example "12a" or an empty value, sets cislo to
        // false and leaves CISLO null.
        const int hodnota = H::p_CeleCisloText(zaznam, QStringLiteral("cislo")).toInt(&cislo);
        if (cislo)
            tab7->FieldByName(QStringLiteral("CISLO"))->SetAsInteger(hodnota);
        tab7->FieldByName(QStringLiteral("VYROBCE"))->SetAsString(H::p_Hodnota(zaznam, QStringLiteral("vyrobce")));
        tab7->FieldByName(QStringLiteral("ICO"))->SetAsString(H::p_NormalizujIco(H::p_Hodnota(zaznam, QStringLiteral("ico"))));
        tab7->Post();
    }
    H::p_PripojTabulku(pDataSet, tab7, pDatasety);
}

const TMrizka& MrizkaTabulky2()
{
    // Table 2 has a single unnamed row and 22 columns read relative to the node it is given. The
    // "p1_%1%2" pattern joins the row and column names, so "Sk1PriAlkalicke" prints as
    // "p1_Sk1PriAlkalicke" from "skupina1/primarni/alkalicke".
    static const TMrizka mrizka(
        QStringLiteral("p1_%1%2"), {{QString(), QString()}},
        TMrizka::Sloupce({{"Sk1PriAlkalicke", "skupina1/primarni/alkalicke"},
                 {"Sk1PriZinkove", "skupina1/primarni/zinkove"},
                 {"Sk1PriLithiove", "skupina1/primarni/lithiove"},
                 {"Sk1PriKnoflikove", "skupina1/primarni/knoflikove"},
                 {"Sk1PriJine", "skupina1/primarni/jine"},
                 {"Sk1PriCelkem", "skupina1/primarni/celkem"},
                 {"Sk1SekNiklKadmium", "skupina1/sekundarni/niklKadmiove"},
                 {"Sk1SekNiklMetal", "skupina1/sekundarni/niklMetalhydridove"},
                 {"Sk1SekLiIon", "skupina1/sekundarni/liIonLiPol"},
                 {"Sk1SekOlovene", "skupina1/sekundarni/olovene"},
                 {"Sk1SekJine", "skupina1/sekundarni/jine"},
                 {"Sk1SekCelkem", "skupina1/sekundarni/celkem"},
                 {"Sk1Celkem", "skupina1/celkem"},
                 {"Sk2Olovene", "skupina2/olovene"},
                 {"Sk2NiklKadmium", "skupina2/niklKadmiove"},
                 {"Sk2NiklMetalhydrid", "skupina2/niklMetalhydridove"},
                 {"Sk2LiIonLiPol", "skupina2/liIonLiPol"},
                 {"Sk2Jine", "skupina2/jine"},
                 {"Sk2Celkem", "skupina2/celkem"},
                 {"Sk3Olovene", "skupina3/olovene"},
                 {"Sk3Jine", "skupina3/jine"},
                 {"Sk3Celkem", "skupina3/celkem"}}));
    return mrizka;
}

const TMrizka& MrizkaTabulky3()
{
    // Table 3 belongs to group 1 only: one unnamed row at "skupina1/sekce3" and four columns,
    // giving for example "Sk1Tab3X2" from "obdobiX2".
    static const TMrizka mrizka(
        QStringLiteral("Sk1Tab3%1%2"), {{QString(), QStringLiteral("skupina1/sekce3")}},
        TMrizka::Sloupce({{"X1", "obdobiX1"}, {"X2", "obdobiX2"}, {"X3", "obdobiX3"}, {"Celkem", "celkem"}}));
    return mrizka;
}

// Table 4 has one row per group from RadkySkupin("sekce4"), so group 2's value "mnozstviOdObci"
// prints as "Sk2Tab4Obce".
const TMrizka& MrizkaTabulky4()
{
    // The lithium-ion amount is named "ZtohoLiOn", as the printed form reads it.
    static const TMrizka mrizka(QStringLiteral("%1Tab4%2"), RadkySkupin("sekce4"),
                                    TMrizka::Sloupce({{"Obce", "mnozstviOdObci"},
                                             {"Prodejce", "mnozstviUPoslednichProdejcu"},
                                             {"JinyZpusob", "mnozstviJinyZpusobZajisteni"},
                                             {"Elektrozarizeni", "mnozstviOdZpracovateluEl"},
                                             {"Autovraky", "mnozstviOdZpracovateluAV"},
                                             {"Celkem", "mnozstviCelkem"},
                                             {"ZtohoPb", "mnozstviOlovene"},
                                             {"ZtohoNiCd", "mnozstviNiCd"},
                                             {"ZtohoNiMh", "mnozstviNiMH"},
                                             {"ZtohoLiOn", "mnozstviLiIonLiPol"},
                                             {"ZtohoJine", "mnozstviJine"},
                                             {"Sklad", "mnozstviPrevodZeSkladu"},
                                             {"MaterialoveVyuziti", "zpusobNakladaniMaterVyuziti"},
                                             {"EnergetickeVyuziti", "zpusobNakladaniEnergVyuziti"},
                                             {"Odstraneni", "zpusobNakladaniOdstraneni"},
                                             {"Spalovani", "zpusobNakladaniSpalovani"},
                                             {"Zustatek", "zpusobNakladaniNaSkladu"},
                                             {"VyvozEU", "zpusobNakladaniVyvozDoEU"},
                                             {"VyvozMimoEU", "zpusobNakladaniVyvozMimoEU"}}));
    return mrizka;
}

const TMrizka& MrizkaTabulky6()
{
    // The 12 columns (four types, three values each) are built once on first use. For t = 2 the
    // first column is "Typ2CelkoveMnozstvi" from "niklKadmiove/zpracovavaneMnozstvi".
    static const TMrizka mrizka = [] {
        std::vector<TMrizkaSloupec> sloupce;
        const char* const typy[] = {"olovene", "niklKadmiove", "kadmium", "ostatni"};
        for (int t = 1; t <= 4; ++t) {
            const QString typ = QString::fromLatin1(typy[t - 1]) + QLatin1Char('/');
            sloupce.push_back({QStringLiteral("Typ%1CelkoveMnozstvi").arg(t), typ + QStringLiteral("zpracovavaneMnozstvi")});
            sloupce.push_back({QStringLiteral("Typ%1MaterialoveVyuziti").arg(t), typ + QStringLiteral("recyklace")});
            sloupce.push_back({QStringLiteral("Typ%1UcinnostRecyklace").arg(t), typ + QStringLiteral("ucinnost")});
        }
        return TMrizka(QStringLiteral("%1Tab6%2"), RadkySkupin("sekce6"), std::move(sloupce));
    }();
    return mrizka;
}

// These forms differ from the defaults only in what a missing table-6 value prints.
TParametry ParametryDo2018()
{
    TParametry parametry;
    parametry.VychoziTabulky6 = QStringLiteral("0");
    return parametry;
}

// The order of checks matters. An empty code returns empty only when pBezKoduPrazdny is set;
// otherwise the empty code, like any unmatched one, falls through to the collective system.
QString TypHlaseni(const QString& pKod, bool pBezKoduPrazdny)
{
    if (pKod.isEmpty() && pBezKoduPrazdny)
        return QString();
    if (pKod == QLatin1String("INDIVIDUALNI"))
        return QStringLiteral("Individuální");
    if (pKod == QLatin1String("SOLIDARNI_SYSTEM"))
        return QStringLiteral("Solidární systém");
    return QStringLiteral("Kolektivní systém");
}

void VyplnHlavicku(TfrxReport* pReport, IXMLNode* pOhlasovatelOstatni, IXMLNode* pZaSpravnost, bool pBezKoduPrazdny)
{
    TfrxVariables& v = pReport->Variables();
    // The fulfilment code is the text of the child node and not an attribute; it is mapped through
    // TypHlaseni.
    v.Set(QStringLiteral("p1_TypHlaseni"),
          H::QuotedStr(TypHlaseni(H::p_Text(H::p_Dite(pOhlasovatelOstatni, QStringLiteral("zpusobPlneniPovinnostiVyberVycet"))),
                                    pBezKoduPrazdny)));
    // The first name and the surname are joined with one space into a single quoted variable.
    v.Set(QStringLiteral("p1_ZaSpravnost"),
          H::QuotedStr(QStringLiteral("%1 %2").arg(H::p_Hodnota(pZaSpravnost, QStringLiteral("jmeno")),
                                                H::p_Hodnota(pZaSpravnost, QStringLiteral("prijmeni")))));
}

// Each grid is copied with the year's decimals, so the shared static grids stay unchanged. Callers
// must pass at least three non-null datasets, one per group, in group order.
static void VyplnSkupiny(TfrxReport* pReport, IXMLNode* pKoren, quint32 pRok, const std::vector<TfrxDBDataset*>& pDatasety,
                         const TParametry& pParametry)
{
    const TMrizka tabulka3 = MrizkaTabulky3().SDesetinami(pParametry.Desetiny);
    const TMrizka tabulka4 = MrizkaTabulky4().SDesetinami(pParametry.Desetiny);
    const TMrizka tabulka6 = MrizkaTabulky6().SDesetinami(pParametry.Desetiny, pParametry.VychoziTabulky6);
    IXMLNode* koren = pKoren;
    IXMLNode* sekce2 = H::p_ChildElement(koren, QStringLiteral("sekce2"));
    TfrxVariables& v = pReport->Variables();
    // The years before the reported one print as numbers; a file without a year prints none.
    if (pRok >= 2) {
        v.Set(QStringLiteral("p1_RokPred"), QString::number(pRok - 1));
        v.Set(QStringLiteral("p1_RokPredPred"), QString::number(pRok - 2));
    }
    for (int n = 1; n <= 3; ++n) {
        // An unselected group is skipped entirely, so its three pages keep their earlier
        // visibility; SkryjSkupiny hides them beforehand.
        if (!H::p_Ano(sekce2, QStringLiteral("vyber%1").arg(n)))
            continue;
        // Each group's pages are the start page plus two: n = 2 gives page 6 for table 4, page 7
        // for table 5 and page 8 for table 6.
        const int strana = PrvniStranaSkupiny + 3 * (n - 1);
        IXMLNode* skupina = H::p_ChildElement(koren, QStringLiteral("skupina%1").arg(n));
        H::p_NastavStranu(pReport, strana, true);
        if (n == 1)
            tabulka3.VyplnPromenne(pReport, koren);
        // The achieved level is always set for group 1, and for groups 2 and 3 only when the
        // year's UrovenVsechSkupin is set.
        if (n == 1 || pParametry.UrovenVsechSkupin)
            v.Set(QStringLiteral("Sk%1Tab4DosazenaUroven").arg(n),
                  H::p_VratCisloText(H::p_ChildElement(skupina, QStringLiteral("sekce4")),
                                     QStringLiteral("dosazenaUrovenZpetOdberu"), true, QString(), true, pParametry.Desetiny));
        tabulka4.VyplnPromenneRadku(pReport, size_t(n - 1), koren);
        H::p_NastavStranu(pReport, strana + 1, true);
        VyplnTabulku5(H::p_ChildElement(skupina, QStringLiteral("sekce5")), pDatasety[size_t(n - 1)], pDatasety, pParametry);
        // This page count is only an estimate from the dataset's rows. SpocitejListyTabulek later
        // overwrites it when the template carries the counting objects.
        v.Set(QStringLiteral("tab5sk%1_totalpages").arg(n),
              H::QuotedStr(QString::number(H::p_SpocitejPocetStranekDatasetu(pDatasety[size_t(n - 1)], 5.9f, 0.9f))));
        H::p_NastavStranu(pReport, strana + 2, true);
        tabulka6.VyplnPromenneRadku(pReport, size_t(n - 1), koren);
    }
}

void SpocitejListyTabulek(TfrxReport* pReport)
{
    static const std::pair<const char*, const char*> pocty[] = {{"memListuTab5Sk1", "tab5sk1_totalpages"},
                                                                {"memListuTab5Sk2", "tab5sk2_totalpages"},
                                                                {"memListuTab5Sk3", "tab5sk3_totalpages"},
                                                                {"memListuTab7", "tab7_totalpages"}};
    // The presence of the table-7 object alone decides whether counting runs at all. Without it,
    // every estimate is kept, including those of table 5.
    if (!pReport || !pReport->FindObjectIfAny(QLatin1String(pocty[3].first)))
        return;
    pReport->PrepareReport(true);
    // The report is prepared once, and all four counts come from this single set of prepared
    // pages.
    const std::vector<TPreparedPage>& listy = pReport->PreparedPages().pages;
    for (const auto& [objekt, promenna] : pocty) {
        const QLatin1String nazev(objekt);
        // Finds the first prepared page that holds an item with the object's name, ignoring case.
        // An object that is never printed keeps its estimate.
        const auto prvni = std::find_if(listy.begin(), listy.end(), [&](const TPreparedPage& list) {
            return std::any_of(list.items.begin(), list.items.end(), [&](const TPreparedItem& polozka) {
                return polozka.name.compare(nazev, Qt::CaseInsensitive) == 0;
            });
        });
        if (prvni == listy.end())
            continue;
        // Counts every prepared page with the same name as that page. If the page holding
        // "memListuTab5Sk2" is named "Page7" and three prepared pages share that name, the
        // variable becomes 3.
        const auto listu = std::count_if(listy.begin(), listy.end(),
                                         [&](const TPreparedPage& list) { return list.name == prvni->name; });
        pReport->Variables().Set(QLatin1String(promenna), H::QuotedStr(QString::number(listu)));
    }
}

void VyplnSekce(TfrxReport* pReport, IXMLNode* pKoren, quint32 pRok, const std::vector<TfrxDBDataset*>& pDatasety,
                const TParametry& pParametry)
{
    // Table 2 is read below "sekce2" and is filled whatever the datasets are.
    MrizkaTabulky2().SDesetinami(pParametry.Desetiny).VyplnPromenne(pReport, H::p_ChildElement(pKoren, QStringLiteral("sekce2")));
    // Group pages are filled only when all three table-5 components exist, because VyplnSkupiny
    // indexes them without checking.
    if (pDatasety[0] && pDatasety[1] && pDatasety[2])
        VyplnSkupiny(pReport, pKoren, pRok, pDatasety, pParametry);
    if (pDatasety[3]) {
        VyplnSekci7(H::p_ChildElement(pKoren, QStringLiteral("sekce7")), pDatasety[3], pDatasety);
        pReport->Variables().Set(QStringLiteral("tab7_totalpages"),
                                 H::QuotedStr(QString::number(H::p_SpocitejPocetStranekDatasetu(pDatasety[3], 4.5f, 0.9f))));
    }
    VyplnSekci8(pReport, H::p_ChildElement(pKoren, QStringLiteral("sekce8")));
    // Counting runs last, so the report is prepared only after every variable and table above is
    // filled.
    SpocitejListyTabulek(pReport);
}

void SkryjSkupiny(TfrxReport* pReport)
{
    // Hides the nine group pages, 3 to 11, three per group.
    for (int strana = PrvniStranaSkupiny; strana < PrvniStranaSkupiny + 9; ++strana)
        H::p_NastavStranu(pReport, strana, false);
}

} // namespace OdprzBatHlaseni
