// The 2017 end-of-life vehicle and electrical-equipment processing reports: the fixtures
// against their printed values, the establishment lines the forms set themselves, the list
// rules (three decimals with the vehicle make and column 9; six decimals with the equipment
// group) and the pages shown per section.
#include "tests/years/2017/report/Rok2017.h"

namespace {

// Wraps pObsah in the 2017 envelope of root pKoren via Hlaseni2017Xml, passes it through
// pSoubory.Zapis under the fixed name "f.xml" and displays the result, handing the display back to
// the caller.
std::unique_ptr<TZobrazeni> ZobrazForm(TSoubory& pSoubory, const char* pKoren, const QString& pObsah)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("f.xml"), Hlaseni2017Xml(QString::fromLatin1(pKoren), pObsah)));
}

// Column order used to join one list row with " | "; SLOUPEC9 holds the certificate number in the
// fixture rows and the collected vehicle count in list 2 of MakeAndColumnNine.
const QStringList kPoleAv = {"ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS",
                             "ZPUSOBNAKL", "SLOUPEC9"};

// Checks the header variables, both waste lists, the five visible pages, and that selected values
// really reach the printed text.
TEST(OdpProdAv2017, Fixture)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD_AV.xml")));
    // Worked formats: the whole number 1187 prints as "1 187", with a space between thousands and
    // no decimals, while amounts print with a comma and three decimals, as "20,143".
    OcekavejPromenne(*z, {
        {"Rok", "2017"},
        {"OrpKod", "6107"},
        {"puvIc", "00286010"},
        {"puvNazev", "Pneuservis Jiří Černý"},
        {"puvUlice", "Havlíčkova 1043/56a"},
        // The establishment by its IČZ, filled by the form itself.
        {"proCislo", "CZJ00471"},
        {"proNazev", "Zpracovatelská linka elektroodpadů Třebíč"},
        {"proUlice", "Průmyslová 1520/7"},
        {"proMisto", "Jihlava"},
        {"proOrp", "6108"},
        {"proPovoleni", "ANO"},
        {"proIppc", "MZPR0NH4R2KJ"},
        // Whole numbers keep no decimals, amounts three.
        {"p4_radek1", "1 187"},
        {"p4_radek2", "20,143"},
        {"p4_radek3", "57,156"},
        {"p4_radek13", "39,286"},
        {"p4_radek15", "16,312"},
        {"p5_radek1", "53,325"},
        {"p5_radek6_1", "44,390"},
        {"p5_radek8_2", "12,481"},
    });
    // List 2 names each waste by its vehicle make (Škoda, Renault), numbers its rows from 1 and
    // fills only one of the plus and minus columns in a row.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), kPoleAv),
              QStringList({"1 | 200301 | O | Škoda | 38,013 |  | R4 | OS-2015/117",
                           "2 | 200301 | O | Škoda |  | 75,026 | R3 | KUJI 45021/2016",
                           "3 | 150101 | N | Renault | 15,039 |  | D10 | OS-2015/117",
                           "4 | 150101 | N | Renault |  | 52,052 | R4 | OS-2015/117",
                           "5 | 150101 | N | Renault | 89,065 |  | R3 | KUJI 45021/2016"}));
    // List 3 is read with the same columns, yet its rows carry the catalogue name and restart
    // their numbering at 1.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleAv),
              QStringList({"1 | 190805 | O/N | Kaly z čištění komunálních odpadních vod |  | 29,078 | D10 | OS-2015/117",
                           "2 | 190805 | O/N | Kaly z čištění komunálních odpadních vod | 66,091 |  | R4 | OS-2015/117",
                           "3 | 170405 | O | Železo a ocel |  | 6,104 | R3 | KUJI 45021/2016",
                           "4 | 170405 | O | Železo a ocel | 43,117 |  | D10 | OS-2015/117",
                           "5 | 170405 | O | Železo a ocel |  | 80,130 | R4 | OS-2015/117"}));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    // Vytisteno gives the printed text, so these checks catch a value that is set in a variable
    // but never rendered, and they also cover the form's annex caption.
    const QString text = z->Vytisteno();
    for (const char* t : {"Příloha č. 4 k vyhlášce č. 352/2008 Sb.", "Renault", "1 187", "44,390"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// List 2 names the waste by the vehicle make when one is given and prints the vehicle count
// in column 9 without a certificate; list 3 has neither; both number their rows from 1.
TEST(OdpProdAv2017, MakeAndColumnNine)
{
    TSoubory soubory;
    // The plus amount 1234567.8912 prints as "1 234 567,891" with three decimals; the minus of 2
    // stays unprinted because a plus is present, and the count 12 is what column 9 shows.
    const QString bilance = QStringLiteral("<bilanceSeq><mnozstviOdpadu><plus>1234567.8912</plus><minus>2</minus>"
                                           "</mnozstviOdpadu><kodZpusobuNakladani><kod>R4</kod></kodZpusobuNakladani>"
                                           "<pocetKusuSesbiranychAutovraku>12</pocetKusuSesbiranychAutovraku></bilanceSeq>");
    // A pZnacka of nullptr leaves the make element out, while an empty string writes an empty one;
    // the rows below show how each case prints.
    auto odpad = [&](const char* pSeznam, const char* pZnacka) {
        return QStringLiteral("<%1><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev></katalogoveCisloOdpadu>"
                              "<kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>%2%3</%1>")
            .arg(QString::fromLatin1(pSeznam),
                 pZnacka ? QStringLiteral("<tovarniZnackaAutovraku>%1</tovarniZnackaAutovraku>").arg(QString::fromUtf8(pZnacka))
                         : QString(),
                 bilance);
    };
    // Two list-2 wastes, one with make "Škoda" and one with an empty make, plus one list-3 waste,
    // all sharing the same balance.
    auto z = ZobrazForm(soubory, "F_ODP_PROD_AV",
                        QStringLiteral("<sekce1><rok>2017</rok></sekce1><sekce2>") + odpad("odpadList2Seq", "Škoda")
                            + odpad("odpadList2Seq", "") + odpad("odpadList3Seq", nullptr) + QStringLiteral("</sekce2>"));
    // The empty make falls back to the catalogue name "Autovraky".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), kPoleAv),
              QStringList({"1 | 160104 | N | Škoda | 1 234 567,891 |  | R4 | 12", "2 | 160104 | N | Autovraky | 1 234 567,891 |  | R4 | 12"}));
    // List 3 numbers its rows from 1 again and leaves column 9 empty, even though its balance
    // carries the count 12.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleAv),
              QStringList({"1 | 160104 | N | Autovraky | 1 234 567,891 |  | R4 | "}));
    // Lists 4 and 5 are not in the file: their pages are hidden.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
}

