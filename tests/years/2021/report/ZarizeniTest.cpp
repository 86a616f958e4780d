// The 2021 facility report: what a full file fills, which pages and check boxes show, the
// two tables, and the rules for house numbers, coordinates and yes/no values.
#include "tests/years/2021/report/Rok2021.h"

#include <gtest/gtest.h>

namespace {

// Every test below builds its input through this helper, so all of them share the F_ODP_ZARIZENI
// root and differ only in the body placed inside it.
QString Zarizeni(const QString& pObsah)
{
    return HlaseniXml(QStringLiteral("F_ODP_ZARIZENI"), pObsah);
}

// The fixture fills sections 1, 2, 3 and 3b, so all five pages are expected to show. The table
// below pairs each report variable with the exact text it must print. Section 3b's site prints in
// two lines with an empty post code, while section 3's site is itemised into street, municipality
// and post code.
TEST(Zarizeni2021, FullFileFillsEveryPage)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODP_ZARIZENI.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));

    // Sections 3 and 3b print on sheets of their own, each from its own variables.
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2021"},
        {"p1_koduradu", "KUJHM"},
        {"p1_VyrobceIco", "05187648"},
        {"p1_VyrobceNazev", "Kompostárny Jižní Morava s.r.o."},
        // Addresses of the basic registers: itemised and in lines.
        {"p1_VyrobceUlice", "Dobšická 3521/40c"},
        {"p1_VyrobceObec", "Znojmo"},
        {"p1_VyrobcePsc", "66902"},
        {"p1_VyrobceZuj", "593711"},
        {"p3b_provozovnaUlice", "Dobšice, Družstevní 181"},
        {"p3b_provozovnaObec", "okres Znojmo, 671 82 Dobšice"},
        {"p3b_provozovnaPsc", ""},
        {"p3_provozovnaUlice", "Polní trať „Za Dráhou“ parc. č. 1187/4"},
        {"p3_provozovnaObec", "Dobšice"},
        {"p3_provozovnaPsc", "67182"},
        {"p1_ZpracovatelVyplnil", "Petra Horáčková"},
        {"p1_ZpracovatelTel", "+420 515 226 014"},
        {"p1_ZpracovatelFax", "+420 515 226 015"},
        {"p1_ZpracovatelMail", "horackova@kompostarny-jm.cz"},
        {"p1_DatumVyhotoveni", "01.03.2022"},
        {"p1_TypVyrobce", ""},
        {"p2_icz", "CZB00821"},
        {"p2_datumzahajeni", "01.04.2014"},
        {"p2_datumpreruseni", "15.01.2021"},
        {"p2_datumobnoveni", "01.03.2021"},
        {"p2_datumukonceni", ""},
        {"p3b_prvniohlaseni", "NE"},
        {"p3b_icz", "CZB00823"},
        {"p3b_datumzahajeni", "16.09.2019"},
        {"p3b_datumukonceni", ""},
        {"p3b_provozovnaNazev", "Aplikace upravených kalů – ZD Dobšice, honu „Nad Mlýnem“"},
        {"p3b_provozovnaGPSn", "48° 51' 3''"},
        {"p3b_provozovnaGPSe", "16° 4' 58.02''"},
        {"p3_prvniohlaseni", "ANO"},
        {"p3_icz", "CZB00822"},
        {"p3_datumzahajeni", "01.06.2021"},
        {"p3_datumukonceni", "31.12.2021"},
        {"p3_provozovnaNazev", "Kompostárna Dobšice – plocha B"},
        {"p3_provozovnaGPSn", "48° 50' 41.275''"},
        {"p3_provozovnaGPSe", "16° 5' 12,9''"},
        {"p3_integrovanepovoleni", "ANO"},
        {"p3_pid", "MZPR0K4L5M6N"},
        {"p3_provozovnaMobilni", "NE"},
        {"p3_technologieNazev", "Otevřená kompostárna na zpevněné ploše"},
        {"p3_technologieVyrobce", "Agrotechnika Hodonín s.r.o."},
        {"p3_kapacita1", "4500"},
        {"p3_kapacita2", "4000"},
        {"p3_kapacita3", "60"},
        {"p3_kapacita4", "1800"},
    };
    // Each failure is tagged with the variable's name. The expected texts are decoded from UTF-8
    // because the table holds Czech letters in plain char literals.
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;

    // Of the four legal-basis boxes, only chkPar14_1 is expected for the fixture. Of the two
    // sludge boxes, only chkKalySUlozenim is expected.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkPar14_1")));
    for (const char* jiny : {"chkPar14_2", "chkPar33_1", "chkPar14_2_kaly", "chkKalyBezUlozeni"})
        EXPECT_FALSE(z->Viditelny(QString::fromLatin1(jiny))) << jiny;
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkKalySUlozenim")));

    // The lists page holds the lists of both sections, section 3 first.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")),
              QStringList({"200201|O|Biologicky rozložitelný odpad", "020103|O|Odpad rostlinných pletiv",
                           "190805|O|Kaly z čištění komunálních odpadních vod",
                           "190805|O|Kaly z čištění komunálních odpadních vod"}));
    // Handling-code rows are expected as "code|name", two columns. Waste rows above carry three,
    // "code|category|name".
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani")),
              QStringList({"R3|Recyklace/znovuzískání organických látek", "R13|Skladování odpadů před využitím",
                           "R10|Aplikace do půdy, která je přínosem pro zemědělství"}));

    // The printed form carries the values of both sections, the lists included.
    const QString tisk = z->Vytisteno();
    // Each text only has to occur somewhere in the printed output. "Strana 5 z 5" checks that the
    // printed page count agrees with the five visible pages.
    for (const char* text : {"KUJHM", "Kompostárny Jižní Morava s.r.o.", "01.03.2022", "MZPR0K4L5M6N",
                             "Kompostárna Dobšice – plocha B", "Aplikace upravených kalů – ZD Dobšice",
                             "Biologicky rozložitelný odpad",
                             "Kaly z čištění komunálních odpadních vod", "R10", "Odpady příjmané do zařízení",
                             "Strana 5 z 5"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The shown box does not follow document order. In the second case par33bOdst1 comes first, yet
// chkPar14_1 is expected. The bases are therefore tried in a fixed order in which each par14 box
// comes before chkPar33_1.
TEST(Zarizeni2021, FirstLegalBasisPresentIsTheOnlyBoxShown)
{
    TSoubory soubory;
    struct Pripad
    {
        const char* zarizeni;
        const char* box;
    };
    // The last case leaves zarizeni empty and expects no box at all. Since no other section is
    // given, every case expects only Page1.
    const Pripad pripady[] = {
        {"<par14Odst2/><par33bOdst1/>", "chkPar14_2"},
        {"<par33bOdst1/><par14Odst1/>", "chkPar14_1"},
        {"<par14Odst2PUK/>", "chkPar14_2_kaly"},
        {"", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zarizeni);
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("z.xml"),
            Zarizeni(QStringLiteral("<sekce1><zarizeni>%1</zarizeni></sekce1>").arg(QString::fromLatin1(p.zarizeni)))));
        // A box must be visible exactly when it is the case's box. The p.box test short-circuits
        // the empty case, so all four boxes are then expected hidden.
        for (const char* box : {"chkPar14_1", "chkPar14_2", "chkPar33_1", "chkPar14_2_kaly"})
            EXPECT_EQ(z->Viditelny(QString::fromLatin1(box)), p.box && qstrcmp(box, p.box) == 0) << box;
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    }
}

