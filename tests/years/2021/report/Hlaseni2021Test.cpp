// The shared part of the 2021 report data: the take-back page-1 header (reporter variants,
// address forms, filled-in-by data) and the section-1 properties.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/report/Report.h"
#include "years/2021/report/uHlaseni_F_ODP_ZARIZENI_2021_1.h"

#include <gtest/gtest.h>

namespace {

// A facility file whose section 1 holds the given reporter, address and filler.
QString Sekce1(const QString& pOhlasovatel, const QString& pOstatni = QString())
{
    // The reporter's markup goes in as %1 and any further section-1 markup as %2, after a fixed
    // year of 2021.
    return HlaseniXml(QStringLiteral("F_ODP_ZARIZENI"),
                          QStringLiteral("<sekce1><rok>2021</rok>%1%2</sekce1>").arg(pOhlasovatel, pOstatni));
}

QString AdresaCr(const QString& pObsah)
{
    // The given house-number elements are wrapped in the full written-out Czech address path. The
    // fixed town, postcode and ZUJ code let every case check the same three values.
    return QStringLiteral("<ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr>%1<zujNazev>Brno</zujNazev>"
                          "<psc>60200</psc><zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber>"
                          "</adresa></ohlasovatel>")
        .arg(pObsah);
}

TEST(Hlavicka2021, ReporterVariantDecidesNumberAndName)
{
    struct Pripad
    {
        const char* vyber;
        const char* ico;
        const char* nazev;
    };
    // Only the legal person's number is padded to eight digits: 1234 gives "00001234", while the
    // self-employed person keeps "1234". Foreign reporters and those without a number print
    // identifikacniCislo as written.
    const Pripad pripady[] = {
        {"<pravnickaOsoba><nazev>Alfa</nazev><ic>1234</ic></pravnickaOsoba>", "00001234", "Alfa"},
        {"<fyzickaOsobaPodnikajici><nazev>Beta</nazev><ic>1234</ic></fyzickaOsobaPodnikajici>", "1234", "Beta"},
        {"<zahranicniOsoba><nazev>Gamma GmbH</nazev><identifikacniCislo>DE-77</identifikacniCislo></zahranicniOsoba>",
         "DE-77", "Gamma GmbH"},
        {"<pravnickaOsobaBezIc><nazev>Delta</nazev><identifikacniCislo>X1</identifikacniCislo></pravnickaOsobaBezIc>",
         "X1", "Delta"},
        // The legal person wins over a foreign one given as well.
        {"<zahranicniOsoba><nazev>Cizí</nazev><identifikacniCislo>F9</identifikacniCislo></zahranicniOsoba>"
         "<pravnickaOsoba><nazev>Domácí</nazev><ic>25596641</ic></pravnickaOsoba>",
         "25596641", "Domácí"},
        // An empty variant counts as absent.
        {"<pravnickaOsoba/>", "", ""},
        // An identification number longer than eight characters prints as blanks.
        {"<pravnickaOsoba><nazev>Dlouhé</nazev><ic>123456789</ic></pravnickaOsoba>", "        ", "Dlouhé"},
    };
    // Every case writes under the same name h.xml and is shown before the next case writes it
    // again.
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyber);
        const QString xml = Sekce1(QStringLiteral("<ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel>")
                                       .arg(QString::fromUtf8(p.vyber)));
        auto z = Zobraz(soubory.Zapis(QStringLiteral("h.xml"), xml));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceIco")), QString::fromUtf8(p.ico));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceNazev")), QString::fromUtf8(p.nazev));
        // The year comes from the fixed <rok>2021</rok> that Sekce1 puts in front of the reporter.
        EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QStringLiteral("2021"));
    }
}

TEST(Hlavicka2021, StreetJoinsTheHouseNumbersThatAreThere)
{
    struct Pripad
    {
        const char* cisla;
        const char* ulice;
    };
    // Descriptive and orientation numbers join with "/", either one alone follows the street after
    // a blank, and surrounding blanks of the street are dropped.
    const Pripad pripady[] = {
        {"<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>", "Dlouhá 12/3a"},
        {"<ulice>Dlouhá</ulice><cisloOrientacni>3a</cisloOrientacni>", "Dlouhá 3a"},
        {"<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>", "Dlouhá 12"},
        {"<ulice> Dlouhá </ulice>", "Dlouhá"},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cisla);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("h.xml"), Sekce1(AdresaCr(QString::fromUtf8(p.cisla)))));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceUlice")), QString::fromUtf8(p.ulice));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceObec")), QStringLiteral("Brno"));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobcePsc")), QStringLiteral("60200"));
        // p1_VyrobceZuj is the zujKod AdresaCr always adds: 582786.
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceZuj")), QStringLiteral("582786"));
    }
}

