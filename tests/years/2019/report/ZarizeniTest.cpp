// The 2019 facility report: the fixture with both sections 3 and 3b against its printed
// values, the legal-basis boxes, the pages shown per section, the site address by section
// and the faults mended (sections 3 and 3b on their own variables, the lists of both
// sections, tolerant yes/no values, the authority's code).
#include "tests/years/2019/report/Rok2019.h"

#include <gtest/gtest.h>

namespace {

// Every call writes the name z.xml into the caller's folder and shows the report straight away,
// before the next case writes again.
std::unique_ptr<TZobrazeni> ZobrazZar(TSoubory& pSoubory, const QString& pObsah)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("z.xml"), Hlaseni2019Xml(QStringLiteral("F_ODP_ZARIZENI"), pObsah)));
}

// With an empty argument this gives an empty <zarizeni></zarizeni>, so section 1 carries only the
// year.
QString Sekce1(const QString& pZarizeni)
{
    return QStringLiteral("<sekce1><rok>2019</rok><zarizeni>%1</zarizeni></sekce1>").arg(pZarizeni);
}

// The four legal-basis boxes, in the order ViditelneChk reports them.
const QStringList kChk = {"chkPar14_1", "chkPar14_2", "chkPar33_1", "chkPar14_2_kaly"};

// Returns the visible boxes in kChk order, whatever their order on the page. It returns an empty
// list when none is visible.
QStringList ViditelneChk(const TZobrazeni& pZ)
{
    QStringList vysledek;
    for (const QString& chk : kChk)
        if (pZ.Viditelny(chk))
            vysledek << chk;
    return vysledek;
}

TEST(Zarizeni2019, FixtureWithBothSections)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_ZARIZENI.xml")));
    // Each pair is a report variable and its exact UTF-8 value from the fixture.
    const char* const hodnoty[][2] = {
        {"p1_koduradu", "170405"},
        {"p1_VyrobceIco", "25318136"},
        {"p1_VyrobceNazev", "Ekoservis Morava s.r.o."},
        // The reporter's address from the basic registers.
        {"p1_VyrobceUlice", "Purkyňova 2845/101a"},
        {"p1_VyrobceObec", "Brno"},
        {"p1_VyrobcePsc", "61200"},
        {"p1_VyrobceZuj", "582786"},
        {"p1_ZpracovatelVyplnil", "Jana Dvořáková"},
        {"p1_ZpracovatelTel", "+420 541123456"},
        {"p1_ZpracovatelFax", "+420 541123457"},
        {"p1_DatumVyhotoveni", "14.02.2020"},
        {"p2_icz", "CZB00412"},
        {"p2_datumzahajeni", "01.04.2005"},
        {"p2_datumukonceni", "31.12.2019"},
        // Section 3 keeps its own values on page 3 ...
        {"p3_prvniohlaseni", "ANO"},
        {"p3_integrovanepovoleni", "ANO"},
        {"p3_pid", "MZP/2017/550/123"},
        {"p3_provozovnaNazev", "Sběrný dvůr Žabovřesky"},
        {"p3_provozovnaUlice", "Havlíčkova 1583/12"},
        {"p3_provozovnaObec", "Jihlava"},
        {"p3_provozovnaPsc", "60200"},
        {"p3_provozovnaIczuj", "586846"},
        {"p3_provozovnaGPSn", "49° 12' 12.5''"},
        {"p3_provozovnaGPSe", "16° 35' 12.5''"},
        {"p3_provozovnaMobilni", "ANO"},
        {"p3_technologieNazev", "Drtička Doppstadt DW 3060"},
        {"p3_kapacita1", "11"},
        {"p3_kapacita4", "14"},
        // ... and section 3b has its own on page 4, its site from the basic registers.
        {"p3b_prvniohlaseni", "ANO"},
        {"p3b_provozovnaNazev", "Pozemek Kralice – využití kalů"},
        {"p3b_provozovnaUlice", "Purkyňova 2845/101"},
        {"p3b_datumpreruseni", "15.07.2019"},
    };
    // The variable name goes to each failure message, because all thirty-odd pairs share one
    // assertion.
    for (const auto& h : hodnoty)
        EXPECT_EQ(z->Var(QString::fromLatin1(h[0])), QString::fromUtf8(h[1])) << h[0];
    // Of the four legal-basis boxes, only chkPar14_1 is shown for this fixture.
    EXPECT_EQ(ViditelneChk(*z), QStringList({"chkPar14_1"}));
    // The sludge boxes are separate from kChk, and only "without landfilling" is ticked here.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkKalyBezUlozeni")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkKalySUlozenim")));
    // Both sections are present, so pages 3 and 4 are shown together.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    // The lists of both sections, section 3 first.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "KATEGORIE", "NAZEV"}),
              QStringList({"170405 | O | Železo a ocel", "150101 | N | Papírové a lepenkové obaly",
                           "200301 | O | Směsný komunální odpad", "160103 | N | Pneumatiky"}));
    // The two sections' handling lists are joined without removing duplicates, so R4 appears once
    // from each section.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD", "NAZEV"}),
              QStringList({"R4 | Recyklace kovů", "R12 | Úprava před využitím", "D10 | Spalování na pevnině",
                           "R4 | Recyklace kovů"}));
    // Both sites' names must reach the printed text, not just the variables.
    const QString text = z->Vytisteno();
    for (const char* t : {"Sběrný dvůr Žabovřesky", "Pozemek Kralice – využití kalů", "Spalování na pevnině", "170405"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

TEST(Zarizeni2019, SludgeOnlyFixture)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_ZARIZENI_kaly.xml")));
    // With only the sludge section, page 3 is dropped while pages 2, 4 and 5 remain.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page4", "Page5"}));
    // Section 3's site name stays empty rather than taking section 3b's value.
    EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaNazev")), QString());
}

// The first legal basis the file names decides the box, present even empty.
TEST(Zarizeni2019, LegalBasisBoxes)
{
    // One folder serves all five cases, which each write z.xml in turn.
    TSoubory soubory;
    // An empty element is enough to tick its box, and no element ticks none. When both par33bOdst1
    // and par14Odst1 are present, chkPar14_1 is the box shown.
    const std::pair<const char*, QStringList> pripady[] = {
        {"<par14Odst2/>", {"chkPar14_2"}},
        {"<par33bOdst1/>", {"chkPar33_1"}},
        {"<par33bOdst1/><par14Odst1/>", {"chkPar14_1"}},
        {"<par14Odst2PUK/>", {"chkPar14_2_kaly"}},
        {"", {}},
    };
    for (const auto& [zarizeni, ocekavane] : pripady)
        EXPECT_EQ(ViditelneChk(*ZobrazZar(soubory, Sekce1(QString::fromLatin1(zarizeni)))), ocekavane) << zarizeni;
}

TEST(Zarizeni2019, PagesPerSection)
{
    TSoubory soubory;
    // A section 2 holding only its identifier.
    const QString sekce2 = QStringLiteral("<sekce2><icz>CZ1</icz></sekce2>");
    // Without sections 3 and 3b, only pages 1 and 2 are shown.
    EXPECT_EQ(ZobrazZar(soubory, Sekce1(QString()) + sekce2)->ViditelneStrany(), QStringList({"Page1", "Page2"}));
    // A section 3 with wastes but no handling code still has its wastes printed.
    auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><icz>CZ1</icz><katalogOdpadu><odpadSeq>"
                                                                   "<katalogoveCisloOdpadu><kod>150101</kod><nazev>Obaly</nazev>"
                                                                   "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N"
                                                                   "</kategorieOdpaduVyberVycet></odpadSeq></katalogOdpadu></sekce3>"));
    // Section 3 alone shows pages 1, 3 and 5. Page 2 is dropped because no section 2 is given.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    // The category code O_N prints as "O/N".
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "KATEGORIE"}), QStringList({"150101 | O/N"}));
}

