// The 2020 trader, broker and carrier report and the carrier report: roles, the reporter's
// kind and its captions, Czech, foreign and register addresses, and the faults mended (no
// kind prints an empty kind, a foreign carrier's country is captioned as a country, a
// Czech address without post code or municipality code prints them empty).
#include "tests/years/2020/report/Rok2020.h"

#include <gtest/gtest.h>

namespace {

// Builds an <ohlasovatel> fragment. pVyber fills spolecnostVyber with the reporter's kind, and an
// empty pVyber is the case with no kind. pAdresa fills adresaVyber.
QString Ohlasovatel(const QString& pVyber, const QString& pAdresa)
{
    return QStringLiteral("<ohlasovatel><spolecnostVyber>%1</spolecnostVyber><adresa><adresaVyber>%2</adresaVyber></adresa>"
                          "</ohlasovatel>")
        .arg(pVyber, pAdresa);
}

// A foreign address shared by both reports. The tests expect "Polsko" as the country, "PL" as its
// code and "30-001" as the post code.
const QString kCizi = QStringLiteral("<adresaNonIszr><addressNonCr><countryCode>PL</countryCode><countryName>Polsko</countryName>"
                                     "<addressLine1>ul. Długa 5</addressLine1><addressLine2>Kraków</addressLine2>"
                                     "<zipCode>30-001</zipCode></addressNonCr></adresaNonIszr>");

// The example file sets all three roles to ANO and takes its address from the basic registers.
TEST(Ozd2020, FixtureWithEveryRole)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_OZD.xml")));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_koduradu", "KUZLK"},     {"p1_obchodnik", "ANO"}, {"p1_zprostredkovatel", "ANO"}, {"p1_dopravce", "ANO"},
        {"p1_icob", "CZZ00B0214"},    {"p1_ico", "49120450"},  {"p1_nazev", "Odpadový servis Zlín, spol. s r.o."},
        // The address from the basic registers.
        {"p1_ulice", "třída Svobody 1182/25"}, {"p1_obec", "Zlín"}, {"p1_psc", "76302"},
        {"p1_vyplnil", "Zdeněk Ševčík"}, {"p1_vyplnildatum", "20.01.2021"}, {"p1_vyplniltelefon", "+420 577 104 330"},
        {"p1_datumzahajeni", "15.03.2020"}, {"p1_datumukonceni", "31.12.2020"},
    };
    // Each variable must read back exactly as listed; the variable's name labels any failure.
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The kind caption is set on a memo, not a variable, so it is read with Text.
    EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QStringLiteral("Právnická osoba"));
}

TEST(Ozd2020, KindAndAddressEdges)
{
    TSoubory soubory;
    // Without a kind the kind prints empty; a Czech address without post code and
    // municipality code prints them empty and the report goes on.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("o.xml"),
        Xml2020(QStringLiteral("F_ODP_OZD"),
                QStringLiteral("<sekce1><rok>2020</rok>%1</sekce1>")
                    .arg(Ohlasovatel(QString(), QStringLiteral("<adresaNonIszr><adresaCr><ulice>Dlouhá</ulice>"
                                                               "<cisloOrientacni>3</cisloOrientacni><zujNazev>Brno</zujNazev>"
                                                               "<psc/></adresaCr></adresaNonIszr>"))))));
    EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QString());
    // Street and orientation number are joined by one space: "Dlouhá" and "3" give "Dlouhá 3".
    EXPECT_EQ(z->Var(QStringLiteral("p1_ulice")), QStringLiteral("Dlouhá 3"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_psc")), QString());
    // An empty <psc/> and a missing iczujKod both print empty instead of stopping the report.
    EXPECT_EQ(z->Var(QStringLiteral("p1_iczuj")), QString());

    // A foreign person at a foreign address: the identification number takes the place of the IČO.
    auto cizi = Zobraz(soubory.Zapis(
        QStringLiteral("c.xml"),
        Xml2020(QStringLiteral("F_ODP_OZD"),
                QStringLiteral("<sekce1><rok>2020</rok>%1</sekce1>")
                    .arg(Ohlasovatel(QStringLiteral("<zahranicniOsoba><nazev>Kraków Odpady</nazev><identifikacniCislo>PL77"
                                                    "</identifikacniCislo></zahranicniOsoba>"),
                                     kCizi)))));
    EXPECT_EQ(cizi->Text(QStringLiteral("memTypOhlasovatele")), QStringLiteral("Zahraniční osoba"));
    EXPECT_EQ(cizi->Var(QStringLiteral("p1_ico")), QStringLiteral("PL77"));
    EXPECT_EQ(cizi->Var(QStringLiteral("p1_stat")), QStringLiteral("Polsko"));
    EXPECT_EQ(cizi->Var(QStringLiteral("p1_statkod")), QStringLiteral("PL"));
    // In this report the country goes to p1_stat and p1_statkod, and the municipality code stays
    // empty. The carrier report below puts the country into p1_iczuj instead.
    EXPECT_EQ(cizi->Var(QStringLiteral("p1_iczuj")), QString());
}

TEST(Dopravci2020, FixtureOfASubjectWithoutIcoAtACzechAddress)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODP_DO.xml")));
    EXPECT_EQ(z->Var(QStringLiteral("p1_koduradu")), QStringLiteral("KUMSK"));
    // A subject without an IČO prints its foreign identification number in the IČO variable.
    EXPECT_EQ(z->Var(QStringLiteral("p1_ico")), QStringLiteral("FR 412 558 903 00027"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ulice")), QStringLiteral("Mošnovská 3127/14"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_iczuj")), QStringLiteral("554821"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_datumpreruseni")), QStringLiteral("06.04.2020"));
    // The kind of the carrier report has a longer caption than the same kind in the other report.
    EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QStringLiteral("Zahraniční osoba/Práv. os. bez IČO"));
    EXPECT_EQ(z->Text(QStringLiteral("memLabelIco")), QStringLiteral("Identifikační číslo:"));
    // A Czech municipality code keeps its caption whatever the kind.
    EXPECT_EQ(z->Text(QStringLiteral("memLabelIcZuj")), QStringLiteral("IČZÚJ:"));
    // Vytisteno gives the printed text, so this checks the output and not only a variable.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Dopravce odpadů")));
}

