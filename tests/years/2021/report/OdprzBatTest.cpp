// The 2021 battery take-back report: a full file, the group pages chosen by the selection
// flags, the page estimates of tables 5 and 7 at their boundaries, the partner texts and the
// way the obligation is fulfilled.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "years/2021/report/uHlaseni_F_ODPRZ_BAT_2021_1.h"
#include "core/hlaseni/uMrizka.h"

#include <gtest/gtest.h>

namespace {

using Bat = THlaseni_F_ODPRZ_BAT_2021;

// Each call writes the content, wrapped by HlaseniXml as an F_ODPRZ_BAT file, into one folder
// under a new name (bat1.xml, bat2.xml and so on). The number comes from a counter shared by every
// call, so a later test never overwrites a file an earlier one still shows. The path then goes to
// Zobraz.
std::unique_ptr<TZobrazeni> ZobrazBat(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("bat%1.xml").arg(++cislo),
                               HlaseniXml(QStringLiteral("F_ODPRZ_BAT"), pObsah)));
}

// Builds pPocet sibling <zaznam> elements, each holding pObsah; by default a transferred amount of
// 1. A count of 0 gives an empty string, so Zaznamy(0) leaves the enclosing section empty.
QString Zaznamy(int pPocet, const QString& pObsah = QStringLiteral("<predaneMnozstvi>1</predaneMnozstvi>"))
{
    QString z;
    for (int i = 0; i < pPocet; ++i)
        z += QStringLiteral("<zaznam>%1</zaznam>").arg(pObsah);
    return z;
}

TEST(OdprzBat2021, FullFileFillsSelectedGroupsAndPrintedForm)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODPRZ_BAT.xml")));
    // All three groups are selected (a group left out keeps its pages hidden: OnlyGroupTwoSelected).
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7",
                                                 "Page8", "Page9", "Page10", "Page11", "Page12", "Page13"}));
    // Pairs of variable name and expected text. Amounts come as the report prints them, with a
    // decimal comma, a space between thousands and four decimals, e.g. "1 208,0700" for group 3 in
    // total.
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2021"},
        {"p1_VyrobceIco", "00287831"},
        {"p1_VyrobceNazev", "Akumulátory Morava s.r.o."},
        {"p1_VyrobceUlice", "Novoveská 1247/36"},
        {"p1_TypHlaseni", "Kolektivní systém"},
        {"p1_ZaSpravnost", "Ing. Pavla Műllerová"},
        {"p1_Sk1PriAlkalicke", "41,2500"},
        {"p1_Sk1PriZinkove", "3,8000"},
        {"p1_Sk1SekLiIOn", "22,7000"},
        {"p1_Sk1Celkem", "90,4850"},
        {"p1_Sk2Olovene", "310,4000"},
        {"p1_Sk3Celkem", "1 208,0700"},
        {"Sk1Tab3X1", "90,4850"},
        {"Sk1Tab3X3", "79,6600"},
        {"Sk1Tab4Obce", "10,7000"},
        {"Sk1Tab4ZtohoLiOn", "19,6900"},
        {"Sk1Tab4DosazenaUroven", "29,6900"},
        {"Sk1Tab6Typ1CelkoveMnozstvi", "40,0100"},
        {"Sk1Tab6Typ4UcinnostRecyklace", "80,1000"},
        {"Sk2Tab4Obce", "20,4000"},
        {"Sk3Tab4VyvozMimoEU", "48,9800"},
        {"tab5sk1_totalpages", "1"},
        {"tab5sk2_totalpages", "1"},
        {"tab7_totalpages", "1"},
        {"Tab8_Priloha3_url", "https://www.akumulatory-morava.cz/zprava-2021/priloha3"},
        {"Tab8_Priloha8_soubor", "příloha_8.pdf"},
        // Every further file, not only the first.
        {"Tab8_Soubor", "fotodokumentace.zip, plná_moc.pdf"},
        {"Tab8_Poznamky", "Údaje za skupinu 2 podle evidence zpracovatelů."},
    };
    // Each pair is checked on its own and streams its name, so a failure names the variable that
    // differs.
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The earlier years are numbers; what no code sets stays empty.
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("2020"));
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPredPred")), QStringLiteral("2019"));
    // The reached-level variables of groups 2 and 3 stay empty even though all three groups are
    // selected and group 1 has its value.
    for (const char* prazdna : {"Sk2Tab4DosazenaUroven", "Sk3Tab4DosazenaUroven"})
        EXPECT_EQ(z->Var(QString::fromLatin1(prazdna)), QString()) << prazdna;

    // Each dataset row is joined with "|": row index from 0, handling code, amount, then the
    // partner text with its kind in brackets.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1")),
              QStringList({"0|R4|31,4060|(Firma) 26120780, Hutní recyklace baterií Příbram a.s., 1004400112, Husova, "
                           "1122/14, 26101, Příbram, 539911",
                           "1|N7|2,7500|(Zahraniční subjekt) DE Německo"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2")).size(), 2);
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk3")).size(), 2);
    // The IČO is padded to eight places: 00287831 keeps its zeros, and the producer with no IČO
    // gets eight spaces instead of an empty field. The number -3 passes through as given.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab7")),
              QStringList({"0|1|Akumulátory Morava s.r.o.|00287831", "1|2|Baterie Čechy a.s.|47002191",
                           "2|-3|Energizer Polska Sp. z o.o.|        "}));

    // Vytisteno gives the printed text, so these checks cover both fixed labels of the template
    // and values from the file.
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru", "Tabulka č. 4", "Tabulka č. 7",
                             "Seznam výrobců, za které je roční zpráva zasílána", "Počet listů tabulky č. 5",
                             "Hutní recyklace baterií Příbram a.s.", "1 208,0700", "19,6900", "2020", "příloha_8.pdf"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(tisk.contains(QStringLiteral("25,9500"))) << "group 2 is printed";
}

