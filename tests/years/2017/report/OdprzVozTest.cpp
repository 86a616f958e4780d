// The 2017 vehicle take-back report through the shared form and template: the fixture in its
// places, and two makes of one sequence number each with their own export rows and total
// (linked by position, not by the number).
#include "tests/years/2017/report/Rok2017.h"

namespace {

TEST(OdprzVoz2017, FixtureFillsHeaderAndMakes)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODPRZ_VOZ.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QStringLiteral("2017"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceIco")), QStringLiteral("00286010"));
    EXPECT_NE(z->Viditelny(QStringLiteral("chkBoxVyrobce")), z->Viditelny(QStringLiteral("chkBoxZastupce")));
    const QStringList znacky = z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"ZNACKA"});
    EXPECT_FALSE(znacky.isEmpty());
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Tabulka č. 1 Způsoby nakládání s vybranými autovraky v ČR")));
}

TEST(OdprzVoz2017, TwoMakesOfOneNumberKeepTheirRows)
{
    static TSoubory slozka;
    const QString znacka = QStringLiteral(
        "<tabulka1a2Seq><tabulka1><poradoveCislo>7</poradoveCislo><vyrobniZnackaAuta>%1</vyrobniZnackaAuta>"
        "<mnozstviVybranychVozidelUvedenychNaTrh><ks>1500</ks><t>2.5</t></mnozstviVybranychVozidelUvedenychNaTrh>"
        "</tabulka1><tabulka2>%2<tabulka2Celkem><celkovaHmotnost>%3</celkovaHmotnost></tabulka2Celkem></tabulka2>"
        "</tabulka1a2Seq>");
    const QString zeme = QStringLiteral(
        "<tabulka2Seq><zemeVyvozuNazev>Polsko</zemeVyvozuNazev><celkovaHmotnost>2</celkovaHmotnost></tabulka2Seq>");
    auto z = Zobraz(slozka.Zapis(
        QStringLiteral("voz.xml"),
        Hlaseni2017Xml(QStringLiteral("F_ODPRZ_VOZ"),
                       QStringLiteral("<sekce1><ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                      "</vyrobceNeboAkreditovanyZastupceVyberVycet></ohlasovatelOstatni></sekce1>"
                                      "<sekce2>%1%2</sekce2>")
                           .arg(znacka.arg(QStringLiteral("A"), zeme, QStringLiteral("2")),
                                znacka.arg(QStringLiteral("B"), QString(), QStringLiteral("0"))))));
    // An empty role ticks neither box (the shared form's reading: no role given, none claimed).
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"PORADOVE_CISLO", "ZNACKA", "MNOZSTVITRH_KS", "MNOZSTVITRH_T"}),
              QStringList({"7 | A | 1 500 | 2,5000", "7 | B | 1 500 | 2,5000"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"ZNACKA"}, QStringLiteral("frxSetOdpVozTab2"),
                       {"TAB2_ID", "ZEME", "HMOTNOST"}),
              QStringList({"A", "  0 | Polsko | 2", "  1 | Celkem | 2", "B", "  2 | Celkem | 0"}));
}

} // namespace