TEST(Dopravci2020, KindsAndAForeignCarrier)
{
    // vyber is the kind fragment, or empty for no kind. cizi picks kCizi over a Czech address. The
    // other fields are the expected kind, the two captions and p1_iczuj.
    struct Pripad
    {
        const char* vyber;
        bool cizi;
        const char* typ;
        const char* labelIco;
        const char* labelZuj;
        const char* iczuj;
    };
    const Pripad pripady[] = {
        {"<pravnickaOsoba><nazev>A</nazev><ic>123</ic></pravnickaOsoba>", false, "IČO", "IČO:", "IČZÚJ:", "500001"},
        // A foreign address's country is captioned as a country whatever the kind.
        {"<pravnickaOsoba><nazev>A</nazev><ic>123</ic></pravnickaOsoba>", true, "IČO", "IČO:", "Stát:", "Polsko"},
        {"<zahranicniOsoba><nazev>B</nazev><identifikacniCislo>X</identifikacniCislo></zahranicniOsoba>", true,
         "Zahraniční osoba/Práv. os. bez IČO", "Identifikační číslo:", "Stát:", "Polsko"},
        // No kind: the kind prints empty, the captions stay the template's.
        {"", false, "", "IČO:", "IČZÚJ:", "500001"},
    };
    // Every case writes the same name d.xml. Each view is built before the next case writes the
    // file again.
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyber);
        // The Czech address has a post code and municipality code 500001, so both print filled.
        const QString adresa = p.cizi ? kCizi
                                      : QStringLiteral("<adresaNonIszr><adresaCr><ulice>Polní</ulice><psc>11000</psc>"
                                                       "<iczujKod>500001</iczujKod></adresaCr></adresaNonIszr>");
        auto z = Zobraz(soubory.Zapis(QStringLiteral("d.xml"),
                                      Xml2020(QStringLiteral("F_ODP_DO"), QStringLiteral("<sekce1><rok>2020</rok>%1</sekce1>")
                                                                              .arg(Ohlasovatel(QString::fromUtf8(p.vyber), adresa)))));
        EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QString::fromUtf8(p.typ));
        EXPECT_EQ(z->Text(QStringLiteral("memLabelIco")), QString::fromUtf8(p.labelIco));
        EXPECT_EQ(z->Text(QStringLiteral("memLabelIcZuj")), QString::fromUtf8(p.labelZuj));
        // For a foreign address the carrier report puts the country name here, e.g. "Polsko",
        // under the caption "Stát:".
        EXPECT_EQ(z->Var(QStringLiteral("p1_iczuj")), QString::fromUtf8(p.iczuj));
        // The post code comes from zipCode for the foreign address and from psc for the Czech one.
        EXPECT_EQ(z->Var(QStringLiteral("p1_psc")), p.cizi ? QStringLiteral("30-001") : QStringLiteral("11000"));
    }
}

} // namespace
