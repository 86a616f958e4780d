// The 2021 facility report under act 541/2020: the full file, the facility kind and its
// annex-4 sub-identification, the OPŽP mark, yes/no values and the lists page.
#include "tests/years/2021/report/Rok2021.h"

#include <gtest/gtest.h>

namespace {

// The twelve memo names of the annex-4 sub-identification; each case checks all of them.
const char* const kPodidentifikace[] = {
    "memVyrobaPapiruLepenky",     "memVyrobaSkla",         "memVyrobaKovu",
    "memBioplynovaStanice",       "memUpravKalyZemedelskaPuda", "memZasypavaniZeminouKamenim",
    "memVyuzitiSedimentu",        "memVyrobaChemickychLatek",   "memVyrobaPlastuKaucukuVlaken",
    "memZpracovaniOdpElektrozarizeni", "memZpracovaniOdpPneumatik", "memSkladOdpadu"};

// Wraps the given sections in an F_ODP_ZARIZENI_541_2020 report file.
QString Zarizeni541(const QString& pObsah)
{
    return HlaseniXml(QStringLiteral("F_ODP_ZARIZENI_541_2020"), pObsah);
}

TEST(Zarizeni541_2021, FullFileFillsEveryPage)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODP_ZARIZENI_541_2020.xml")));
    // The full file fills every section, so all four pages show.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    // Yes/no values print "ANO" or empty; a change report prints "Změna" in p3_zmena. Dates in
    // section 2 and the end date in section 3 print as day.month.year, while suDatumVydani and
    // puDatumVydani keep their stored form "2020-10-05".
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_koduradu", "KUPAK"},
        {"p1_VyrobceIco", "60321172"},
        {"p1_VyrobceNazev", "Miroslav Bělohlávek – Zemní práce a recyklace"},
        {"p1_VyrobceUlice", "Hradecká 1290/8"},
        {"p1_VyrobceObec", "Pardubice"},
        {"p1_VyrobcePsc", "53002"},
        {"p1_VyrobceZuj", "555134"},
        {"p1_ZpracovatelFax", " "},
        {"p2_icz", "CZE00417"},
        {"p2_mobilnizarizeni", "ANO"},
        {"p2_integrovanepovoleni", "ANO"},
        {"p2_PID", "MZPR0P1Q2R3S"},
        {"p2_datumpreruseni", "12.07.2021"},
        {"p3_prvniohlaseni", ""},
        {"p3_zmena", "Změna"},
        {"p3_icz", "CZE00418"},
        {"p3_integrovanepovoleni", "ANO"},
        {"p3_pid", ""},
        {"p3_datumukonceni", "30.11.2021"},
        {"p3_nazevZarizeni", "Sklad stavebních odpadů Semtín"},
        {"p3_provozovnaUlice", "Průmyslová 112/3"},
        {"p3_provozovnaObec", "Pardubice"},
        {"p3_provozovnaPsc", "53002"},
        {"p3_provozovnaIczuj", "555134"},
        {"p3_SOP", "5309"},
        {"p3_cjSouhlasu", "OŽP/12345/2021/Ko"},
        {"p3_provozovnaGPSn", "50° 3' 11.8''"},
        {"p3_BAT", "ANO"},
        {"p3_technologieNazev", "Mobilní drtič stavebních odpadů"},
        {"p3_kalyBezUlozeni", "ANO"},
        {"p3_kalySUlozenim", ""},
        {"p3_suRozhodnuti", "ANO"},
        {"p3_suOznaceni", "Magistrát města Pardubic, stavební úřad"},
        {"p3_suDatumVydani", "2020-10-05"},
        {"p3_suDobaPlatnosti", "do 31. 12. 2026"},
        {"p3_zaverZjistovacihoRizeni", "ANO"},
        {"p3_CjPrislusnehoUradu", "KrÚ 55120/2020/OŽPZ/Pe"},
        {"p3_puDatumVydani", "2020-06-22"},
        {"p3_kapacita1", "25"},
        {"p3_kapacita3", "18000"},
        {"p3_kapacita6", "4200"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;

    // All three identification memos read "ANO" in the full file.
    for (const char* ident : {"memZarIdent1", "memZarIdent2", "memZarIdent3"})
        EXPECT_EQ(z->Text(QString::fromLatin1(ident)), QStringLiteral("ANO")) << ident;
    EXPECT_TRUE(z->Viditelny(QStringLiteral("memZarOpzp")));
    // Waste rows are code|category|name, in file order.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")), QStringList({"170101|O|Beton", "170102|O|Cihly"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani")).size(), 3);

    const QString tisk = z->Vytisteno();
    // The printed text must also hold text from the table rows, such as "N13" and "Skladování
    // odpadů".
    for (const char* text : {"Sklad stavebních odpadů Semtín", "Hradecká 1290/8", "Změna", "N13", "Skladování odpadů"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

TEST(Zarizeni541_2021, SubIdentificationMarksExactlyOneItem)
{
    TSoubory soubory;
    // The facility element placed in section 1, and the one memo expected to read "ANO" (nullptr
    // when none should).
    struct Pripad
    {
        const char* zarizeni;
        const char* oznaceny;
    };
    // The code is matched without regard to case ("sklad_odpadu" and "VYROBA_SKLA" both mark an
    // item). An unknown code marks nothing.
    const Pripad pripady[] = {
        {"<par21Odst3><podidentifikace>sklad_odpadu</podidentifikace></par21Odst3>", "memSkladOdpadu"},
        {"<par21Odst3><podidentifikace>VYROBA_SKLA</podidentifikace></par21Odst3>", "memVyrobaSkla"},
        // Without the annex-4 exemption the code is not looked at.
        {"<par64Odst2/><podidentifikace>VYROBA_SKLA</podidentifikace>", nullptr},
        {"<par21Odst3><podidentifikace>NEZNAMY</podidentifikace></par21Odst3>", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zarizeni);
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("z.xml"),
            Zarizeni541(QStringLiteral("<sekce1><zarizeni>%1</zarizeni></sekce1>").arg(QString::fromLatin1(p.zarizeni)))));
        // Exactly one of the twelve memos reads "ANO" and every other memo is empty; when nothing
        // is expected, all twelve stay empty.
        for (const char* polozka : kPodidentifikace)
            EXPECT_EQ(z->Text(QString::fromLatin1(polozka)),
                      p.oznaceny && qstrcmp(polozka, p.oznaceny) == 0 ? QStringLiteral("ANO") : QString())
                << polozka;
        // The case text tells whether the facility uses the annex-4 exemption. Only then does
        // memZarIdent3 read "ANO", while memZarIdent1 stays empty in every case.
        const bool par21 = QString::fromLatin1(p.zarizeni).startsWith(QLatin1String("<par21Odst3>"));
        EXPECT_EQ(z->Text(QStringLiteral("memZarIdent3")), par21 ? QStringLiteral("ANO") : QString());
        EXPECT_EQ(z->Text(QStringLiteral("memZarIdent1")), QString());
    }
}

// The OPŽP mark follows the Boolean element; a file that omits it is shown without the mark.
TEST(Zarizeni541_2021, OpzpMarkFollowsTheFlag)
{
    TSoubory soubory;
    // The Boolean values "1" and "true" show the mark; "0", an empty element and a missing element
    // hide it.
    const std::pair<const char*, bool> pripady[] = {
        {"<zarizeniPodporeneOpzp>1</zarizeniPodporeneOpzp>", true},
        {"<zarizeniPodporeneOpzp>true</zarizeniPodporeneOpzp>", true},
        {"<zarizeniPodporeneOpzp>0</zarizeniPodporeneOpzp>", false},
        {"<zarizeniPodporeneOpzp/>", false},
        {"", false},
    };
    for (const auto& [obsah, viditelny] : pripady) {
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("z.xml"), Zarizeni541(QStringLiteral("<sekce1>%1</sekce1>").arg(QString::fromLatin1(obsah)))));
        EXPECT_EQ(z->Viditelny(QStringLiteral("memZarOpzp")), viditelny) << obsah;
        // A file with only section 1 shows Page1 alone.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    }
}

TEST(Zarizeni541_2021, SectionTwoYesNoValues)
{
    TSoubory soubory;
    // Only Boolean forms are read: "1" and "True" give "ANO", "false" and "0" give "NE", and the
    // Czech word "ano" is not recognised and prints empty.
    const std::pair<const char*, const char*> pripady[] = {
        {"1", "ANO"}, {"True", "ANO"}, {"false", "NE"}, {"0", "NE"}, {"ano", ""}};
    for (const auto& [text, ocekavano] : pripady) {
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("z.xml"),
            Zarizeni541(QStringLiteral("<sekce2><icz>CZE1</icz><mobilniZarizeni>%1</mobilniZarizeni></sekce2>")
                            .arg(QString::fromLatin1(text)))));
        EXPECT_EQ(z->Var(QStringLiteral("p2_mobilnizarizeni")), QString::fromLatin1(ocekavano)) << text;
        // A missing element prints empty, not "NE".
        EXPECT_EQ(z->Var(QStringLiteral("p2_integrovanepovoleni")), QString());
        // The presence of section 2 adds Page2.
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    }
}

TEST(Zarizeni541_2021, SectionThreeWithWastesOnlyShowsTheListsPage)
{
    TSoubory soubory;
    // A file with only section 3 hides Page2 and still shows the lists page Page4. "ne" and "0"
    // are both used for the first-report and change flags.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("z.xml"),
        Zarizeni541(QStringLiteral("<sekce3><jePrvniOhlaseni>ne</jePrvniOhlaseni><ohlaseniZmeny>0</ohlaseniZmeny>"
                                   "<nazev>Dílna</nazev><katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>160214</kod>"
                                   "<nazev>Vyřazená zařízení</nazev></katalogoveCisloOdpadu>"
                                   "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet></odpadSeq>"
                                   "</katalogOdpadu></sekce3>"))));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page4"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")), QStringList({"160214|O|Vyřazená zařízení"}));
    // With no handling items the handling table has no rows.
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetZarizeniNakladani")).isEmpty());
    // Neither flag prints anything for these values.
    EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p3_zmena")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p3_nazevZarizeni")), QStringLiteral("Dílna"));
    // The missing decision element prints empty.
    EXPECT_EQ(z->Var(QStringLiteral("p3_zaverZjistovacihoRizeni")), QString());
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Dílna")));
}

} // namespace
