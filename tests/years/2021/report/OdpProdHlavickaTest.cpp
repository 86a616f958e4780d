// The production family's page-1 header: reporter variants, street rule, date, zero-report
// flag, establishment number and its label, telephone and note.
#include "tests/years/2021/report/Rok2021.h"

#include <gtest/gtest.h>

namespace {

// Wraps the given markup into section 1 of a production report with year 2021, so every case can
// also check Rok.
QString Sekce1(const QString& pObsah)
{
    return HlaseniXml(QStringLiteral("F_ODP_PROD"), QStringLiteral("<sekce1><rok>2021</rok>%1</sekce1>").arg(pObsah));
}

// A Czech address around the given street and number elements. Municipality, post code and
// municipality code are fixed, so only the street line differs between cases.
QString AdresaCr(const QString& pObsah)
{
    return QStringLiteral("<adresa><adresaVyber><adresaNonIszr><adresaCr>%1<zujNazev>Brno</zujNazev><psc>60200</psc>"
                          "<zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>")
        .arg(pObsah);
}

} // namespace

TEST(OdpProdHlavicka, ReporterVariantDecidesNumberAndName)
{
    // Each case pairs the markup of spolecnostVyber with the expected puvIc and puvNazev. A legal
    // person's IČ of four digits is left-padded with zeros to eight ("1234" becomes "00001234"). A
    // nine-digit or empty IČ prints eight spaces. A natural person's IČ is printed unpadded.
    // Foreign and IČ-less subjects print identifikacniCislo as given. An empty legal-person
    // element gives both values empty.
    const struct
    {
        const char* vyber;
        const char* ic;
        const char* nazev;
    } pripady[] = {
        {"<pravnickaOsoba><nazev>Alfa</nazev><ic>1234</ic></pravnickaOsoba>", "00001234", "Alfa"},
        {"<pravnickaOsoba><nazev>Alfa</nazev><ic>123456789</ic></pravnickaOsoba>", "        ", "Alfa"},
        {"<pravnickaOsoba><nazev>Alfa</nazev><ic/></pravnickaOsoba>", "        ", "Alfa"},
        {"<fyzickaOsobaPodnikajici><nazev>Beta</nazev><ic>1234</ic></fyzickaOsobaPodnikajici>", "1234", "Beta"},
        {"<zahranicniOsoba><nazev>Gamma</nazev><identifikacniCislo>AT-9</identifikacniCislo></zahranicniOsoba>", "AT-9",
         "Gamma"},
        {"<pravnickaOsobaBezIc><nazev>Delta</nazev><identifikacniCislo>L 1</identifikacniCislo></pravnickaOsobaBezIc>",
         "L 1", "Delta"},
        // Both filled: the legal person wins.
        {"<fyzickaOsobaPodnikajici><nazev>Beta</nazev><ic>1</ic></fyzickaOsobaPodnikajici>"
         "<pravnickaOsoba><nazev>Alfa</nazev><ic>25596641</ic></pravnickaOsoba>",
         "25596641", "Alfa"},
        {"<pravnickaOsoba/>", "", ""},
    };
    TSoubory soubory;
    // Every case reuses the file name h.xml and builds a fresh result from it.
    for (const auto& p : pripady) {
        // SCOPED_TRACE adds the input markup to any failure raised in this iteration.
        SCOPED_TRACE(p.vyber);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("h.xml"),
                                      Sekce1(QStringLiteral("<ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel>")
                                                 .arg(QString::fromUtf8(p.vyber)))));
        EXPECT_EQ(z->Var(QStringLiteral("puvIc")), QString::fromUtf8(p.ic));
        EXPECT_EQ(z->Var(QStringLiteral("puvNazev")), QString::fromUtf8(p.nazev));
        EXPECT_EQ(z->Var(QStringLiteral("Rok")), QStringLiteral("2021"));
    }
}

