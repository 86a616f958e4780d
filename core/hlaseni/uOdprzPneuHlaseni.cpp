// The tyre take-back report of every year (uOdprzPneuHlaseni.h).
//
// As in the other take-back reports, values are read by name without creating elements, so
// a partner without a municipality code or a file without table 2 prints what it has.
#include "core/hlaseni/uOdprzPneuHlaseni.h"

#include "core/hlaseni/uHlaseniRoku.h"
#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

using PartneriHlaseni::NahradPrvni;
using PartneriHlaseni::NahradVse;

namespace OdprzPneuHlaseni {

namespace {

using H = THlaseniRoku;

// The text of a direct child named exactly pNazev; empty when there is none.
QString TextPotomka(IXMLNode* pUzel, const char* pNazev)
{
    // The lookup matches the child's name exactly and takes its text, so an element that is
    // present but empty gives the same empty result as a missing one.
    return H::p_Text(H::p_Dite(pUzel, QString::fromLatin1(pNazev)));
}

// Builds table 2 as a new client dataset, with one row per "tabulka2Seq" item in file order, and
// hands it to the report component pDataSet; the columns are the handling code, the formatted
// amount and the partner text.
void VyplnTabulku2(IXMLNode* pTabulka2, TfrxDBDataset* pDataSet, const TParametry& pParametry)
{
    // A year that supplies no partner formatter in its parameters gets VratTextSubjektu.
    QString (*textSubjektu)(IXMLNode*) = pParametry.TextSubjektu ? pParametry.TextSubjektu : VratTextSubjektu;
    auto* tab2 = new TClientDataSet();
    tab2->FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    tab2->FieldDefs().Add(QStringLiteral("ZPUSOBNAKL"), ftString, 0);
    // The formatted amount is never cut.
    tab2->FieldDefs().Add(QStringLiteral("MNOZSTVI"), ftString, 0);
    tab2->FieldDefs().Add(QStringLiteral("PARTNER"), ftString, 0);
    // The primary unique index on ID keeps the rows in file order, because ID comes from the
    // running counter below and can never repeat.
    tab2->IndexDefs().Add(QStringLiteral("pkID"), QStringLiteral("ID"), TIndexOptions(ixPrimary | ixUnique));
    tab2->CreateDataSet();
    tab2->SetIndexName(QStringLiteral("pkID"));
    // Counts rows from 0, so three items get IDs 0, 1 and 2.
    int i = 0;
    for (IXMLNode* polozka : H::p_Deti(pTabulka2, QStringLiteral("tabulka2Seq"))) {
        tab2->Append();
        tab2->FieldByName(QStringLiteral("ID"))->SetAsInteger(i++);
        tab2->FieldByName(QStringLiteral("ZPUSOBNAKL"))->SetAsString(H::p_Hodnota(polozka, QStringLiteral("kodZpusobNakladani")));
        tab2->FieldByName(QStringLiteral("MNOZSTVI"))
            ->SetAsString(H::p_VratCisloText(polozka, QStringLiteral("predaneMnozstvi"), false, QString(), true,
                                             pParametry.Desetiny));
        // The partner element may hold a Czech company ("subjekt") or a foreign one
        // ("zahranicniSubjekt"); the checks below decide which one is printed.
        IXMLNode* partner = H::p_ChildElement(polozka, QStringLiteral("partner"));
        IXMLNode* subjekt = H::p_ChildElement(partner, QStringLiteral("subjekt"));
        IXMLNode* zahranicni = H::p_ChildElement(partner, QStringLiteral("zahranicniSubjekt"));
        QString text;
        bool maPartnera = true;
        // A company with content wins even when a foreign partner is also filled in.
        if (H::p_MaObsah(subjekt))
            text = textSubjektu(subjekt);
        else if (H::p_MaObsah(zahranicni))
            text = QStringLiteral("%1 %2").arg(H::p_Hodnota(zahranicni, QStringLiteral("statKod")),
                                               H::p_Hodnota(zahranicni, QStringLiteral("statNazev")));
        else
            maPartnera = false;
        // Empty parts of the partner text leave doubled separators; for example "1, , X" becomes
        // "1, X". The ", ," pair is handled before ",,".
        if (maPartnera) {
            text = NahradPrvni(text, QStringLiteral(", ,"), QStringLiteral(", "));
            text = NahradPrvni(text, QStringLiteral(",,"), QStringLiteral(","));
            tab2->FieldByName(QStringLiteral("PARTNER"))->SetAsString(text);
        }
        tab2->Post();
    }
    // Attaches the filled dataset to the report component; pDataSet is also the only entry in the
    // list of components passed with it.
    H::p_PripojTabulku(pDataSet, tab2, {pDataSet});
}

// Fills the variables of page 3, which hold six attachments, a comment and a separate annex to the
// annual report; when the file has no section 3, none of these variables is set.
void VyplnSekci3(TfrxReport* pReport, IXMLNode* pSekce3)
{
    if (!pSekce3)
        return;
    TfrxVariables& v = pReport->Variables();
    // The form has exactly six attachment slots, "priloha1" to "priloha6", and each slot gives the
    // variables Tab3_Priloha<i>_URL and Tab3_Priloha<i>_Soubor.
    for (int i = 1; i <= 6; ++i) {
        IXMLNode* priloha = H::p_Dite(pSekce3, QStringLiteral("priloha%1").arg(i));
        const QString zaklad = QStringLiteral("Tab3_Priloha%1_").arg(i);
        // Values are quoted before they are set, so the report receives them as string literals.
        v.Set(zaklad + QStringLiteral("URL"), H::QuotedStr(H::p_Hodnota(priloha, QStringLiteral("url"))));
        v.Set(zaklad + QStringLiteral("Soubor"),
              H::QuotedStr(H::p_Hodnota(H::p_ChildElement(priloha, QStringLiteral("soubor")), QStringLiteral("fileName"))));
    }
    // The comment and the annex's file name are read from "sekce3" itself; the annex file name
    // sits at the path "samostatnaPrilohaRocniZpravy/soubor".
    v.Set(QStringLiteral("Tab3_komentar"), H::QuotedStr(H::p_Hodnota(pSekce3, QStringLiteral("komentar"))));
    v.Set(QStringLiteral("Tab3_SamostatnaPriloha"),
          H::QuotedStr(H::p_Hodnota(H::p_Cesta(pSekce3, QStringLiteral("samostatnaPrilohaRocniZpravy/soubor")),
                         QStringLiteral("fileName"))));
}
} // namespace

// The grid is built only once, by the lambda on first use, and is shared by every year; its name
// pattern "Tab1%1%2" with a single unnamed row makes each variable "Tab1" plus the column name.
// For example, column "OdberObec" reads "celkoveMnozstviZpetneOdebranychPneumatik/obec" below
// "tabulka1".
const TMrizka& MrizkaTabulky1()
{
    static const TMrizka mrizka = [] {
        const QString odber = QStringLiteral("celkoveMnozstviZpetneOdebranychPneumatik/");
        const QString nakl = QStringLiteral("zpusobNakladaniSeZpetneOdebranymiPneumatikami/");
        // Each pair gives the variable suffix and its slash-separated path below table 1; the
        // stock carried over is read directly from "tabulka1".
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
        // The single row has an empty name and an empty path, so the columns' paths start right at
        // the node passed in.
        return TMrizka(QStringLiteral("Tab1%1%2"), {{QString(), QString()}}, std::move(s));
    }();
    return mrizka;
}

// Sets the notes and the two register numbers of page 1; both numbers are read from the
// establishment's "evidencniCislo" element.
void VyplnHlavicku(TfrxReport* pReport, const QString& pPoznamky, IXMLNode* pProvozovna)
{
    TfrxVariables& v = pReport->Variables();
    v.Set(QStringLiteral("p1_Poznamky"), H::StripString(pPoznamky, true));
    IXMLNode* cislo = H::p_ChildElement(pProvozovna, QStringLiteral("evidencniCislo"));
    v.Set(QStringLiteral("p1_EvidCisloOsoby"), H::QuotedStr(H::p_Hodnota(cislo, QStringLiteral("evidencniCisloPovinneOsoby"))));
    v.Set(QStringLiteral("p1_EvidCisloProvozovatele"),
          H::QuotedStr(H::p_Hodnota(cislo, QStringLiteral("evidencniCisloProvozovatele"))));
}

// Builds three lines separated by CR LF. Line one joins only its non-empty parts, so "111" and
// "ABC" with no establishment give "111, ABC" instead of "111, , ABC".
QString VratTextSubjektu(IXMLNode* pSubjekt)
{
    const QString konec = QStringLiteral("\r\n");
    // A company without an establishment number is still named by its IČO and name.
    QStringList prvni;
    for (const QString& cast : {H::p_Hodnota(pSubjekt, QStringLiteral("ic")), PartneriHlaseni::IdentifikaceProvozovny(pSubjekt),
                                H::p_Hodnota(pSubjekt, QStringLiteral("nazev"))})
        if (!cast.isEmpty())
            prvni << cast;
    QString vysledek = prvni.join(QStringLiteral(", "));
    const QString ulice = TextPotomka(pSubjekt, "ulice");
    // The conscription and orientation numbers are combined into one house number by
    // SlozCisloPopisne.
    const QString cislo = H::SlozCisloPopisne(TextPotomka(pSubjekt, "cisloPopisne"), TextPotomka(pSubjekt, "cisloOrientacni"));
    vysledek = QStringLiteral("%1%2%3, %4").arg(vysledek, konec, ulice, cislo);
    // The municipality code is a number: printed in decimal, and left out when the file has none.
    vysledek = QStringLiteral("%1%2%3, %4, %5")
                   .arg(vysledek, konec, H::p_CeleCisloText(pSubjekt, QStringLiteral("iczuj")),
                        H::p_Hodnota(pSubjekt, QStringLiteral("obecNazev")), TextPotomka(pSubjekt, "psc"));
    // Collapses ",," before ", ,", and repeats each replacement until none is left.
    vysledek = NahradVse(vysledek, QStringLiteral(",,"), QStringLiteral(","));
    return NahradVse(vysledek, QStringLiteral(", ,"), QStringLiteral(", "));
}

// Builds the same three lines, but nothing is joined or collapsed; every separator is written,
// even around empty values.
QString VratTextSubjektuSPomlckami(IXMLNode* pSubjekt)
{
    const QString konec = QStringLiteral("\r\n");
    auto neboPomlcka = [pSubjekt](const char* pNazev) {
        // Only an absent child gets " - ". A child that is present but empty prints as empty text.
        return H::p_Dite(pSubjekt, QString::fromLatin1(pNazev)) ? TextPotomka(pSubjekt, pNazev) : QStringLiteral(" - ");
    };
    // The municipality code is a number: printed in decimal, and left out when the file has none.
    return QStringLiteral("%1, %2, %3%4%5, %6%7%8, %9, %10")
        .arg(H::p_Hodnota(pSubjekt, QStringLiteral("ic")), H::p_Hodnota(pSubjekt, QStringLiteral("cisloProvozu")),
             H::p_Hodnota(pSubjekt, QStringLiteral("nazev")), konec, neboPomlcka("ulice"), neboPomlcka("cisloPopisne"), konec,
             H::p_CeleCisloText(pSubjekt, QStringLiteral("iczuj")), H::p_Hodnota(pSubjekt, QStringLiteral("obecNazev")),
             neboPomlcka("psc"));
}

// Fills tables 1 to 3 from the bound root. Table 1 comes from "sekce2/tabulka1a2/tabulka1", table
// 2 comes from its sibling "tabulka2", and table 3 comes from "sekce3".
void VyplnSekce(TfrxReport* pReport, IXMLNode* pKoren, TfrxDBDataset* pTab2DataSet, const TParametry& pParametry)
{
    IXMLNode* tabulky = H::p_Cesta(pKoren, QStringLiteral("sekce2/tabulka1a2"));
    IXMLNode* tabulka1 = H::p_ChildElement(tabulky, QStringLiteral("tabulka1"));
    // The shared grid is used with the year's number of decimals, which is 4 by default.
    MrizkaTabulky1().SDesetinami(pParametry.Desetiny).VyplnPromenne(pReport, tabulka1);
    // The stock carried over belongs to table 1 itself; a file that places it among the ways
    // of handling still has it printed.
    if (!H::p_MaPotomka(tabulka1, QStringLiteral("prevodZeSkladuK31ProsinciPredchozihoRoku")))
        pReport->Variables().Set(
            QStringLiteral("Tab1NakladaniSklad"),
            H::p_VratCisloText(H::p_ChildElement(tabulka1, QStringLiteral("zpusobNakladaniSeZpetneOdebranymiPneumatikami")),
                               QStringLiteral("prevodZeSkladuK31ProsinciPredchozihoRoku"), true, QString(), true,
                               pParametry.Desetiny));
    // Table 2 is filled only when the report has a component for it.
    if (pTab2DataSet)
        VyplnTabulku2(H::p_ChildElement(tabulky, QStringLiteral("tabulka2")), pTab2DataSet, pParametry);
    VyplnSekci3(pReport, H::p_ChildElement(pKoren, QStringLiteral("sekce3")));
}

} // namespace OdprzPneuHlaseni