// sekce1 and sekce3 are present but empty; only sekce2 has content. The expected pages are 1 and
// 2, so an empty section element does not bring in its page.
TEST(Zarizeni2021, OnlySectionTwoShowsPagesOneAndTwo)
{
    TSoubory soubory;
    auto z = Zobraz(soubory.Zapis(QStringLiteral("z.xml"),
                                  Zarizeni(QStringLiteral("<sekce1/><sekce2><icz>CZA00001</icz></sekce2><sekce3/>"))));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    EXPECT_EQ(z->Var(QStringLiteral("p2_icz")), QStringLiteral("CZA00001"));
    // The placeholder table stands in for both lists.
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetZarizeniOdpady")).isEmpty());
}

// A facility that names accepted wastes but no handling code still gets its list printed.
TEST(Zarizeni2021, WasteListWithoutHandlingCodesIsPrinted)
{
    TSoubory soubory;
    // The first entry's category O_N must print as "O/N", and the second, with no category, leaves
    // the middle column empty ("170101||Beton"). Page5 still shows with no handling codes at all,
    // and jePrvniOhlaseni "1" gives ANO.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("z.xml"),
        Zarizeni(QStringLiteral("<sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni><katalogOdpadu><odpadSeq>"
                                "<katalogoveCisloOdpadu><kod>170101</kod><nazev>Beton</nazev></katalogoveCisloOdpadu>"
                                "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet></odpadSeq><odpadSeq>"
                                "<katalogoveCisloOdpadu><kod>170101</kod><nazev>Beton</nazev></katalogoveCisloOdpadu>"
                                "</odpadSeq></katalogOdpadu></sekce3>"))));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")), QStringList({"170101|O/N|Beton", "170101||Beton"}));
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetZarizeniNakladani")).isEmpty());
    EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QStringLiteral("ANO"));
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("O/N")));
}

