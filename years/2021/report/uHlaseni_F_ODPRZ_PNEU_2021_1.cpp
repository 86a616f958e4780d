// The 2021 tyre take-back report.
//
// As in the other take-back reports, values are read by name without creating elements, so
// a partner without a municipality code or a file without table 2 prints what it has.
#include "years/2021/report/uHlaseni_F_ODPRZ_PNEU_2021_1.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"
#include "years/2021/bindings/F_ODPRZ_PNEU_2021_1.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

using namespace F_ODPRZ_PNEU_2021_1;
using PartneriHlaseni::NahradPrvni;
using PartneriHlaseni::NahradVse;

namespace {

// The text of a direct child named exactly pNazev; empty when there is none.
QString TextPotomka(IXMLNode* pUzel, const char* pNazev)
{
    return THlaseni2021::p_Text(THlaseni2021::p_Dite(pUzel, QString::fromLatin1(pNazev)));
}

} // namespace

// Keeps the operator's and establishment's nodes and the notes text; p_VyplnSekci1 later reads
// FProvozovna for the registration numbers and FPoznamky for p1_Poznamky.
void TSekce1_ODPRZ_PNEU_2021::p_NactiFormular(IXMLSekce1Typ* pSekce)
{
    FOhlasovatelOstatni = pSekce->Get_OhlasovatelOstatni();
    FProvozovna = pSekce->Get_Provozovna();
    FPoznamky = THlaseni::p_VratHodnotuProReport(pSekce, QStringLiteral("poznamky"), false);
}

// Built once, on the first call, by the immediately invoked lambda, and shared by every later
// report; C++ makes this function-local static initialisation happen exactly once even with
// concurrent callers.
const TMrizka& THlaseni_F_ODPRZ_PNEU_2021::MrizkaTabulky1()
{
    static const TMrizka mrizka = [] {
        const QString odber = QStringLiteral("celkoveMnozstviZpetneOdebranychPneumatik/");
        const QString nakl = QStringLiteral("zpusobNakladaniSeZpetneOdebranymiPneumatikami/");
        // Each pair maps a column name to its element path inside tabulka1; the two prefixes group
        // the take-back amounts and the handling methods, e.g. "OdberObec" reads
        // "celkoveMnozstviZpetneOdebranychPneumatik/obec". The array order is the order of columns
        // handed to TMrizka.
        const std::pair<const char*, QString> sloupce[] = {
            {"UvedenoTrh", QStringLiteral("mnozstviPneumatikUvedenychNaTrhVTunach")},
            {"OdberObec", odber + QStringLiteral("obec")},
            {"OdberPrumysl", odber + QStringLiteral("prumysl")},
            {"OdberObchod", odber + QStringLiteral("obchod")},
            {"OdberCelkem", odber + QStringLiteral("celkem")},
            {"OdberUroven", odber + QStringLiteral("urovenZpetnehoOdberu")},
            {"NakladaniSklad", QStringLiteral("prevodZeSkladuK31ProsinciPredchozihoRoku")},
            {"NakladaniOpetovnePouziti", nakl + QStringLiteral("opetovnePouziti")},
            {"NakladaniMaterialoveVyuziti", nakl + QStringLiteral("materialoveVyuziti")},
            {"NakladaniEnergetickeVyuziti", nakl + QStringLiteral("energetickeVyuziti")},
            {"NakladaniSpalovani", nakl + QStringLiteral("odstraneniSpalovanim")},
            {"NakladaniJine", nakl + QStringLiteral("jinyZpusobNakladani")},
            {"NakladaniZustatek", nakl + QStringLiteral("zustatekNaSkladuK31ProsinciVykazovanehoRoku")},
        };
        std::vector<TMrizkaSloupec> s;
        for (const auto& sloupec : sloupce)
            s.push_back({QString::fromLatin1(sloupec.first), sloupec.second});
        // The grid gets a single row whose two keys are both empty, and the columns built above.
        return TMrizka(QStringLiteral("Tab1%1%2"), {{QString(), QString()}}, std::move(s));
    }();
    return mrizka;
}

