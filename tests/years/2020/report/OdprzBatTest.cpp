// The 2020 battery take-back report: the full file with its selected groups, group pages by
// the flags, the page estimates of tables 5 and 7 at their boundaries, the years before the
// reported one, and values a file may leave out or write oddly.
#include "tests/years/2020/report/Rok2020.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/report/Report.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_BAT_2020_1.h"

#include <gtest/gtest.h>

namespace {

using Bat = THlaseni_F_ODPRZ_BAT_2020;

std::unique_ptr<TZobrazeni> ZobrazBat(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("bat%1.xml").arg(++cislo), Xml2020(QStringLiteral("F_ODPRZ_BAT"), pObsah)));
}

QString Zaznamy(int pPocet, const QString& pObsah)
{
    return QStringLiteral("<zaznam>%1</zaznam>").arg(pObsah).repeated(pPocet);
}

TEST(OdprzBat2020, FullFileFillsSelectedGroupsAndPrintedForm)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODPRZ_BAT.xml")));
    // All three groups are selected ("TRUE" too), so every sheet of the form prints.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7", "Page8",
                                                 "Page9", "Page10", "Page11", "Page12", "Page13"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2020"},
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
        {"tab5sk1_totalpages", "1"},
        {"Sk2Tab4Obce", "20,4000"},
        {"tab5sk2_totalpages", "1"},
        {"tab7_totalpages", "1"},
        {"Tab8_Priloha1_url", "https://www.akumulatory-morava.cz/zprava-2020/priloha1"},
        {"Tab8_Priloha1_soubor", "příloha_1.pdf"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("2019"));
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPredPred")), QStringLiteral("2018"));
    // The level reached is group 1's alone, though the file gives one for group 2.
    for (const char* prazdna : {"Sk2Tab4DosazenaUroven", "Sk3Tab4DosazenaUroven"})
        EXPECT_EQ(z->Var(QString::fromLatin1(prazdna)), QString()) << prazdna;
    EXPECT_FALSE(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2")).isEmpty());
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab7"), {"CISLO", "VYROBCE", "ICO"}),
              QStringList({"1 | Akumulátory Morava s.r.o. | 00287831", "2 | Baterie Čechy a.s. | 47002191",
                           "3 | Energizer Polska Sp. z o.o. |         "}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinností zpětného odběru", "a odděleného sběru baterií a akumulátorů",
                             "Způsob plnění povinností výrobce", "Za správnost:", "Tabulka č. 4", "Tabulka č. 7",
                             "Počet listů tabulky č. 5", "1 208,0700", "2019", "příloha_1.pdf"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(tisk.contains(QStringLiteral("Sk2Tab4")));
}

// Every variable the grids set is declared by the template; the lithium-ion cells print the
// name the class sets.
TEST(OdprzBat2020, GridsMatchTemplate)
{
    auto z = ZobrazBat(QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>1</vyber2><vyber3>true</vyber3></sekce2>"));
    for (const TMrizka* mrizka : {&Bat::MrizkaTabulky2(), &Bat::MrizkaTabulky3(), &Bat::MrizkaTabulky4(),
                                  &Bat::MrizkaTabulky6()})
        for (const QString& nazev : mrizka->Nazvy())
            EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
    EXPECT_EQ(z->Text(QStringLiteral("t4sk2_ZtohoLiOn_1")), QStringLiteral("[Sk2Tab4ZtohoLiOn]"));
}

// Group 2 alone: its pages and table 5; a flag "false" or one the file leaves empty selects nothing.
TEST(OdprzBat2020, GroupPagesByFlags)
{
    auto z = ZobrazBat(QStringLiteral(
        "<sekce1><rok>2020</rok></sekce1><sekce2><vyber1>false</vyber1><vyber2>true</vyber2><vyber3/></sekce2>"
        "<skupina1><sekce3><obdobiX1>5</obdobiX1></sekce3></skupina1>"
        "<skupina2><sekce4><mnozstviOdObci>7.5</mnozstviOdObci></sekce4><sekce5>%1</sekce5></skupina2>")
                           .arg(Zaznamy(2, QStringLiteral("<predaneMnozstvi>1234567.5</predaneMnozstvi>"))));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page6", "Page7", "Page8", "Page12", "Page13"}));
    EXPECT_EQ(z->Var(QStringLiteral("Sk2Tab4Obce")), QStringLiteral("7,5000"));
    EXPECT_EQ(z->Var(QStringLiteral("Sk1Tab3X1")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("tab5sk2_totalpages")), QStringLiteral("1"));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2"), {"MNOZSTVI"}),
              QStringList({"1 234 567,5000", "1 234 567,5000"}));
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("1 234 567,5000")));
}

// The sheets tables 5 and 7 take as printed, at the boundary of one sheet.
TEST(OdprzBat2020, SheetCountsAtTheirBoundaries)
{
    const std::pair<int, const char*> tab5[] = {{27, "1"}, {28, "2"}};
    for (const auto& [radku, stran] : tab5) {
        auto z = ZobrazBat(QStringLiteral("<sekce2><vyber1>true</vyber1></sekce2><skupina1><sekce5>%1</sekce5></skupina1>")
                               .arg(Zaznamy(radku, QStringLiteral("<predaneMnozstvi>1</predaneMnozstvi>"))));
        EXPECT_EQ(z->Var(QStringLiteral("tab5sk1_totalpages")), QString::fromLatin1(stran)) << radku;
    }
    const std::pair<int, const char*> tab7[] = {{35, "1"}, {36, "2"}};
    for (const auto& [radku, stran] : tab7) {
        auto z = ZobrazBat(QStringLiteral("<sekce7>%1</sekce7>")
                               .arg(Zaznamy(radku, QStringLiteral("<cislo>x</cislo><vyrobce>V</vyrobce><ico>123</ico>"))));
        EXPECT_EQ(z->Var(QStringLiteral("tab7_totalpages")), QString::fromLatin1(stran)) << radku;
        // A number that is none leaves the cell empty; a short IČO is padded.
        EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab7"), {"CISLO", "ICO"}).first(),
                  QStringLiteral(" | 00000123"));
    }
}

// No year, no person, a partner post code with a blank: the report prints all the same.
TEST(OdprzBat2020, MissingValuesPrintEmpty)
{
    auto z = ZobrazBat(QStringLiteral(
        "<sekce1><ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>SOLIDARNI_SYSTEM"
        "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni></sekce1><sekce2><vyber1>true</vyber1></sekce2>"
        "<skupina1><sekce5><zaznam><partner><subjekt><ic>1</ic><nazev>A</nazev><psc>110 00</psc><iczuj>x</iczuj>"
        "</subjekt></partner></zaznam></sekce5></skupina1>"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypHlaseni")), QStringLiteral("Solidární systém"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZaSpravnost")), QStringLiteral(" "));
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("''"));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1"), {"PARTNER"}),
              QStringList({"(Firma) 1, A,  ,  110 00,  x"}));
}

} // namespace
