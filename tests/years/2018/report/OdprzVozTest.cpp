// The 2018 vehicle take-back report: the full file with a sheet per make and its country rows
// closed by the total, the role's tick, and makes of one sequence number keeping their own
// country rows.
#include "tests/years/2018/report/Rok2018.h"

#include "platform/report/Report.h"

namespace {

TEST(OdprzVoz2018, FullFileWithMakesAndCountries)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODPRZ_VOZ.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    OcekavejPromenne(*z, {{"p1_Rok", "2018"}});
    // "výrobce" is not the exact code "VYROBCE": the representative's box.
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxZastupce")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"TAB1_ID", "PORADOVE_CISLO", "ZNACKA", "MNOZSTVITRH_KS",
                                                             "MNOZSTVITRH_T"},
                       QStringLiteral("frxSetOdpVozTab2"), {"TAB1_ID", "ZEME", "HMOTNOST"}),
              QStringList({"0 | 1 | Škoda Auto | 195 | 611,7500", "  0 | Polsko | 760,685", "  0 | Německo | 600,535",
                           "  0 | Celkem | 532,578", "1 | 2 | Hyundai | 204 | 636,6000", "  1 | Polsko | 736,516",
                           "  1 | Německo | 303,232", "  1 | Celkem | 326,440"}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva výrobce a akreditovaného zástupce vybraných vozidel",
                             "o dosažení cílů stanovených v § 37 odst. 7 písm. b) zákona o odpadech", "Hyundai",
                             "Německo", "326,440"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// Two makes with one sequence number each keep their own country rows (two and one).
TEST(OdprzVoz2018, MakesOfOneNumberKeepTheirCountries)
{
    TSoubory soubory;
    auto z = Zobraz2018(soubory, "F_ODPRZ_VOZ", QStringLiteral(
        "<sekce1><ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>VYROBCE"
        "</vyrobceNeboAkreditovanyZastupceVyberVycet></ohlasovatelOstatni></sekce1><sekce2>"
        "<tabulka1a2Seq><tabulka1><poradoveCislo>3</poradoveCislo><vyrobniZnackaAuta>A</vyrobniZnackaAuta></tabulka1>"
        "<tabulka2><tabulka2Seq><zemeVyvozuNazev>Polsko</zemeVyvozuNazev><celkovaHmotnost>2</celkovaHmotnost>"
        "</tabulka2Seq><tabulka2Seq><zemeVyvozuNazev>Rakousko</zemeVyvozuNazev><celkovaHmotnost>3</celkovaHmotnost>"
        "</tabulka2Seq><tabulka2Celkem><celkovaHmotnost>5</celkovaHmotnost></tabulka2Celkem></tabulka2></tabulka1a2Seq>"
        "<tabulka1a2Seq><tabulka1><poradoveCislo>3</poradoveCislo><vyrobniZnackaAuta>B</vyrobniZnackaAuta></tabulka1>"
        "<tabulka2><tabulka2Seq><zemeVyvozuNazev>Srbsko</zemeVyvozuNazev><celkovaHmotnost>1</celkovaHmotnost>"
        "</tabulka2Seq></tabulka2></tabulka1a2Seq></sekce2>"));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBoxVyrobce")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpVozTab1"), {"PORADOVE_CISLO", "ZNACKA"}, QStringLiteral("frxSetOdpVozTab2"),
                       {"ZEME", "HMOTNOST"}),
              QStringList({"3 | A", "  Polsko | 2", "  Rakousko | 3", "  Celkem | 5", "3 | B", "  Srbsko | 1",
                           "  Celkem | "}));
}

} // namespace