// Order matters: variables are cleared and the table-2 dataset prepared before anything is filled,
// and section 1 is filled before the root check because it comes from the loaded Sekce1 object
// rather than from FKoren.
void THlaseni_F_ODPRZ_PNEU_2021::p_VyplnReport(TfrxReport* pReport)
{
    if (!pReport)
        return;
    p_VymazPromenneReportu(pReport);
    p_InicializujDatasety({FTab2DataSet}, nullptr);
    p_VyplnSekci1(pReport);
    if (!FKoren)
        return;
    // Tables 1 and 2 both sit under one "tabulka1a2" element of section 2, so the path is resolved
    // once and each table is taken as its child.
    IXMLNode* tabulky = p_Cesta(FKoren, QStringLiteral("sekce2/tabulka1a2"));
    MrizkaTabulky1().VyplnPromenne(pReport, p_ChildElement(tabulky, QStringLiteral("tabulka1")));
    // Table 2 is built only when the report has a dataset for it; without one the rest of the
    // report is still filled.
    if (FTab2DataSet)
        p_VyplnTabulku2(p_ChildElement(tabulky, QStringLiteral("tabulka2")), FTab2DataSet);
    p_VyplnSekci3(pReport, p_ChildElement(FKoren, QStringLiteral("sekce3")));
}

// The base class fills the fields shared by the take-back reports; this adds the notes and the two
// registration numbers that sit under provozovna/evidencniCislo.
void THlaseni_F_ODPRZ_PNEU_2021::p_VyplnSekci1(TfrxReport* pReport)
{
    if (!pReport)
        return;
    THlaseni2021_ODPRZ::p_VyplnSekci1(pReport);
    TSekce1_ODPRZ_PNEU_2021* s = Sekce1();
    if (!s)
        return;
    TfrxVariables& v = pReport->Variables();
    v.Set(QStringLiteral("p1_Poznamky"), StripString(s->FPoznamky, true));
    IXMLNode* cislo = p_ChildElement(s->FProvozovna, QStringLiteral("evidencniCislo"));
    v.Set(QStringLiteral("p1_EvidCisloOsoby"), QuotedStr(p_Hodnota(cislo, QStringLiteral("evidencniCisloPovinneOsoby"))));
    v.Set(QStringLiteral("p1_EvidCisloProvozovatele"),
          QuotedStr(p_Hodnota(cislo, QStringLiteral("evidencniCisloProvozovatele"))));
}

// Builds a three-line block: "IČO, establishment, name", then "street, number", then "municipality
// code, municipality name, postcode", joined with CRLF. Empty parts of the first line are skipped
// by the join. The later lines always get their commas, so a missing middle value leaves ", ,",
// e.g. "500, , 11000".
QString THlaseni_F_ODPRZ_PNEU_2021::p_VratTextSubjektu(IXMLNode* pSubjekt)
{
    const QString konec = QStringLiteral("\r\n");
    // A company without an establishment number is still named by its IČO and name.
    QStringList prvni;
    for (const QString& cast : {p_Hodnota(pSubjekt, QStringLiteral("ic")), PartneriHlaseni::IdentifikaceProvozovny(pSubjekt),
                                p_Hodnota(pSubjekt, QStringLiteral("nazev"))})
        if (!cast.isEmpty())
            prvni << cast;
    QString vysledek = prvni.join(QStringLiteral(", "));
    const QString ulice = TextPotomka(pSubjekt, "ulice");
    const QString cislo = SlozCisloPopisne(TextPotomka(pSubjekt, "cisloPopisne"), TextPotomka(pSubjekt, "cisloOrientacni"));
    // The multi-argument arg() substitutes %1 to %4 in a single pass, so a value that itself
    // contains "%1" is not substituted again.
    vysledek = QStringLiteral("%1%2%3, %4").arg(vysledek, konec, ulice, cislo);
    // The municipality code is a number: printed in decimal, and left out when the file has none.
    vysledek = QStringLiteral("%1%2%3, %4, %5")
                   .arg(vysledek, konec, THlaseni2021::p_CeleCisloText(pSubjekt, QStringLiteral("iczuj")),
                        p_Hodnota(pSubjekt, QStringLiteral("obecNazev")), TextPotomka(pSubjekt, "psc"));
    // The ",," pass runs first and the ", ," pass second; this turns "500, , 11000" into "500,
    // 11000". A comma at the start or end of a line, for example from a missing street, is not
    // removed.
    vysledek = NahradVse(vysledek, QStringLiteral(",,"), QStringLiteral(","));
    return NahradVse(vysledek, QStringLiteral(", ,"), QStringLiteral(", "));
}