// An address from the basic registers is printed in the same lines as a written-out one.
TEST(Hlavicka2021, RegisterAddressIsPrinted)
{
    struct Pripad
    {
        const char* iszr;
        const char* ulice;
        const char* obec;
        const char* psc;
    };
    const Pripad pripady[] = {
        {"<adresaPolozkova><obecKod>571164</obecKod><obecNazev>Lhota</obecNazev><castObceNazev>Dolní Lhota"
         "</castObceNazev><postaKod>53701</postaKod><cisloDomovni>15</cisloDomovni></adresaPolozkova>",
         "Dolní Lhota 15", "Lhota", "53701"},
        {"<adresaPolozkova><obecNazev>Praha</obecNazev><uliceNazev>Vinohradská</uliceNazev><cisloDomovni>1511"
         "</cisloDomovni><cisloOrientacni>230</cisloOrientacni><cisloOrientacniPismeno>a</cisloOrientacniPismeno>"
         "</adresaPolozkova>",
         "Vinohradská 1511/230a", "Praha", ""},
        {"<adresaRadkova><radekAdresy1>Družstevní 181</radekAdresy1><radekAdresy3>671 82 Dobšice</radekAdresy3>"
         "</adresaRadkova>",
         "Družstevní 181", "671 82 Dobšice", ""},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.iszr);
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("h.xml"),
            Sekce1(QStringLiteral("<ohlasovatel><adresa><adresaVyber><adresaIszr>%1</adresaIszr></adresaVyber></adresa>"
                                  "</ohlasovatel>")
                       .arg(QString::fromUtf8(p.iszr)))));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceUlice")), QString::fromUtf8(p.ulice));
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceObec")), QString::fromUtf8(p.obec));
        // Neither the second nor the third case has postaKod, so the postcode prints empty.
        EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobcePsc")), QString::fromUtf8(p.psc));
    }
}

TEST(Hlavicka2021, FillerContactsAndDate)
{
    TSoubory soubory;
    const QString vyplnil = QStringLiteral(
        "<hlaseniVyplnil><jmeno>Jana</jmeno><prijmeni>Nováková</prijmeni><kontakt><email>jana@firma.cz</email>"
        "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon><fax/></kontakt>"
        "<datumVyplneni>2022-02-03</datumVyplneni></hlaseniVyplnil>");
    auto z = Zobraz(soubory.Zapis(QStringLiteral("h.xml"), Sekce1(QString(), vyplnil)));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZpracovatelVyplnil")), QStringLiteral("Jana Nováková"));
    // Prefix and number join with one blank: "+420 123456789".
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZpracovatelTel")), QStringLiteral("+420 123456789"));
    // An empty fax element prints as a single blank, not as an empty string.
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZpracovatelFax")), QStringLiteral(" "));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZpracovatelMail")), QStringLiteral("jana@firma.cz"));
    // The date "2022-02-03" is rearranged to day, month, year with dots: "03.02.2022".
    EXPECT_EQ(z->Var(QStringLiteral("p1_DatumVyhotoveni")), QStringLiteral("03.02.2022"));

    // A date that is not "yyyy-mm-dd" and a year that is no number print empty.
    const QString spatne = HlaseniXml(QStringLiteral("F_ODP_ZARIZENI"),
                                          QStringLiteral("<sekce1><rok></rok><hlaseniVyplnil><datumVyplneni>3.2.2022"
                                                         "</datumVyplneni></hlaseniVyplnil></sekce1>"));
    // The empty rok and the dotted date go into the same file, so one showing checks both.
    auto z2 = Zobraz(soubory.Zapis(QStringLiteral("h2.xml"), spatne));
    EXPECT_EQ(z2->Var(QStringLiteral("p1_DatumVyhotoveni")), QString());
    EXPECT_EQ(z2->Var(QStringLiteral("p1_Rok")), QString());
}