TEST(OdpProdHlavicka, StreetRuleForReporterAndEstablishment)
{
    // The expected street line joins the street with the descriptive and orientation numbers as
    // "12/3a", or with whichever of them is present. Without a street the number still follows a
    // space, giving " 12".
    const struct
    {
        const char* cisla;
        const char* ulice;
    } pripady[] = {
        {"<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>", "Dlouhá 12/3a"},
        {"<ulice>Dlouhá</ulice><cisloOrientacni>3a</cisloOrientacni>", "Dlouhá 3a"},
        {"<ulice>Dlouhá</ulice>", "Dlouhá"},
        {"<cisloPopisne>12</cisloPopisne>", " 12"},
    };
    TSoubory soubory;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cisla);
        const QString adresa = AdresaCr(QString::fromUtf8(p.cisla));
        // The pattern uses %1 twice, and arg fills both places with the same address. The reporter
        // and the establishment are therefore checked against one expected street.
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("h.xml"),
            Sekce1(QStringLiteral("<ohlasovatel>%1</ohlasovatel><provozovna><nuloveHlaseni>1</nuloveHlaseni>%1</provozovna>")
                       .arg(adresa))));
        // The same expectation is applied to the reporter's and the establishment's street
        // variables.
        for (const char* v : {"puvUlice", "proUlice"})
            EXPECT_EQ(z->Var(QString::fromLatin1(v)), QString::fromUtf8(p.ulice)) << v;
        EXPECT_EQ(z->Var(QStringLiteral("puvObec")), QStringLiteral("Brno"));
        EXPECT_EQ(z->Var(QStringLiteral("proMisto")), QStringLiteral("Brno"));
        EXPECT_EQ(z->Var(QStringLiteral("puvPsc")), QStringLiteral("60200"));
        EXPECT_EQ(z->Var(QStringLiteral("proZuj")), QStringLiteral("582786"));
    }
}

TEST(OdpProdHlavicka, FilledInByDateTelephoneAndNote)
{
    // An ISO date "2022-02-15" is expected as "15.02.2022", while "2022-2-15", without zero
    // padding, prints empty. An empty telephone prints a single space, the prefix and number being
    // joined by a space even when both are empty.
    const struct
    {
        const char* vyplnil;
        const char* datum;
        const char* tel;
    } pripady[] = {
        {"<kontakt><telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
         "<datumVyplneni>2022-02-15</datumVyplneni>",
         "15.02.2022", "+420 123456789"},
        {"<kontakt><telefon/></kontakt><datumVyplneni>2022-2-15</datumVyplneni>", "", " "},
    };
    TSoubory soubory;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vyplnil);
        // The name and surname are expected as "Jan Novák". The line break in the note is expected
        // to print as a space.
        auto z = Zobraz(soubory.Zapis(
            QStringLiteral("h.xml"),
            Sekce1(QStringLiteral("<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni>%1</hlaseniVyplnil>"
                                  "<poznamka>první řádek\ndruhý řádek</poznamka>")
                       .arg(QString::fromUtf8(p.vyplnil)))));
        EXPECT_EQ(z->Var(QStringLiteral("puvDatum")), QString::fromUtf8(p.datum));
        EXPECT_EQ(z->Var(QStringLiteral("proTel")), QString::fromUtf8(p.tel));
        EXPECT_EQ(z->Var(QStringLiteral("proVyplnil")), QStringLiteral("Jan Novák"));
        EXPECT_EQ(z->Var(QStringLiteral("proPozn")), QStringLiteral("první řádek druhý řádek"));
    }
}

TEST(OdpProdHlavicka, EstablishmentNumberAndZeroReport)
{
    // The expected values show the number chosen by precedence: IČP over IČZ, IČOB over IČP, while
    // an IČS or IČZ alone is taken as is. Each choice has its own label in proCisloPopis. The flag
    // 1 prints ANO and 0 prints NE.
    const struct
    {
        const char* provozovna;
        const char* cislo;
        const char* popis;
        const char* nulove;
    } pripady[] = {
        {"<nuloveHlaseni>1</nuloveHlaseni><icz><icz>CZJ001</icz></icz><icp><icp>1002</icp></icp>", "1002",
         "Identifikační číslo provozovny (IČP)", "ANO"},
        {"<nuloveHlaseni>0</nuloveHlaseni><icp><icp>1002</icp></icp><icob><icob>CZB9</icob></icob>", "CZB9",
         "Identifikační číslo obchodníka (IČOB)", "NE"},
        {"<nuloveHlaseni>0</nuloveHlaseni><ics><ics>CZS1</ics></ics>", "CZS1",
         "Identifikační číslo skladu u původce (IČS)", "NE"},
        // A missing zero-report flag no longer stops the header: it prints empty and the
        // establishment lines after it are still filled.
        {"<icz><icz>CZJ001</icz></icz>", "CZJ001", "Identifikační číslo zařízení (IČZ)", ""},
        {"<nuloveHlaseni/><icz><icz>CZJ001</icz></icz>", "CZJ001", "Identifikační číslo zařízení (IČZ)", ""},
    };
    TSoubory soubory;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.provozovna);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("h.xml"),
                                      Sekce1(QStringLiteral("<provozovna>%1<nazev>Sklad</nazev><orp>6108</orp></provozovna>")
                                                 .arg(QString::fromUtf8(p.provozovna)))));
        // Name and ORP come after the number in the markup and are checked in every case,
        // including those without a flag.
        EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QString::fromUtf8(p.cislo));
        EXPECT_EQ(z->Var(QStringLiteral("proCisloPopis")), QString::fromUtf8(p.popis));
        EXPECT_EQ(z->Var(QStringLiteral("proNuloveHlaseni")), QString::fromUtf8(p.nulove));
        EXPECT_EQ(z->Var(QStringLiteral("proNazev")), QStringLiteral("Sklad"));
        EXPECT_EQ(z->Var(QStringLiteral("proOrp")), QStringLiteral("6108"));
    }
}

