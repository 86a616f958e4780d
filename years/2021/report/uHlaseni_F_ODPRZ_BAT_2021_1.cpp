// The 2021 battery take-back report.
//
// The group pages follow the selection flags of "sekce2"; a flag the file leaves out selects
// nothing. Partner numbers (post code, municipality code) print as written in decimal and
// are left out when the file has none, instead of stopping the report.
#include "years/2021/report/uHlaseni_F_ODPRZ_BAT_2021_1.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODPRZ_BAT_2021_1.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

using namespace F_ODPRZ_BAT_2021_1;
using PartneriHlaseni::NahradPrvni;

namespace {

// Printed pages: table 4, 5 and 6 of group n are pages 3n, 3n + 1 and 3n + 2 (n from 1).
constexpr int PrvniStranaSkupiny = 3;

// Builds one row per battery group, each pairing a label "Skn" with the path "skupinan/<section>".
// For example, "sekce4" gives ("Sk1", "skupina1/sekce4"), ("Sk2", "skupina2/sekce4") and ("Sk3",
// "skupina3/sekce4"), in that order. Because of this order, row index n - 1 in p_VyplnSkupiny is
// group n.
std::vector<TMrizkaRadek> RadkySkupin(const char* pSekce)
{
    std::vector<TMrizkaRadek> radky;
    // The range 1 to 3 matches the three group elements and the three selection flags vyber1 to
    // vyber3 read in p_VyplnSkupiny.
    for (int n = 1; n <= 3; ++n)
        radky.push_back({QStringLiteral("Sk%1").arg(n), QStringLiteral("skupina%1/%2").arg(n).arg(QLatin1String(pSekce))});
    return radky;
}

} // namespace

void TSekce1_ODPRZ_BAT_2021::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
    FZaSpravnost = pSekce->Get_ZaSpravnost();
}

