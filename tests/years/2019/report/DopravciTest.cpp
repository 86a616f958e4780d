// The 2019 carriers report: the fixture against its printed values, the reporter's kinds with
// their labels, the address lines and the faults mended for this year (post codes that are
// no number, a foreign person, a register address).
#include "tests/years/2019/report/Rok2019.h"

#include <gtest/gtest.h>

namespace {

// Builds a 2019 F_ODP_DO report in memory. pSekce1 goes inside a sekce1 element that always starts
// with rok 2019, and pDalsi, if given, follows sekce1 as its sibling. With both empty, section 1
// holds only the year. Every call writes under the same name d.xml in the caller's TSoubory and
// passes the result to Zobraz.
std::unique_ptr<TZobrazeni> ZobrazDo(TSoubory& pSoubory, const QString& pSekce1, const QString& pDalsi = QString())
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("d.xml"),
                                 Hlaseni2019Xml(QStringLiteral("F_ODP_DO"),
                                                QStringLiteral("<sekce1><rok>2019</rok>%1</sekce1>%2").arg(pSekce1, pDalsi))));
}

// Nests pObsah as the reporter's Czech address under ohlasovatel, adresa, adresaVyber,
// adresaNonIszr and adresaCr, so each AddressLines case only has to give the address's own
// elements.
QString AdresaCr(const QString& pObsah)
{
    return QStringLiteral("<ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr>%1</adresaCr></adresaNonIszr>"
                          "</adresaVyber></adresa></ohlasovatel>")
        .arg(pObsah);
}