// A foreign address on a take-back template: the single-character boxes give way to the
// whole ZIP code and country name, and the two captions change.
TEST(Hlavicka2021, ForeignAddressSwitchesTheAddressObjects)
{
    TSoubory soubory;
    const QString path = soubory.Zapis(
        QStringLiteral("h.xml"),
        Sekce1(QStringLiteral("<ohlasovatel><adresa><adresaVyber><adresaNonIszr><addressNonCr><countryCode>AT</countryCode>"
                              "<countryName>Rakousko</countryName><addressLine1>Ringstraße 5</addressLine1>"
                              "<addressLine2>Wien</addressLine2><zipCode>A-1010</zipCode></addressNonCr>"
                              "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>")));
    // A minimal report is built by hand, holding only the named objects p_VyplnSekci1 switches or
    // retitles.
    TfrxReport report;
    auto* page = report.Add(std::make_unique<TfrxReportPage>());
    auto* band = page->Add(std::make_unique<TfrxBand>(TfrxBandKind::ReportTitle));
    auto memo = [band](const QString& name, const QString& text, bool visible) {
        auto* m = band->Add(std::make_unique<TfrxMemoView>());
        m->SetName(name);
        m->SetText(text);
        m->SetVisible(visible);
    };
    memo(QStringLiteral("memPscOhlasovatel"), QStringLiteral("PSČ:"), true);
    memo(QStringLiteral("memIcZujOhlasovatel"), QStringLiteral("IČZÚJ:"), true);
    // The ZIP and country objects start hidden, so seeing them visible afterwards proves the fill
    // switched them on.
    memo(QStringLiteral("memZipOhlasovatel"), QStringLiteral("[p1_VyrobcePsc]"), false);
    memo(QStringLiteral("memStatOhlasovatel"), QStringLiteral("[p1_VyrobceZuj]"), false);
    // Six ZUJ boxes and five postcode boxes start visible; all of them must end hidden.
    for (int i = 1; i <= 6; ++i)
        memo(QStringLiteral("memZuj%1").arg(i), QString(), true);
    for (int i = 1; i <= 5; ++i)
        memo(QStringLiteral("memPsc%1").arg(i), QString(), true);

    THlaseniF_ODP_ZARIZENI_2021_1 hlaseni(path);
    // Init reads the file before section 1 is filled into the hand-made report.
    hlaseni.Init();
    hlaseni.p_VyplnSekci1(&report);

    auto viditelny = [&report](const QString& name) { return report.FindObject(name)->Visible(); };
    EXPECT_TRUE(viditelny(QStringLiteral("memZipOhlasovatel")));
    EXPECT_TRUE(viditelny(QStringLiteral("memStatOhlasovatel")));
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(viditelny(QStringLiteral("memZuj%1").arg(i)));
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(viditelny(QStringLiteral("memPsc%1").arg(i)));
    EXPECT_EQ(static_cast<TfrxMemoView*>(report.FindObject(QStringLiteral("memPscOhlasovatel")))->Text(),
              QStringLiteral("ZIP kód:"));
    EXPECT_EQ(static_cast<TfrxMemoView*>(report.FindObject(QStringLiteral("memIcZujOhlasovatel")))->Text(),
              QStringLiteral("Název státu:"));
    const TfrxVariables& v = report.Variables();
    // Variables are stored as quoted expressions: 'Ringstraße 5'. The ZIP code goes into the
    // postcode variable, and the country name goes into the ZUJ variable.
    EXPECT_EQ(v.Get(QStringLiteral("p1_VyrobceUlice")), QStringLiteral("'Ringstraße 5'"));
    EXPECT_EQ(v.Get(QStringLiteral("p1_VyrobceObec")), QStringLiteral("'Wien'"));
    EXPECT_EQ(v.Get(QStringLiteral("p1_VyrobcePsc")), QStringLiteral("'A-1010'"));
    EXPECT_EQ(v.Get(QStringLiteral("p1_VyrobceZuj")), QStringLiteral("'Rakousko'"));
}

// The take-back section-1 properties over a section read by another form's loader.
class TSekce1TakeBack : public TSekce1_ODPRZ_2021
{
public:
    // The loader is replaced with one that reads nothing and returns false, so only the properties
    // are exercised. Their input is copied in by the test.
    bool p_LoadSekce1(IXMLNode*) override { return false; }
};

TEST(Sekce1_2021, SupplementaryReportAndItsRegularNumber)
{
    struct Pripad
    {
        const char* obsah;
        bool doplnene;
        const char* cislo;
    };
    // An empty doplnene counts as a regular report with no number, the same as radne.
    const Pripad pripady[] = {
        {"<radne/>", false, ""},
        {"<doplnene><evidencniCislo>ZAR-2021-77120</evidencniCislo></doplnene>", true, "ZAR-2021-77120"},
        {"<doplnene/>", false, ""},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obsah);
        const QString path = soubory.Zapis(
            QStringLiteral("h.xml"),
            Sekce1(QStringLiteral("<radneDoplneneHlaseni>%1</radneDoplneneHlaseni>").arg(QString::fromUtf8(p.obsah))));
        THlaseniF_ODP_ZARIZENI_2021_1 hlaseni(path);
        hlaseni.Init();
        TSekce1TakeBack sekce;
        // The supplementary-report element comes from a facility report loaded by its own form, so
        // the take-back properties are checked against another form's section 1.
        sekce.FRadneDoplneneHlaseni = hlaseni.Sekce1()->FRadneDoplneneHlaseni;
        EXPECT_EQ(sekce.DoplneneHlaseni(), p.doplnene);
        EXPECT_EQ(sekce.EvidCisloRadnehoHlaseni(), QString::fromUtf8(p.cislo));
    }
}

} // namespace