const TMrizka& THlaseni_F_ODPRZ_BAT_2021::MrizkaTabulky2()
{
    // The single row has an empty label and an empty path, so each column path is read relative to
    // the node passed in. p_VyplnReport passes "sekce2", so for example "skupina1/celkem" resolves
    // to sekce2/skupina1/celkem. As a function-local static, the grid is built once, on the first
    // call.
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

const TMrizka& THlaseni_F_ODPRZ_BAT_2021::MrizkaTabulky3()
{
    // Only group 1 has table 3. Its one row points at skupina1/sekce3 relative to the root, which
    // is why p_VyplnSkupiny passes the root and calls this only for n == 1.
    static const TMrizka mrizka(
        QStringLiteral("Sk1Tab3%1%2"), {{QString(), QStringLiteral("skupina1/sekce3")}},
        TMrizka::Sloupce({{"X1", "obdobiX1"}, {"X2", "obdobiX2"}, {"X3", "obdobiX3"}, {"Celkem", "celkem"}}));
    return mrizka;
}

const TMrizka& THlaseni_F_ODPRZ_BAT_2021::MrizkaTabulky4()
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

const TMrizka& THlaseni_F_ODPRZ_BAT_2021::MrizkaTabulky6()
{
    // Builds three columns for each of the four battery types in the order of typy, twelve in all:
    // amount processed, recycled, and efficiency. For example, t = 2 gives Typ2CelkoveMnozstvi
    // read from "niklKadmiove/zpracovavaneMnozstvi".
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

// Any code other than the two named ones falls through to the collective system, including an
// empty or unknown code. For example, "" gives "Kolektivní systém".
QString THlaseni_F_ODPRZ_BAT_2021::p_TypHlaseni(const QString& pKod)
{
    if (pKod == QLatin1String("INDIVIDUALNI"))
        return QStringLiteral("Individuální");
    if (pKod == QLatin1String("SOLIDARNI_SYSTEM"))
        return QStringLiteral("Solidární systém");
    return QStringLiteral("Kolektivní systém");
}

void THlaseni_F_ODPRZ_BAT_2021::p_PripojTabulku(TfrxDBDataset* pCil, TDataSet* pTabulka)
{
    // Passes the same four datasets that p_VyplnReport initialises as the set the base helper
    // works over.
    THlaseni2021::p_PripojTabulku(pCil, pTabulka, {FTab5Sk1DataSet, FTab5Sk2DataSet, FTab5Sk3DataSet, FTab7DataSet});
}

void THlaseni_F_ODPRZ_BAT_2021::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    // Clearing the variables and initialising the datasets first means a value from an earlier
    // fill cannot survive into this one.
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({FTab5Sk1DataSet, FTab5Sk2DataSet, FTab5Sk3DataSet, FTab7DataSet}, nullptr);
    // Hides all nine group pages, 3 to 11 (three groups times three tables). p_VyplnSkupiny then
    // shows only the pages of the selected groups.
    for (int strana = PrvniStranaSkupiny; strana < PrvniStranaSkupiny + 9; ++strana)
        p_NastavStranu(pReport, strana, false);
    // Section 1 is filled even without a root. Everything after the root check needs FKoren, so a
    // file without a root prints only the header.
    p_VyplnSekci1(pReport);
    if (!FKoren)
        return;
    IXMLNode* koren = FKoren;
    MrizkaTabulky2().VyplnPromenne(pReport, p_ChildElement(koren, QStringLiteral("sekce2")));
    // The group tables are built only when all three table-5 datasets exist, since p_VyplnSkupiny
    // indexes all three by group.
    if (FTab5Sk1DataSet && FTab5Sk2DataSet && FTab5Sk3DataSet)
        p_VyplnSkupiny(pReport, FTab5Sk1DataSet, FTab5Sk2DataSet, FTab5Sk3DataSet);
    if (FTab7DataSet) {
        p_VyplnSekci7(p_ChildElement(koren, QStringLiteral("sekce7")), FTab7DataSet);
        // The page count of table 7 is computed after its rows have been filled, and is stored as
        // a quoted string.
        pReport->Variables().Set(QStringLiteral("tab7_totalpages"),
                                 QuotedStr(QString::number(p_SpocitejPocetStranekDatasetu(FTab7DataSet, 4.5f, 0.9f))));
    }
    p_VyplnSekci8(pReport, p_ChildElement(koren, QStringLiteral("sekce8")));
}

void THlaseni_F_ODPRZ_BAT_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    // The shared take-back header is written first; the type of reporting and the person
    // responsible are added on top of it.
    THlaseni2021_ODPRZ::p_VyplnSekci1(pReport);
    TSekce1_ODPRZ_BAT_2021* s = Sekce1();
    if (!s)
        return;
    TfrxVariables& v = pReport->Variables();
    // A missing FOhlasovatelOstatni hands nullptr to p_Text, and any result other than the two
    // known codes prints as the collective system.
    v.Set(QStringLiteral("p1_TypHlaseni"),
          QuotedStr(p_TypHlaseni(p_Text(s->FOhlasovatelOstatni ? p_Dite(s->FOhlasovatelOstatni, 
                                                                      QStringLiteral("zpusobPlneniPovinnostiVyberVycet"))
                                                                : nullptr))));
    // Joins the first name and surname with one space. For example, jmeno "A" and prijmeni "B"
    // give "A B".
    v.Set(QStringLiteral("p1_ZaSpravnost"),
          QuotedStr(QStringLiteral("%1 %2").arg(p_Hodnota(s->FZaSpravnost, QStringLiteral("jmeno")),
                                                p_Hodnota(s->FZaSpravnost, QStringLiteral("prijmeni")))));
}