// A file without a year prints the year empty instead of a zero.
TEST(OdpProdHlavicka, MissingYearPrintsEmpty)
{
    TSoubory soubory;
    // Section 1 holds only a note, so Rok has no source at all.
    auto z = Zobraz(soubory.Zapis(QStringLiteral("h.xml"),
                                  HlaseniXml(QStringLiteral("F_ODP_PROD"),
                                             QStringLiteral("<sekce1><poznamka>bez roku</poznamka></sekce1>"))));
    EXPECT_EQ(z->Var(QStringLiteral("Rok")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("proPozn")), QStringLiteral("bez roku"));
}

// A foreign reporter's address prints whole on page 1 of every form of the family: its lines
// in the street and municipality lines, ZIP code and country in fields of their own instead
// of the letter boxes of a Czech post code and municipality code.
TEST(OdpProdHlavicka, ForeignReporterAddressPrintsWhole)
{
    // %1 is both the opening and closing tag name, so one template serves section 1 of forms whose
    // first section is named differently.
    const QString sekce1 = QStringLiteral(
        "<%1><rok>2021</rok><ohlasovatel><adresa><adresaVyber><adresaNonIszr><addressNonCr>"
        "<countryCode>AT</countryCode><countryName>Rakousko</countryName><addressLine1>Hauptstraße 112</addressLine1>"
        "<addressLine2>Wels-Land, Marchtrenk</addressLine2><zipCode>A-4614</zipCode></addressNonCr>"
        "</adresaNonIszr></adresaVyber></adresa></ohlasovatel></%1>");
    // Pairs of root form name and the name of its first section. The compost form names its first
    // section sekceZakladniUdaje.
    const std::pair<const char*, const char*> formulare[] = {{"F_ODP_PROD", "sekce1"},
                                                             {"F_ODP_PROD_AV", "sekce1"},
                                                             {"F_ODP_PROD_EL", "sekce1"},
                                                             {"F_ODP_KOMPOST", "sekceZakladniUdaje"}};
    TSoubory soubory;
    for (const auto& [koren, sekce] : formulare) {
        SCOPED_TRACE(koren);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("cizi.xml"),
                                      HlaseniXml(QString::fromLatin1(koren), sekce1.arg(QString::fromLatin1(sekce)))));
        EXPECT_EQ(z->Var(QStringLiteral("puvUlice")), QStringLiteral("Hauptstraße 112"));
        EXPECT_EQ(z->Var(QStringLiteral("puvObec")), QStringLiteral("Wels-Land, Marchtrenk"));
        // For a foreign address the ZIP code and country name are expected as whole printed
        // fields, and the labels switch to "ZIP kód:" and "Název státu:".
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memPuvZip")), QStringLiteral("A-4614"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memPuvStat")), QStringLiteral("Rakousko"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memPuvPscPopis")), QStringLiteral("ZIP kód:"));
        EXPECT_EQ(z->Vytisteny(QStringLiteral("memPuvZujPopis")), QStringLiteral("Název státu:"));
        // The first letter boxes of the Czech post code and municipality code are expected not to
        // be printed at all.
        EXPECT_FALSE(z->Vytisteny(QStringLiteral("memPuvPsc1")));
        EXPECT_FALSE(z->Vytisteny(QStringLiteral("memPuvZuj1")));
    }
    // A Czech address keeps its letter boxes.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("cr.xml"),
        Sekce1(QStringLiteral("<ohlasovatel>%1</ohlasovatel>").arg(AdresaCr(QStringLiteral("<ulice>Dlouhá</ulice>"))))));
    // With the Czech address of AdresaCr, the first post-code box holds the first digit of 60200.
    // The country field stays unprinted.
    EXPECT_EQ(z->Vytisteny(QStringLiteral("memPuvPsc1")), QStringLiteral("6"));
    EXPECT_EQ(z->Vytisteny(QStringLiteral("memPuvPscPopis")), QStringLiteral("PSČ:"));
    EXPECT_FALSE(z->Vytisteny(QStringLiteral("memPuvStat")));
}