// Renders the stored carriers fixture and checks fifteen page-1 variables: the office code, the
// identification, name and address lines, the filler's details and the four activity dates. Dates
// are expected as dd.MM.yyyy.
TEST(Dopravci2019, Fixture)
{
    auto z = Zobraz(Fixture2019(QStringLiteral("F_ODP_DO.xml")));
    // ASSERT rather than EXPECT, because every later Var, Text and Vytisteno call reads from the
    // report and would be meaningless without one.
    ASSERT_NE(z->Report, nullptr);
    const char* const hodnoty[][2] = {
        {"p1_koduradu", "170405"},
        {"p1_ico", "SK2020354187"},
        {"p1_nazev", "Recykla Slovakia s.r.o."},
        {"p1_ulice", "Havlíčkova 1583/12"},
        {"p1_obec", "Jihlava"},
        {"p1_psc", "60200"},
        {"p1_iczuj", "586846"},
        {"p1_vyplnil", "Jana Dvořáková"},
        {"p1_vyplnildatum", "14.02.2020"},
        {"p1_vyplnilmail", "jana.dvorakova@priklad.cz"},
        {"p1_vyplniltelefon", "+420 541123456"},
        {"p1_datumzahajeni", "01.04.2005"},
        {"p1_datumpreruseni", "15.07.2019"},
        {"p1_datumobnoveni", "01.08.2019"},
        {"p1_datumukonceni", "31.12.2019"},
    };
    // Names are ASCII and read as Latin-1, while values carry Czech letters and are read as UTF-8.
    // The name is streamed after each check so a failure tells which row differed.
    for (const auto& h : hodnoty)
        EXPECT_EQ(z->Var(QString::fromLatin1(h[0])), QString::fromUtf8(h[1])) << h[0];
    // A foreign person: its number and name under the labels of a foreign one; its Czech
    // address keeps the municipality-code caption, a code is never labelled as a country.
    EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QStringLiteral("Zahraniční osoba/Práv. os. bez IČO"));
    EXPECT_EQ(z->Text(QStringLiteral("memLabelIco")), QStringLiteral("Identifikační číslo:"));
    EXPECT_EQ(z->Text(QStringLiteral("memLabelIcZuj")), QStringLiteral("IČZÚJ:"));
    // Vytisteno gives the printed text; the four fragments show that the header, name, street and
    // end date reach the print and not only the variables.
    const QString text = z->Vytisteno();
    for (const char* t : {"Dopravce odpadů", "Recykla Slovakia s.r.o.", "Havlíčkova 1583/12", "31.12.2019"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Renders each reporter kind under spolecnostVyber on its own, with no address. The two IČO kinds
// expect the IČO labels. The two without IČO expect "Identifikační číslo:" and "Stát:" in place of
// the municipality-code caption, unlike the fixture, whose foreign person has a Czech address.
TEST(Dopravci2019, ReporterKinds)
{
    TSoubory soubory;
    // One reporter kind: the XML fragment, the expected p1_ico, the expected type text and the two
    // expected labels.
    struct TPripad
    {
        const char* osoba;
        const char* ico;
        const char* typ;
        const char* popisIco;
        const char* popisZuj;
    };
    // Padding cannot show in these cases: 00012345 already has eight digits, and the sole trader's
    // 4567 is expected exactly as written.
    const TPripad pripady[] = {
        {"<pravnickaOsoba><ic>00012345</ic><nazev>N</nazev></pravnickaOsoba>", "00012345", "IČO", "IČO:", "IČZÚJ:"},
        {"<fyzickaOsobaPodnikajici><ic>4567</ic><nazev>N</nazev></fyzickaOsobaPodnikajici>", "4567", "IČO", "IČO:", "IČZÚJ:"},
        {"<pravnickaOsobaBezIc><identifikacniCislo>X-1</identifikacniCislo><nazev>N</nazev></pravnickaOsobaBezIc>", "X-1",
         "Zahraniční osoba/Práv. os. bez IČO", "Identifikační číslo:", "Stát:"},
        {"<zahranicniOsoba><identifikacniCislo>ATU1</identifikacniCislo><nazev>N</nazev></zahranicniOsoba>", "ATU1",
         "Zahraniční osoba/Práv. os. bez IČO", "Identifikační číslo:", "Stát:"},
    };
    for (const TPripad& p : pripady) {
        // Labels every failure inside the loop with the fragment of its case.
        SCOPED_TRACE(p.osoba);
        auto z = ZobrazDo(soubory, QStringLiteral("<ohlasovatel><spolecnostVyber>%1</spolecnostVyber></ohlasovatel>")
                                       .arg(QString::fromUtf8(p.osoba)));
        EXPECT_EQ(z->Var(QStringLiteral("p1_ico")), QString::fromUtf8(p.ico));
        EXPECT_EQ(z->Var(QStringLiteral("p1_nazev")), QStringLiteral("N"));
        EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QString::fromUtf8(p.typ));
        EXPECT_EQ(z->Text(QStringLiteral("memLabelIco")), QString::fromUtf8(p.popisIco));
        EXPECT_EQ(z->Text(QStringLiteral("memLabelIcZuj")), QString::fromUtf8(p.popisZuj));
    }
    // With no reporter at all, the type text and p1_ico must both be empty, so a missing kind
    // prints no default label.
    auto bez = ZobrazDo(soubory, QString());
    EXPECT_EQ(bez->Text(QStringLiteral("memTypOhlasovatele")), QString()) << "no placeholder for a missing kind";
    EXPECT_EQ(bez->Var(QStringLiteral("p1_ico")), QString());
}

// Street lines, post codes and municipality codes as digits of their value, as written when
// they are no number and empty when missing; foreign and register addresses in the same lines.
TEST(Dopravci2019, AddressLines)
{
    TSoubory soubory;
    // One address case: the full ohlasovatel XML and the four expected lines, in the same order as
    // the promenne array below.
    struct TPripad
    {
        QString ohlasovatel;
        std::vector<const char*> radky; // street, municipality, post code, municipality code
    };
    // Traced: 12 gives "Dlouhá 12", and adding orientation number 3 gives "Dlouhá 12/3". "060200"
    // is read as the number 60200, and " 582786 " is read as 582786. "602 00" and "neznámý" are no
    // numbers, so they print as written. An empty psc prints empty. A foreign address fills the
    // four lines from its two address lines, zip and country name. A register address joins
    // cisloDomovni and cisloOrientacni as "2845/101".
    const TPripad pripady[] = {
        {AdresaCr(QStringLiteral("<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><zujNazev>Brno</zujNazev>"
                                 "<psc>60200</psc><iczujKod>582786</iczujKod>")),
         {"Dlouhá 12", "Brno", "60200", "582786"}},
        {AdresaCr(QStringLiteral("<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
                                 "<psc>060200</psc><iczujKod> 582786 </iczujKod>")),
         {"Dlouhá 12/3", "", "60200", "582786"}},
        {AdresaCr(QStringLiteral("<ulice>Dlouhá</ulice><cisloOrientacni>3</cisloOrientacni><psc>602 00</psc>"
                                 "<iczujKod>neznámý</iczujKod>")),
         {"Dlouhá 3", "", "602 00", "neznámý"}},
        {AdresaCr(QStringLiteral("<ulice>Dlouhá</ulice><psc/>")), {"Dlouhá", "", "", ""}},
        {QStringLiteral("<ohlasovatel><adresa><adresaVyber><adresaNonIszr><addressNonCr><addressLine1>Hauptstraße 1</addressLine1>"
                        "<addressLine2>Wien</addressLine2><zipCode>A-1010</zipCode><countryName>Rakousko</countryName>"
                        "</addressNonCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"),
         {"Hauptstraße 1", "Wien", "A-1010", "Rakousko"}},
        {QStringLiteral("<ohlasovatel><adresa><adresaVyber><adresaIszr><adresaPolozkova><uliceNazev>Purkyňova</uliceNazev>"
                        "<cisloDomovni>2845</cisloDomovni><cisloOrientacni>101</cisloOrientacni><obecNazev>Brno</obecNazev>"
                        "<postaKod>61200</postaKod><obecKod>582786</obecKod></adresaPolozkova></adresaIszr></adresaVyber>"
                        "</adresa></ohlasovatel>"),
         {"Purkyňova 2845/101", "Brno", "61200", "582786"}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.ohlasovatel.toStdString());
        auto z = ZobrazDo(soubory, p.ohlasovatel);
        // An ASSERT inside the loop returns from the whole test, so cases after one without a
        // report are not run.
        ASSERT_NE(z->Report, nullptr);
        const char* const promenne[4] = {"p1_ulice", "p1_obec", "p1_psc", "p1_iczuj"};
        // The printed value is trimmed before comparison, so only spaces at its ends are ignored.
        // Inner spaces, as in "602 00", must still match.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(z->Var(QString::fromLatin1(promenne[i])).trimmed(), QString::fromUtf8(p.radky[i])) << promenne[i];
    }
}

// With section 1 holding only the year, the four activity dates, the filler's mail and date and
// the office code must all be empty, with no placeholder or default date.
TEST(Dopravci2019, WithoutDatesOrFiller)
{
    TSoubory soubory;
    auto z = ZobrazDo(soubory, QString());
    for (const char* nazev : {"p1_datumzahajeni", "p1_datumpreruseni", "p1_datumobnoveni", "p1_datumukonceni",
                              "p1_vyplnilmail", "p1_vyplnildatum", "p1_koduradu"})
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString()) << nazev;
}

} // namespace