void THlaseni_F_ODPRZ_BAT_2021::p_VyplnSkupiny(TfrxReport* pReport, TfrxDBDataset* pSk1, TfrxDBDataset* pSk2,
                                               TfrxDBDataset* pSk3)
{
    IXMLNode* koren = FKoren;
    IXMLNode* sekce2 = p_ChildElement(koren, QStringLiteral("sekce2"));
    TfrxVariables& v = pReport->Variables();
    // The years before the reported one print as numbers; a file without a year prints none.
    const quint32 rok = Sekce1() ? Sekce1()->FRok : 0;
    // The test rok >= 2 keeps the unsigned rok - 2 from wrapping around, so a year of 0 or 1 sets
    // neither variable. For example, 2021 sets 2020 and 2019.
    if (rok >= 2) {
        v.Set(QStringLiteral("p1_RokPred"), QString::number(rok - 1));
        v.Set(QStringLiteral("p1_RokPredPred"), QString::number(rok - 2));
    }
    TfrxDBDataset* const sady[] = {pSk1, pSk2, pSk3};
    for (int n = 1; n <= 3; ++n) {
        // A group whose flag is missing or not set is skipped, so its three pages stay hidden.
        if (!p_Ano(sekce2, QStringLiteral("vyber%1").arg(n)))
            continue;
        // Group n starts at page 3n, so its pages are 3, 6 or 9 for table 4, and the next two
        // pages for tables 5 and 6.
        const int strana = PrvniStranaSkupiny + 3 * (n - 1);
        IXMLNode* skupina = p_ChildElement(koren, QStringLiteral("skupina%1").arg(n));
        p_NastavStranu(pReport, strana, true);
        // Table 3 and the achieved take-back level exist only for group 1.
        if (n == 1) {
            MrizkaTabulky3().VyplnPromenne(pReport, koren);
            v.Set(QStringLiteral("Sk1Tab4DosazenaUroven"),
                  p_VratMnozstviText(p_ChildElement(skupina, QStringLiteral("sekce4")),
                                     QStringLiteral("dosazenaUrovenZpetOdberu"), true, QString(), true));
        }
        // Row n - 1 of the table-4 grid is group n. For example, n = 2 reads skupina2/sekce4 under
        // the root.
        MrizkaTabulky4().VyplnPromenneRadku(pReport, size_t(n - 1), koren);
        p_NastavStranu(pReport, strana + 1, true);
        p_VyplnTabulku5(p_ChildElement(skupina, QStringLiteral("sekce5")), sady[n - 1]);
        // Each group gets its own page-count variable. For example, n = 3 sets tab5sk3_totalpages
        // from the third dataset.
        v.Set(QStringLiteral("tab5sk%1_totalpages").arg(n),
              QuotedStr(QString::number(p_SpocitejPocetStranekDatasetu(sady[n - 1], 5.9f, 0.9f))));
        p_NastavStranu(pReport, strana + 2, true);
        MrizkaTabulky6().VyplnPromenneRadku(pReport, size_t(n - 1), koren);
    }
}

void THlaseni_F_ODPRZ_BAT_2021::p_VyplnTabulku5(IXMLNode* pSekce5, TfrxDBDataset* pDataSet)
{
    // Builds an in-memory table with one row per "zaznam". The ID field is unique and
    // primary-indexed, and IDs count 0, 1, 2 in file order, so the index keeps the file's order.
    auto* tab5 = new TClientDataSet();
    tab5->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    tab5->FieldDefs().Add(QStringLiteral("ZPUSOBNAKL"), ftString, 0);
    // The formatted amount is never cut.
    tab5->FieldDefs().Add(QStringLiteral("MNOZSTVI"), ftString, 0);
    tab5->FieldDefs().Add(QStringLiteral("PARTNER"), ftString, 0);
    tab5->IndexDefs().Add(QStringLiteral("pkID"), QStringLiteral("ID"), TIndexOptions(ixPrimary | ixUnique));
    tab5->CreateDataSet();
    tab5->SetIndexName(QStringLiteral("pkID"));
    int i = 0;
    // A missing or empty section 5 yields a table with no rows.
    for (IXMLNode* zaznam : p_Deti(pSekce5, QStringLiteral("zaznam"))) {
        tab5->Append();
        tab5->FieldByName(QStringLiteral("ID"))->SetAsInteger(i++);
        tab5->FieldByName(QStringLiteral("ZPUSOBNAKL"))->SetAsString(p_Hodnota(zaznam, QStringLiteral("zpusobNakladaniKod")));
        tab5->FieldByName(QStringLiteral("MNOZSTVI"))
            ->SetAsString(p_VratMnozstviText(zaznam, QStringLiteral("predaneMnozstvi"), false, QString(), true));
        // The PARTNER field is left unset when the partner description comes out empty, for
        // example when the record has no "partner" element.
        const QString text = PartneriHlaseni::Popis(p_Dite(zaznam, QStringLiteral("partner")), PartneriHlaseni::PopisBaterii());
        if (!text.isEmpty())
            tab5->FieldByName(QStringLiteral("PARTNER"))->SetAsString(text);
        tab5->Post();
    }
    p_PripojTabulku(pDataSet, tab5);
}