TEST(OdpProdAv2017, PermitAndEstablishment)
{
    TSoubory soubory;
    // An empty IČZ and an integrated-permit element with no content give "NE", an empty IPPC and
    // an empty number; with no section 2, only page 1 is shown.
    auto bez = ZobrazForm(soubory, "F_ODP_PROD_AV",
                          QStringLiteral("<sekce1><rok>2017</rok><provozovna><icz/><nazev>Dílna</nazev></provozovna>"
                                         "<provozovnaOstatni><integrovanePovoleni/></provozovnaOstatni></sekce1>"));
    OcekavejPromenne(*bez, {{"proPovoleni", "NE"}, {"proIppc", ""}, {"proCislo", ""}, {"proNazev", "Dílna"}});
    EXPECT_EQ(bez->ViditelneStrany(), QStringList({"Page1"}));
    // The form has no place for a foreign establishment address: its lines stay empty.
    auto cizi = ZobrazForm(soubory, "F_ODP_PROD_EL",
                           QStringLiteral("<sekce1><rok>2017</rok><provozovna><icz><icz>CZX1</icz></icz><adresa><adresaVyber>"
                                          "<adresaNonIszr><addressNonCr><addressLine1>Hauptstraße 1</addressLine1><zipCode>1010"
                                          "</zipCode><countryName>Rakousko</countryName></addressNonCr></adresaNonIszr>"
                                          "</adresaVyber></adresa><orp>6108</orp></provozovna></sekce1>"));
    // The ORP code is still filled from the establishment's own orp element when the address is
    // foreign.
    OcekavejPromenne(*cizi, {{"proCislo", "CZX1"}, {"proUlice", ""}, {"proMisto", ""}, {"proPsc", ""}, {"proZuj", ""},
                             {"proOrp", "6108"}});
}