// Builds an in-memory table with one row per tabulka2Seq item, in document order, and hands it to
// p_PripojTabulku for the report's dataset. The handling code and amount are stored as text, and
// PARTNER holds a Czech subject's address block or a foreign partner's country.
void THlaseni_F_ODPRZ_PNEU_2021::p_VyplnTabulku2(IXMLNode* pTabulka2, TfrxDBDataset* pDataSet)
{
    auto* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("ZPUSOBNAKL"), ftString, 0);
    // The formatted amount is never cut.
    tab2->FieldDefs().Add(QStringLiteral("MNOZSTVI"), ftString, 0);
    tab2->FieldDefs().Add(QStringLiteral("PARTNER"), ftString, 0);
    // The primary unique index on ID is also set as the current index, so rows are ordered by ID.
    tab2->IndexDefs().Add(QStringLiteral("pkID"), QStringLiteral("ID"), TIndexOptions(ixPrimary | ixUnique));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkID"));
    // Rows are numbered 0, 1, 2, … in document order, which keeps every ID distinct as the unique
    // index requires.
    int i = 0;
    for (IXMLNode* polozka : p_Deti(pTabulka2, QStringLiteral("tabulka2Seq"))) {
        tab2->Append();
        tab2->FieldByName(QStringLiteral("ID"))->SetAsInteger(i++);
        tab2->FieldByName(QStringLiteral("ZPUSOBNAKL"))->SetAsString(p_Hodnota(polozka, QStringLiteral("kodZpusobNakladani")));
        tab2->FieldByName(QStringLiteral("MNOZSTVI"))
            ->SetAsString(p_VratMnozstviText(polozka, QStringLiteral("predaneMnozstvi"), false, QString(), true));
        IXMLNode* partner = p_ChildElement(polozka, QStringLiteral("partner"));
        IXMLNode* subjekt = p_ChildElement(partner, QStringLiteral("subjekt"));
        IXMLNode* zahranicni = p_ChildElement(partner, QStringLiteral("zahranicniSubjekt"));
        QString text;
        // The partner is a Czech subject or a foreign one. When neither has content, PARTNER is
        // left unset for that row, while the row itself is still posted.
        bool maPartnera = true;
        if (p_MaObsah(subjekt))
            text = p_VratTextSubjektu(subjekt);
        else if (p_MaObsah(zahranicni))
            text = QStringLiteral("%1 %2").arg(p_Hodnota(zahranicni, QStringLiteral("statKod")),
                                               p_Hodnota(zahranicni, QStringLiteral("statNazev")));
        else
            maPartnera = false;
        if (maPartnera) {
            // The address text gets a second cleanup pass in the opposite order to
            // p_VratTextSubjektu. A foreign partner's "code name" contains commas only if its own
            // values do.
            text = NahradPrvni(text, QStringLiteral(", ,"), QStringLiteral(", "));
            text = NahradPrvni(text, QStringLiteral(",,"), QStringLiteral(","));
            tab2->FieldByName(QStringLiteral("PARTNER"))->SetAsString(text);
        }
        tab2->Post();
    }
    p_PripojTabulku(pDataSet, tab2, {FTab2DataSet});
}

// Reads pReport without checking it, relying on p_VyplnReport, its caller, having already returned
// on a null report.
void THlaseni_F_ODPRZ_PNEU_2021::p_VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce3)
{
    if (!pSekce3)
        return;
    TfrxVariables& v = pReport->Variables();
    // Section 3 has six fixed attachment slots, "priloha1" to "priloha6". Each slot sets two
    // variables, e.g. i = 3 gives Tab3_Priloha3_URL and Tab3_Priloha3_Soubor, whether or not that
    // attachment is in the file.
    for (int i = 1; i <= 6; ++i) {
        IXMLNode* priloha = p_Dite(pSekce3, QStringLiteral("priloha%1").arg(i));
        const QString zaklad = QStringLiteral("Tab3_Priloha%1_").arg(i);
        v.Set(zaklad + QStringLiteral("URL"), QuotedStr(p_Hodnota(priloha, QStringLiteral("url"))));
        v.Set(zaklad + QStringLiteral("Soubor"),
              QuotedStr(p_Hodnota(p_ChildElement(priloha, QStringLiteral("soubor")), QStringLiteral("fileName"))));
    }
    v.Set(QStringLiteral("Tab3_komentar"), QuotedStr(p_Hodnota(pSekce3, QStringLiteral("komentar"))));
    v.Set(QStringLiteral("Tab3_SamostatnaPriloha"),
          QuotedStr(p_Hodnota(p_Cesta(pSekce3, QStringLiteral("samostatnaPrilohaRocniZpravy/soubor")),
                         QStringLiteral("fileName"))));
}