// "1" gives ANO, and so does "true" in either case ("TRUE" too). The Czech "ano", "0" and an empty
// element all give NE.
TEST(Zarizeni2021, MobileFacilityYesOnlyForOneOrTrue)
{
    TSoubory soubory;
    const std::pair<const char*, const char*> pripady[] = {
        {"1", "ANO"}, {"true", "ANO"}, {"TRUE", "ANO"}, {"0", "NE"}, {"ano", "NE"}, {"", "NE"}};
    // Every case writes the same name, z.xml, and shows it again before checking
    // p3_provozovnaMobilni.
    for (const auto& [text, ocekavano] : pripady) {
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("z.xml"),
            Zarizeni(QStringLiteral("<sekce3><jePrvniOhlaseni>0</jePrvniOhlaseni><mobilniZarizeni>%1</mobilniZarizeni>"
                                    "</sekce3>")
                         .arg(QString::fromLatin1(text)))));
        EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaMobilni")), QString::fromLatin1(ocekavano)) << text;
    }
}

// One address is placed in section 3 and in section 3b to compare how each prints it.
TEST(Zarizeni2021, SiteAddressAndCoordinatesOnPagesThreeAndThreeB)
{
    const QString adresa = QStringLiteral(
        "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><zujKod>582786</zujKod><zujNazev>Brno</zujNazev>"
        "<ulice>Polní</ulice><psc>60200</psc><cisloOrientacni>2</cisloOrientacni><cisloPopisne>7</cisloPopisne>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>");
    TSoubory soubory;
    auto z3 = Zobraz(soubory.Zapis(
        QStringLiteral("z3.xml"),
        Zarizeni(QStringLiteral("<sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni>%1</sekce3>").arg(adresa))));
    // Section 3 joins street, číslo popisné and číslo orientační as "Polní 7/2". The ZUJ code goes
    // to p3_provozovnaIczuj, and no souradnice element leaves both coordinates empty.
    EXPECT_EQ(z3->Var(QStringLiteral("p3_provozovnaUlice")), QStringLiteral("Polní 7/2"));
    EXPECT_EQ(z3->Var(QStringLiteral("p3_provozovnaObec")), QStringLiteral("Brno"));
    EXPECT_EQ(z3->Var(QStringLiteral("p3_provozovnaPsc")), QStringLiteral("60200"));
    EXPECT_EQ(z3->Var(QStringLiteral("p3_provozovnaIczuj")), QStringLiteral("582786"));
    EXPECT_EQ(z3->Var(QStringLiteral("p3_provozovnaGPSn")), QString());
    EXPECT_EQ(z3->Var(QStringLiteral("p3_provozovnaGPSe")), QString());

    // Here section 3b is filled on its own, with jePrvniOhlaseni "true". souradniceN has no
    // children, and souradniceE has empty degrees, minutes and seconds.
    auto z3b = Zobraz(soubory.Zapis(
        QStringLiteral("z3b.xml"),
        Zarizeni(QStringLiteral("<sekce3b><jePrvniOhlaseni>true</jePrvniOhlaseni>%1<souradnice><souradniceN/>"
                                "<souradniceE><degrees/><minutes/><seconds/></souradniceE></souradnice></sekce3b>")
                     .arg(adresa))));
    EXPECT_EQ(z3b->ViditelneStrany(), QStringList({"Page1", "Page4"}));
    // Section 3b writes the same numbers as "Polní 7, 2". Both the childless and the empty
    // coordinate elements print as "0° 0' 0''".
    EXPECT_EQ(z3b->Var(QStringLiteral("p3b_provozovnaUlice")), QStringLiteral("Polní 7, 2"));
    EXPECT_EQ(z3b->Var(QStringLiteral("p3b_provozovnaGPSn")), QStringLiteral("0° 0' 0''"));
    EXPECT_EQ(z3b->Var(QStringLiteral("p3b_provozovnaGPSe")), QStringLiteral("0° 0' 0''"));
    EXPECT_EQ(z3b->Var(QStringLiteral("p3b_prvniohlaseni")), QStringLiteral("ANO"));
    // Filling section 3b leaves section 3's variables empty. Without section 3, neither sludge box
    // shows.
    EXPECT_EQ(z3b->Var(QStringLiteral("p3_provozovnaUlice")), QString());
    EXPECT_FALSE(z3b->Viditelny(QStringLiteral("chkKalyBezUlozeni")));
    EXPECT_FALSE(z3b->Viditelny(QStringLiteral("chkKalySUlozenim")));
}