TEST(OdpProdEl2017, Fixture)
{
    // The equipment form fills the same establishment lines as the vehicle form; puvPocProv stays
    // empty for this fixture.
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_PROD_EL.xml")));
    OcekavejPromenne(*z, {
        {"Rok", "2017"},
        {"puvIc", "00286010"},
        {"puvNazev", "Technické služby Jihlava, s.r.o."},
        {"puvUlice", "Havlíčkova 1043/56"},
        {"proCislo", "CZJ00471"},
        {"proNazev", "Zpracovatelská linka elektroodpadů Třebíč"},
        {"proUlice", "Průmyslová 1520/12b"},
        {"proZuj", "586846"},
        {"proVyplnil", "Jana Dvořáková"},
        {"proPozn", "Údaje převzaty z průběžné evidence odpadů."},
        {"puvPocProv", ""},
    });
    // Rows carry the equipment group in ODP_ELSKUP ("1", "4a") and amounts with six decimals, so
    // 38.013 prints as "38,013000".
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_ELSKUP", "MNOZSTVI_PLUS",
                                                        "MNOZSTVI_MINUS", "ZPUSOBNAKL", "CISLO_OSVEDCENI"}),
              QStringList({"1 | 200301 | O | 1 | 38,013000 |  | R4 | OS-2015/117",
                           "2 | 200301 | O | 1 | 15,039000 |  | R3 | KUJI 45021/2016",
                           "3 | 150101 | N | 4a | 89,065000 |  | D10 | OS-2015/117",
                           "4 | 150101 | N | 4a | 66,091000 |  | R4 | OS-2015/117",
                           "5 | 150101 | N | 4a | 43,117000 |  | R3 | KUJI 45021/2016"}));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    const QString text = z->Vytisteno();
    // The caption names annex 8 of decree 352/2005, unlike the vehicle form's 352/2008; both are
    // checked in the printed text.
    for (const char* t : {"Příloha č. 8 k vyhlášce č. 352/2005 Sb.", "Zpracovatelská linka elektroodpadů Třebíč", "89,065000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// The group in every row of its waste, six decimals, the minus column only without a plus
// one; an empty section 2 prints page 1 alone, counted as the one page.
TEST(OdpProdEl2017, GroupAndAmounts)
{
    TSoubory soubory;
    // One balance template whose %1 becomes the content of mnozstviOdpadu, so the two rows differ
    // only in their amounts.
    const QString bilance = QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>R4</kod>"
                                           "</kodZpusobuNakladani></bilanceSeq>");
    // A single group-4 waste with two balances: one with a total of 12.5, the other with only
    // zTohoPodleSloupce8 set to 3.
    auto z = ZobrazForm(soubory, "F_ODP_PROD_EL",
                        QStringLiteral("<sekce1><rok>2017</rok></sekce1><sekce2><odpadSeq><katalogoveCisloOdpadu><kod>160213"
                                       "</kod><nazev>Zařízení</nazev></katalogoveCisloOdpadu><oznaceniSkupiny>4</oznaceniSkupiny>")
                            + bilance.arg(QStringLiteral("<celkem>12.5</celkem>"))
                            + bilance.arg(QStringLiteral("<zTohoPodleSloupce8>3</zTohoPodleSloupce8>"))
                            + QStringLiteral("</odpadSeq></sekce2>"));
    // The group repeats in both rows; 12.5 prints as "12,500000" in the plus column, while the
    // minus-only row leaves plus empty and prints "3" with no decimals.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), {"ID", "ODP_NAZEV", "ODP_ELSKUP", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS"}),
              QStringList({"1 | Zařízení | 4 | 12,500000 | ", "2 | Zařízení | 4 |  | 3"}));

    // An empty section 2 element is not enough to show page 2.
    auto prazdny = ZobrazForm(soubory, "F_ODP_PROD_EL", QStringLiteral("<sekce1><rok>2017</rok></sekce1><sekce2/>"));
    EXPECT_EQ(prazdny->ViditelneStrany(), QStringList({"Page1"}));
    EXPECT_EQ(prazdny->PocetListu(), 1);
    // memPocetStran is the printed page counter; it must agree with PocetListu and show "1".
    EXPECT_EQ(prazdny->Vytisteny(QStringLiteral("memPocetStran")), std::optional<QString>(QStringLiteral("1")));
}

} // namespace