void THlaseni_F_ODPRZ_BAT_2021::p_VyplnSekci7(IXMLNode* pSekce7, TfrxDBDataset* pDataSet)
{
    auto* tab7 = new TClientDataSet();
    tab7->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    tab7->FieldDefs().Add(QStringLiteral("CISLO"), ftInteger);
    tab7->FieldDefs().Add(QStringLiteral("VYROBCE"), ftString, 0);
    tab7->FieldDefs().Add(QStringLiteral("ICO"), ftString, 0);
    tab7->IndexDefs().Add(QStringLiteral("pkID"), QStringLiteral("ID"), TIndexOptions(ixPrimary | ixUnique));
    tab7->CreateDataSet();
    tab7->SetIndexName(QStringLiteral("pkID"));
    int i = 0;
    for (IXMLNode* zaznam : p_Deti(pSekce7, QStringLiteral("zaznam"))) {
        tab7->Append();
        tab7->FieldByName(QStringLiteral("ID"))->SetAsInteger(i++);
        bool cislo = false;
        // CISLO is set only when the text parses as an int. For example, "12" gives 12, while an
        // empty or non-integer text leaves the field unset.
        const int hodnota = p_CeleCisloText(zaznam, QStringLiteral("cislo")).toInt(&cislo);
        if (cislo)
            tab7->FieldByName(QStringLiteral("CISLO"))->SetAsInteger(hodnota);
        tab7->FieldByName(QStringLiteral("VYROBCE"))->SetAsString(p_Hodnota(zaznam, QStringLiteral("vyrobce")));
        // The ICO value is stored after p_NormalizujIco, not as written in the file.
        tab7->FieldByName(QStringLiteral("ICO"))->SetAsString(p_NormalizujIco(p_Hodnota(zaznam, QStringLiteral("ico"))));
        tab7->Post();
    }
    p_PripojTabulku(pDataSet, tab7);
}

void THlaseni_F_ODPRZ_BAT_2021::p_VyplnSekci8(TfrxReport* pReport, IXMLNode* pSekce8)
{
    // Without section 8, no variable is written here, so the values cleared in p_VyplnReport stay
    // as they are.
    if (!pSekce8)
        return;
    TfrxVariables& v = pReport->Variables();
    // Writes variables for the eight attachments priloha1 to priloha8. For example, i = 3 writes
    // Tab8_Priloha3_url and Tab8_Priloha3_soubor.
    for (int i = 1; i <= 8; ++i) {
        IXMLNode* priloha = p_Dite(pSekce8, QStringLiteral("priloha%1").arg(i));
        const QString zaklad = QStringLiteral("Tab8_Priloha%1_").arg(i);
        v.Set(zaklad + QStringLiteral("url"), QuotedStr(p_Hodnota(priloha, QStringLiteral("url"))));
        v.Set(zaklad + QStringLiteral("soubor"),
              QuotedStr(p_Hodnota(p_ChildElement(priloha, QStringLiteral("soubor")), QStringLiteral("fileName"))));
    }
    v.Set(QStringLiteral("Tab8_Poznamky"), QuotedStr(p_Hodnota(pSekce8, QStringLiteral("poznamky"))));
    v.Set(QStringLiteral("Tab8_SamostatnaPriloha"),
          QuotedStr(p_Hodnota(p_Cesta(pSekce8, QStringLiteral("samostatnaPrilohaRocniZpravy/soubor")),
                         QStringLiteral("fileName"))));
    // Every further file the table lists, not only the first.
    QStringList soubory;
    // Each "soubor" child adds its file name, and the names are joined with ", ". For example, two
    // files give "a.pdf, b.pdf"; no files give an empty string.
    for (IXMLNode* soubor : p_Deti(pSekce8, QStringLiteral("soubor")))
        soubory << p_Hodnota(soubor, QStringLiteral("fileName"));
    v.Set(QStringLiteral("Tab8_Soubor"), QuotedStr(soubory.join(QStringLiteral(", "))));
}