// Yes/no values: the first report flag from any yes/no spelling, empty when missing or no
// yes/no value; the mobile facility for "1" and "true".
TEST(Zarizeni2019, YesNoValues)
{
    TSoubory soubory;
    // "1" and "true" give ANO, while "0" and "false" give NE. An empty element, the value "možná"
    // and a missing element all give an empty string.
    const char* const prvni[][2] = {{"<jePrvniOhlaseni>1</jePrvniOhlaseni>", "ANO"},
                                    {"<jePrvniOhlaseni>true</jePrvniOhlaseni>", "ANO"},
                                    {"<jePrvniOhlaseni>0</jePrvniOhlaseni>", "NE"},
                                    {"<jePrvniOhlaseni>false</jePrvniOhlaseni>", "NE"},
                                    {"<jePrvniOhlaseni/>", ""},
                                    {"<jePrvniOhlaseni>možná</jePrvniOhlaseni>", ""},
                                    {"", ""}};
    for (const auto& p : prvni) {
        // The same flag goes into both sections, but each section has its own icz, so every case
        // also checks that 3 and 3b fill separate variables.
        auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><icz>CZ1</icz>%1</sekce3><sekce3b><icz>CZ2</icz>%1</sekce3b>")
                                                            .arg(QString::fromUtf8(p[0])));
        EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString::fromLatin1(p[1])) << p[0];
        EXPECT_EQ(z->Var(QStringLiteral("p3b_prvniohlaseni")), QString::fromLatin1(p[1])) << p[0];
        EXPECT_EQ(z->Var(QStringLiteral("p3_icz")), QStringLiteral("CZ1"));
        EXPECT_EQ(z->Var(QStringLiteral("p3b_icz")), QStringLiteral("CZ2"));
    }
    // Unlike the first-report flag, an empty mobile-facility value prints NE rather than an empty
    // string.
    const char* const mobilni[][2] = {{"1", "ANO"}, {"true", "ANO"}, {"0", "NE"}, {"", "NE"}};
    for (const auto& m : mobilni) {
        auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><mobilniZarizeni>%1</mobilniZarizeni></sekce3>")
                                                            .arg(QString::fromLatin1(m[0])));
        EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaMobilni")), QString::fromLatin1(m[1])) << m[0];
    }
}

// The house numbers of a site: "12/3" on page 3, "12, 3" on page 4.
TEST(Zarizeni2019, SiteAddressBySection)
{
    TSoubory soubory;
    const QString adresa = QStringLiteral("<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice>"
                                          "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
                                          "<zujNazev>Brno</zujNazev></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>");
    // The identical address goes into both sections, so any difference in the output comes from
    // the section alone.
    auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3>%1</sekce3><sekce3b>%1</sekce3b>").arg(adresa));
    EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaUlice")), QStringLiteral("Dlouhá 12/3"));
    // Section 3b joins the house numbers with ", " where section 3 uses "/".
    EXPECT_EQ(z->Var(QStringLiteral("p3b_provozovnaUlice")), QStringLiteral("Dlouhá 12, 3"));
    // The municipality name in the Czech address fills section 3b's town variable.
    EXPECT_EQ(z->Var(QStringLiteral("p3b_provozovnaObec")), QStringLiteral("Brno"));
}

} // namespace
