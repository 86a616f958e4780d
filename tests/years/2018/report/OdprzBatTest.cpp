// The 2018 battery take-back report: the full file with its selected groups, the group pages
// by the flags, the page estimates of tables 5 and 7 at their boundaries, table 6's default,
// the years before the reported one and the files of table 8.
#include "tests/years/2018/report/Rok2018.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/report/Report.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_BAT_2018_1.h"

namespace {

using Bat = THlaseni_F_ODPRZ_BAT_2018;

std::unique_ptr<TZobrazeni> ZobrazBat(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("bat%1.xml").arg(++cislo), Hlaseni2018Xml(QStringLiteral("F_ODPRZ_BAT"), pObsah)));
}

QString Zaznamy(int pPocet, const QString& pObsah)
{
    return QStringLiteral("<zaznam>%1</zaznam>").arg(pObsah).repeated(pPocet);
}

TEST(OdprzBat2018, FullFileFillsSelectedGroupsAndPrintedForm)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODPRZ_BAT.xml")));
    // All three groups are selected: each prints its tables 4 to 6.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7",
                                                 "Page8", "Page9", "Page10", "Page11", "Page12", "Page13"}));
    // "individuálně" is none of the exact codes: a collective system.
    OcekavejPromenne(*z, {
                             {"p1_Rok", "2018"},
                             {"p1_TypHlaseni", "Kolektivní systém"},
                             {"p1_ZaSpravnost", "Petr Svoboda"},
                             {"p1_Sk1PriAlkalicke", "309,6020"},
                             {"p1_Sk1SekLiIon", "43,1620"},
                             {"p1_Sk2LiIonLiPol", "868,5820"},
                             {"p1_Sk3Celkem", "336,7380"},
                             {"Sk1Tab3X1", "2 016"},
                             {"Sk1Tab3Celkem", "868,9330"},
                             {"Sk1Tab4ZtohoLiOn", "480,3060"},
                             {"Sk1Tab4DosazenaUroven", "332,0040"},
                             {"Sk1Tab6Typ4UcinnostRecyklace", "358,0600"},
                             {"Sk3Tab4Obce", "376,0580"},
                             {"tab5sk1_totalpages", "1"},
                             {"tab5sk3_totalpages", "1"},
                             {"tab7_totalpages", "1"},
                             {"Tab8_Priloha8_soubor", "zprava_2018.pdf"},
                             {"Tab8_Poznamky", "Vážení se provádí na certifikované váze."},
                             {"Tab8_SamostatnaPriloha", "seznam_odberatelu.xlsx"},
                             {"Tab8_Soubor", "smlouvy_se_zpracovateli.pdf, seznam_sbernych_mist_2018.xlsx"},
                         });
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("2017"));
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPredPred")), QStringLiteral("2016"));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab5Sk1"), {"ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}),
              QStringList({"R4 | 8,2500 | (Firma) 25638955, SUEZ CZ a.s., CZP00231, Španělská, 1583/12, 60200, Praha, "
                           "582786",
                           "R6 | 8,2500 | (Zahraniční subjekt) PL Polsko"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab7"), {"CISLO", "VYROBCE", "ICO"}),
              QStringList({"1 | Bateria Slaný s.r.o. | 47116951", "2 | GP Batteries s.r.o. | 27092071"}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinností zpětného odběru", "a odděleného sběru baterií a akumulátorů",
                             "Způsob plnění povinností výrobce", "2017", "868,5820", "SUEZ CZ a.s.", "seznam_odberatelu.xlsx",
                             "seznam_sbernych_mist_2018.xlsx", "480,3060"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// Every variable the grids set is declared by the template (names match without regard to
// case: the form spells "p1_Sk1SekLiIOn"), and the cell of table 4 prints the name the
// filler sets.
TEST(OdprzBat2018, GridsMatchTemplate)
{
    auto z = ZobrazBat(QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>true</vyber2><vyber3>true</vyber3></sekce2>"));
    for (const TMrizka* mrizka : {&Bat::MrizkaTabulky2(), &Bat::MrizkaTabulky3(), &Bat::MrizkaTabulky4(),
                                  &Bat::MrizkaTabulky6()})
        for (const QString& nazev : mrizka->Nazvy())
            EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
    EXPECT_EQ(z->Text(QStringLiteral("t4zsk3_ZtohoLiOn_1")), QStringLiteral("[Sk3Tab4ZtohoLiOn]"));
}

// Only group 2: its pages, table 3 empty; an empty value of table 6 prints 0, of table 4
// nothing; no year leaves the years before empty.
TEST(OdprzBat2018, OnlyGroupTwoAndDefaults)
{
    auto z = ZobrazBat(QStringLiteral(
        "<sekce2><vyber2>true</vyber2><vyber3/></sekce2><skupina1><sekce3><obdobiX1>5</obdobiX1></sekce3></skupina1>"
        "<skupina2><sekce4><mnozstviOdObci/><mnozstviCelkem>7.5</mnozstviCelkem></sekce4><sekce6><olovene>"
        "<ucinnost/><recyklace>1.25</recyklace></olovene></sekce6></skupina2>"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page6", "Page7", "Page8", "Page12", "Page13"}));
    OcekavejPromenne(*z, {{"Sk1Tab3X1", ""},
                          {"Sk2Tab4Obce", ""},
                          {"Sk2Tab4Celkem", "7,5000"},
                          {"Sk2Tab6Typ1UcinnostRecyklace", "0"},
                          {"Sk2Tab6Typ1MaterialoveVyuziti", "1,2500"},
                          {"Sk2Tab6Typ3CelkoveMnozstvi", "0"}});
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("''"));
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPredPred")), QStringLiteral("''"));
}

// The sheets tables 5 and 7 take as printed, at the boundary of one sheet.
TEST(OdprzBat2018, SheetCountsAtTheirBoundaries)
{
    const std::pair<int, const char*> tab5[] = {{25, "1"}, {26, "2"}};
    for (const auto& [radku, stran] : tab5) {
        auto z = ZobrazBat(QStringLiteral("<sekce2><vyber3>true</vyber3></sekce2><skupina3><sekce5>%1</sekce5></skupina3>")
                               .arg(Zaznamy(radku, QStringLiteral("<predaneMnozstvi>12345.5</predaneMnozstvi>"))));
        EXPECT_EQ(z->Var(QStringLiteral("tab5sk3_totalpages")), QString::fromLatin1(stran)) << radku;
        EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab5Sk3"), {"MNOZSTVI", "PARTNER"}).first(),
                  QStringLiteral("12 345,5000 | "));
    }
    const std::pair<int, const char*> tab7[] = {{33, "1"}, {34, "2"}};
    for (const auto& [radku, stran] : tab7) {
        auto z = ZobrazBat(QStringLiteral("<sekce7>%1</sekce7>")
                               .arg(Zaznamy(radku, QStringLiteral("<cislo/><vyrobce>V</vyrobce><ico>123</ico>"))));
        EXPECT_EQ(z->Var(QStringLiteral("tab7_totalpages")), QString::fromLatin1(stran)) << radku;
        // A number the file leaves empty leaves the cell empty; a short IČO is padded.
        EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab7"), {"CISLO", "ICO"}).first(), QStringLiteral(" | 00000123"));
    }
}

// The exact codes decide the way of fulfilment; a partner without post code or municipality
// code prints what it has.
TEST(OdprzBat2018, WayOfFulfilmentAndPartnerWithoutCodes)
{
    const std::pair<const char*, const char*> pripady[] = {{"INDIVIDUALNI", "Individuální"},
                                                           {"individualni", "Kolektivní systém"},
                                                           {"SOLIDARNI_SYSTEM", "Solidární systém"},
                                                           {"", "Kolektivní systém"}};
    for (const auto& [kod, text] : pripady) {
        auto z = ZobrazBat(QStringLiteral(
                               "<sekce1><ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>%1"
                               "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni></sekce1><sekce2><vyber1>true"
                               "</vyber1></sekce2><skupina1><sekce5><zaznam><partner><subjekt><ic>12345678</ic><nazev>Alfa"
                               "</nazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><obecNazev>Brno</obecNazev>"
                               "</subjekt></partner></zaznam></sekce5></skupina1>")
                               .arg(QString::fromLatin1(kod)));
        EXPECT_EQ(z->Var(QStringLiteral("p1_TypHlaseni")), QString::fromUtf8(text)) << kod;
        EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpBatTab5Sk1"), {"PARTNER"}),
                  QStringList({"(Firma) 12345678, Alfa,  Dlouhá, 12,  Brno, "}));
    }
}

} // namespace
