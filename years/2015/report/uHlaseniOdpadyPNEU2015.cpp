// The 2015 tyre take-back report.
#include "years/2015/report/uHlaseniOdpadyPNEU2015.h"

#include "core/hlaseni/uPartneriHlaseni.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/Report.h"
#include "platform/xml/XmlNode.h"

// The base loader runs first, so the shared section-1 fields are always read, and its result is
// returned unchanged. A missing "poznamky" element therefore never decides whether the section
// counts as loaded.
bool TSekce1OdpadyPneu::p_LoadSekce1(IXMLNode* pXmlSekce1Node)
{
    const bool vysledek = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    // The quote flag is set, so the notes are stored already quoted and go straight into
    // "p1_Poznamky".
    FPoznamky = THlaseni::p_VratHodnotuProReport(pXmlSekce1Node, QStringLiteral("poznamky"), true);
    return vysledek;
}

namespace {

// Table 1: variable and element path below "tabulka1".
const char* const kTabulka1[][2] = {
    {"Tab1UvedenoTrh", "mnozstviPneumatikUvedenychNaTrhVTunach"},
    {"Tab1OdberObec", "celkoveMnozstviZpetneOdebranychPneumatik/obec"},
    {"Tab1OdberPrumysl", "celkoveMnozstviZpetneOdebranychPneumatik/prumysl"},
    {"Tab1OdberObchod", "celkoveMnozstviZpetneOdebranychPneumatik/obchod"},
    {"Tab1OdberCelkem", "celkoveMnozstviZpetneOdebranychPneumatik/celkem"},
    {"Tab1OdberUroven", "celkoveMnozstviZpetneOdebranychPneumatik/urovenZpetnehoOdberu"},
    {"Tab1NakladaniSklad", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/prevodZeSkladuK31ProsinciPredchozihoObdobi"},
    {"Tab1NakladaniOpetovnePouziti", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/opetovnePouziti"},
    {"Tab1NakladaniMaterialoveVyuziti", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/materialoveVyuziti"},
    {"Tab1NakladaniEnergetickeVyuziti", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/energetickeVyuziti"},
    {"Tab1NakladaniSpalovani", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/odstraneniSpalovanim"},
    {"Tab1NakladaniJine", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/jinyZpusobNakladani"},
    {"Tab1NakladaniZustatek", "zpusobNakladaniSeZpetneOdebranymiPneumatikami/zustatekNaSkladuK31ProsinciVykazovanehoRoku"},
};

// The description is a function-local static, so it is built once on the first call and then
// shared. The domestic format has eight placeholders, filled in order by the eight listed names.
// The foreign one has two placeholders, for the country code and name.
const PartneriHlaseni::TPopisPartneru& PopisPneumatik()
{
    static const PartneriHlaseni::TPopisPartneru popis{
        {{"subjekt", "%s, %s, %s\r\n%s, %s\r\n%s, %s, %s",
          {"ic", "cisloProvozu", "nazev", "-ulice", "-cisloPopisne", "=iczuj", "obecNazev", "-psc"}},
         {"zahranicniSubjekt", "%s %s", {"statKod", "statNazev"}}},
        PartneriHlaseni::NechatJakJe};
    return popis;
}

} // namespace

// This is static and only delegates, so the partner text can be formed without a report object.
QString THlaseniOdpadyPNEU2015::PopisPartnera(IXMLNode* pPartner)
{
    return PartneriHlaseni::Popis(pPartner, PopisPneumatik());
}

void THlaseniOdpadyPNEU2015::p_VyplnReport(TfrxReport* pReport)
{
    p_ZacniVyplneni(pReport, {FSetTab2});
    // Everything below writes report variables or datasets, so without a report nothing else runs.
    if (!pReport)
        return;
    TfrxVariables& v = pReport->Variables();
    p_VyplnHlavicku(pReport, TNazvyHlavicky2015{});
    // When section 1 was not loaded, Sekce1() gives null and "p1_Poznamky" is left unset.
    if (TSekce1OdpadyPneu* s = Sekce1())
        v.Set(QStringLiteral("p1_Poznamky"), s->FPoznamky);

    // Tables 1 and 2 sit under one parent, so both lookups start from this node.
    IXMLNode* tabulky = p_Cesta(FKoren, QStringLiteral("sekce2/tabulka1a2"));
    IXMLNode* tabulka1 = p_Dite(tabulky, QStringLiteral("tabulka1"));
    // Each pair of kTabulka1 sets one variable from the path below "tabulka1". A path with a slash
    // reaches a nested element: "Tab1OdberObec" reads
    // "celkoveMnozstviZpetneOdebranychPneumatik/obec". The text is copied as written, with no
    // rounding.
    for (const auto& [nazev, cesta] : kTabulka1)
        v.Set(QString::fromLatin1(nazev), p_TextJakJeZapsan(tabulka1, QString::fromLatin1(cesta)));
    p_VyplnTabulku2(p_Dite(tabulky, QStringLiteral("tabulka2")));
    IXMLNode* sekce3 = p_Dite(FKoren, QStringLiteral("sekce3"));
    // Attachments are read from section 3 with 4 as the slot count. Variable names are built from
    // the "Tab3_Priloha%1_" pattern and the "URL" and "Soubor" suffixes.
    p_VyplnPrilohy(pReport, sekce3, 4, QStringLiteral("Tab3_Priloha%1_"), QStringLiteral("URL"), QStringLiteral("Soubor"));
    v.Set(QStringLiteral("Tab3_komentar"), p_VratHodnotuProReport(sekce3, QStringLiteral("komentar"), true));
}

void THlaseniOdpadyPNEU2015::p_VyplnTabulku2(IXMLNode* pTabulka2)
{
    // Without its dataset component there is nowhere to attach the table, so no table is built.
    if (!FSetTab2)
        return;
    TClientDataSet* tabulka = p_NovaTabulka({QStringLiteral("ID"), QStringLiteral("ZPUSOBNAKL"),
                                             QStringLiteral("MNOZSTVI"), QStringLiteral("PARTNER")});
    p_PripojTabulku(FSetTab2, tabulka, {});
    // Rows are numbered from 0 in file order, so the third "tabulka2Seq" gets ID "2". The ID is
    // stored as text like the other columns.
    int id = 0;
    for (IXMLNode* radek : p_Deti(pTabulka2, QStringLiteral("tabulka2Seq"))) {
        tabulka->Append();
        tabulka->FieldByName(QStringLiteral("ID"))->SetAsString(QString::number(id++));
        tabulka->FieldByName(QStringLiteral("ZPUSOBNAKL"))->SetAsString(p_Hodnota(radek, QStringLiteral("kodZpusobNakladani")));
        tabulka->FieldByName(QStringLiteral("MNOZSTVI"))->SetAsString(p_Hodnota(radek, QStringLiteral("predaneMnozstvi")));
        // The partner is described from the row's "partner" child, domestic or foreign.
        tabulka->FieldByName(QStringLiteral("PARTNER"))->SetAsString(PopisPartnera(p_Dite(radek, QStringLiteral("partner"))));
        tabulka->Post();
    }
}