// A section that omits the first-report flag, or leaves it empty, is still shown: the
// flag prints empty instead of the whole report failing.
TEST(Zarizeni2021, MissingFirstReportFlagDoesNotStopTheReport)
{
    TSoubory soubory;
    // jePrvniOhlaseni is present but empty, and katalogOdpadu has no entries. Page5 is still
    // expected because handling codes exist. par33bOdst1 alone selects chkPar33_1, and
    // mobilniZarizeni "1" gives ANO.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("z.xml"),
        Zarizeni(QStringLiteral("<sekce1><zarizeni><par33bOdst1/></zarizeni></sekce1><sekce3><jePrvniOhlaseni>"
                                "</jePrvniOhlaseni><icz>CZC00391</icz><mobilniZarizeni>1</mobilniZarizeni>"
                                "<katalogOdpadu/><kodyZpusobuNakladani><kodySeq><kod>R12</kod><nazev>Úprava odpadů"
                                " k využití</nazev></kodySeq></kodyZpusobuNakladani></sekce3>"))));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaMobilni")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Var(QStringLiteral("p3_icz")), QStringLiteral("CZC00391"));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkPar33_1")));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani")), QStringList({"R12|Úprava odpadů k využití"}));

    // With the flag element missing altogether, the other values of the section still print.
    auto bez = Zobraz(soubory.Zapis(QStringLiteral("z2.xml"), Zarizeni(QStringLiteral("<sekce3><icz>X</icz></sekce3>"))));
    EXPECT_EQ(bez->Var(QStringLiteral("p3_prvniohlaseni")), QString());
    EXPECT_EQ(bez->Var(QStringLiteral("p3_icz")), QStringLiteral("X"));
}

// A foreign reporter's post code and country print whole in fields of their own, captioned
// as such, instead of in the letter boxes of a Czech post code and municipality code.
TEST(Zarizeni2021, ForeignReporterAddressPrintsWhole)
{
    // A non-Czech address (addressNonCr): addressLine1 is expected as the street and addressLine2
    // as the municipality.
    const QString ohlasovatel = QStringLiteral(
        "<sekce1><ohlasovatel><adresa><adresaVyber><adresaNonIszr><addressNonCr><countryCode>AT</countryCode>"
        "<countryName>Rakousko</countryName><addressLine1>Hauptstraße 112</addressLine1><addressLine2>Marchtrenk"
        "</addressLine2><zipCode>A-4614</zipCode></addressNonCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "</sekce1>");
    TSoubory soubory;
    // Both root names must give the same printed result.
    for (const char* koren : {"F_ODP_ZARIZENI", "F_ODP_ZARIZENI_541_2020"}) {
        SCOPED_TRACE(koren);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("cizi.xml"), HlaseniXml(QString::fromLatin1(koren), ohlasovatel)));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceUlice")), QStringLiteral("Hauptstraße 112"));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceObec")), QStringLiteral("Marchtrenk"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memZipOhlasovatel")), QStringLiteral("A-4614"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memStatOhlasovatel")), QStringLiteral("Rakousko"));
        // The objects named for the post-code and ZUJ captions print the captions "ZIP kód:" and
        // "Název státu:". The Czech letter boxes memPsc1 and memZuj1 are expected to give no value
        // at all.
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memPscOhlasovatel")), QStringLiteral("ZIP kód:"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memIcZujOhlasovatel")), QStringLiteral("Název státu:"));
        EXPECT_FALSE(z->Vytisteny(QStringLiteral("memPsc1")));
        EXPECT_FALSE(z->Vytisteny(QStringLiteral("memZuj1")));
    }
}

} // namespace