// Every variable the grids set is declared by the template and printed by its cells.
TEST(OdprzBat2021, GridsMatchTemplate)
{
    // The four grids are checked against one report that has every group flag set in sekce2.
    auto z = ZobrazBat(QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>1</vyber2><vyber3>true</vyber3></sekce2>"));
    for (const TMrizka* mrizka : {&Bat::MrizkaTabulky2(), &Bat::MrizkaTabulky3(), &Bat::MrizkaTabulky4(),
                                      &Bat::MrizkaTabulky6()})
        for (const QString& nazev : mrizka->Nazvy())
            EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
    // A grid cell prints the bracketed name of the variable its grid sets, so the cell
    // t4sk2_ZtohoLiOn_1 shows [Sk2Tab4ZtohoLiOn].
    EXPECT_EQ(z->Text(QStringLiteral("t4sk2_ZtohoLiOn_1")), QStringLiteral("[Sk2Tab4ZtohoLiOn]"));
    EXPECT_EQ(z->Text(QStringLiteral("t6sk3_Typ2_UcinnostRecyklace")), QStringLiteral("[Sk3Tab6Typ2UcinnostRecyklace]"));
}

TEST(OdprzBat2021, OnlyGroupTwoSelected)
{
    // Group 1 carries data and two table 5 records but its flag is false, and vyber3 is missing.
    // Only group 2 is filled: pages 6 to 8 join the four pages that show with no flag at all.
    auto z = ZobrazBat(QStringLiteral(
        "<sekce1><rok>2021</rok></sekce1><sekce2><vyber1>false</vyber1><vyber2>true</vyber2></sekce2>"
        "<skupina1><sekce3><obdobiX1>5</obdobiX1></sekce3><sekce5>%1</sekce5></skupina1>"
        "<skupina2><sekce4><mnozstviOdObci>7.5</mnozstviOdObci><dosazenaUrovenZpetOdberu>50</dosazenaUrovenZpetOdberu>"
        "</sekce4><sekce5>%1</sekce5></skupina2>")
                           .arg(Zaznamy(2)));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page6", "Page7", "Page8", "Page12", "Page13"}));
    // 7.5 in the file prints as 7,5000. The level of 50 the file gives is not shown, as in the
    // full file.
    EXPECT_EQ(z->Var(QStringLiteral("Sk2Tab4Obce")), QStringLiteral("7,5000"));
    EXPECT_EQ(z->Var(QStringLiteral("Sk2Tab4DosazenaUroven")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("Sk1Tab3X1")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("tab5sk1_totalpages")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("tab5sk3_totalpages")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("tab5sk2_totalpages")), QStringLiteral("1"));
    // Group 1's two records are dropped with its pages, not just hidden.
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1")).isEmpty());
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2")).size(), 2);
}

// The sheets tables 5 and 7 take as printed, at the boundary of one sheet; an empty table 7
// keeps the estimate of one.
TEST(OdprzBat2021, SheetCountsAtTheirBoundaries)
{
    // At 27 rows table 5 still takes one sheet, and at 28 rows it takes two.
    const std::pair<int, const char*> tab5[] = {{27, "1"}, {28, "2"}};
    for (const auto& [radku, stran] : tab5) {
        auto z = ZobrazBat(QStringLiteral("<sekce2><vyber1>true</vyber1></sekce2><skupina1><sekce5>%1</sekce5></skupina1>")
                               .arg(Zaznamy(radku)));
        EXPECT_EQ(z->Var(QStringLiteral("tab5sk1_totalpages")), QString::fromLatin1(stran)) << radku;
    }
    // Table 7 counts one sheet for 0 and for 35 rows, and two sheets from 36 rows. An empty table
    // is never estimated at zero sheets.
    const std::pair<int, const char*> tab7[] = {{0, "1"}, {35, "1"}, {36, "2"}};
    for (const auto& [radku, stran] : tab7) {
        auto z = ZobrazBat(QStringLiteral("<sekce7>%1</sekce7>")
                               .arg(Zaznamy(radku, QStringLiteral("<cislo>1</cislo><vyrobce>V</vyrobce><ico>1234</ico>"))));
        EXPECT_EQ(z->Var(QStringLiteral("tab7_totalpages")), QString::fromLatin1(stran)) << radku;
        if (radku > 0) {
            // The IČO 1234 comes out as 00001234, padded with zeros to eight digits. The row index
            // starts at 0 and the number 1 is kept as given.
            EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab7")).first(), QStringLiteral("0|1|V|00001234"));
        }
    }
}

TEST(OdprzBat2021, WayOfFulfillingAndAnswerablePerson)
{
    // Only the exact upper-case codes map to their own texts. Lower case and an empty code fall
    // through to "Kolektivní systém", so the match is case-sensitive.
    const std::pair<const char*, const char*> pripady[] = {{"INDIVIDUALNI", "Individuální"},
                                                           {"SOLIDARNI_SYSTEM", "Solidární systém"},
                                                           {"individualni", "Kolektivní systém"},
                                                           {"", "Kolektivní systém"}};
    for (const auto& [kod, text] : pripady)
        EXPECT_EQ(Bat::p_TypHlaseni(QString::fromLatin1(kod)), QString::fromUtf8(text)) << kod;
    // Without a year, a person or any flag the report still prints.
    auto z = ZobrazBat(QStringLiteral("<sekce1><ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>INDIVIDUALNI"
                                      "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni></sekce1>"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypHlaseni")), QStringLiteral("Individuální"));
    // A missing person gives a single space, not an empty string.
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZaSpravnost")), QStringLiteral(" "));
    // Variables().Get returns the raw variable. Without a year it holds an empty quoted literal,
    // not a number like the 2020 of the full file.
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("''"));
    // With no group flag only the four shared pages show.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page12", "Page13"}));
}

TEST(OdprzBat2021, PartnerTexts)
{
    // Each doubled separator is replaced once where it stands, so ", , ," keeps a blank cell.
    auto z = ZobrazBat(QStringLiteral(
        "<sekce2><vyber1>true</vyber1></sekce2><skupina1><sekce5>"
        "<zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod><predaneMnozstvi>1234567.891</predaneMnozstvi><partner>"
        "<subjekt><ic>1</ic><nazev>A</nazev><ulice>U Lesa</ulice><cisloPopisne/><cisloOrientacni/><obecNazev>Praha"
        "</obecNazev><iczuj>554782</iczuj></subjekt></partner></zaznam>"
        "<zaznam><partner><subjekt><ic>2</ic><nazev>B</nazev><icz><icz>CZ1</icz></icz><psc>11000</psc></subjekt>"
        "</partner></zaznam>"
        "<zaznam><partner/></zaznam></sekce5></skupina1>"));
    // 1234567.891 is printed as "1 234 567,8910". A record with no code or amount leaves those
    // fields empty. An empty <partner/> gives an empty partner text with no kind in brackets.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1")),
              QStringList({"0|R4|1 234 567,8910|(Firma) 1, A,  U Lesa,  , Praha, 554782",
                           "1|||(Firma) 2, B, CZ1,  , 11000,  ",
                           "2|||"}));
}

} // namespace
