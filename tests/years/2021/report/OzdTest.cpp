// The 2021 trader, broker and carrier report: activities, reporter kinds, address forms and
// the variables whose template expressions differ in letter case.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

namespace {

// Builds an F_ODP_OZD file whose section 1 always begins with the year 2021. The second argument
// is placed after section 1, outside it.
QString Ozd(const QString& pSekce1, const QString& pSekce2 = QString())
{
    return HlaseniXml(QStringLiteral("F_ODP_OZD"),
                          QStringLiteral("<sekce1><rok>2021</rok>%1</sekce1>%2").arg(pSekce1, pSekce2));
}

// Places the reporter variant in spolecnostVyber and the address in adresaVyber/adresaNonIszr;
// when an argument is left out, its element is written empty.
QString Ohlasovatel(const QString& pVyber, const QString& pAdresa = QString())
{
    return QStringLiteral("<ohlasovatel><spolecnostVyber>%1</spolecnostVyber><adresa><adresaVyber><adresaNonIszr>%2"
                          "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>")
        .arg(pVyber, pAdresa);
}

TEST(Ozd2021, FullFile)
{
    // The recording service catches every message raised while the scope below lives; the full
    // file must raise none.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODP_OZD.xml")));
    EXPECT_TRUE(zpravy.calls.empty());
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    // Each activity that is present prints "ANO". The street variable joins the street with its
    // house numbers, and dates print as day.month.year.
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_koduradu", "KUZLK"},
        {"p1_obchodnik", "ANO"},
        {"p1_icob", "CZZ00B0214"},
        {"p1_zprostredkovatel", "ANO"},
        {"p1_dopravce", "ANO"},
        {"p1_ico", "49120450"},
        {"p1_nazev", "Odpadový servis Zlín, spol. s r.o."},
        {"p1_ulice", "třída Svobody 1182/25"},
        {"p1_obec", "Zlín"},
        {"p1_psc", "76302"},
        {"p1_iczuj", "585068"},
        {"p1_vyplnil", "Zdeněk Ševčík"},
        {"p1_vyplniltelefon", "+420 577 104 330"},
        {"p1_vyplnilmail", "sevcik@odpadovyservis-zlin.cz"},
        {"p1_vyplnildatum", "20.01.2022"},
        {"p1_datumzahajeni", "15.03.2021"},
        {"p1_datumpreruseni", "01.08.2021"},
        {"p1_datumobnoveni", "01.09.2021"},
        {"p1_datumukonceni", "31.12.2021"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // The reporter kind is the text of a memo object, not a variable.
    EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QStringLiteral("Právnická osoba"));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Právnická osoba", "CZZ00B0214", "Odpadový servis Zlín, spol. s r.o.", "31.12.2021"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

TEST(Ozd2021, ActivitiesAreIndependent)
{
    // In the carrier fixture the trader and carrier activities are filled and the broker is not,
    // which shows that each activity is read on its own.
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODP_OZD_dopravce.xml")));
    EXPECT_EQ(z->Var(QStringLiteral("p1_obchodnik")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_icob")), QStringLiteral("CZM00B0388"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_zprostredkovatel")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p1_dopravce")), QStringLiteral("ANO"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_datumzahajeni")), QString());

    // The activities stay independent in a hand-made file as well: a trader with only icob next to
    // an empty carrier element.
    TSoubory soubory;
    auto jen = Zobraz(soubory.Zapis(
        QStringLiteral("o.xml"),
        Ozd(QStringLiteral("<identifikaceOhlasovatele><obchodnik><icob>12345678</icob></obchodnik><dopravce/>"
                           "</identifikaceOhlasovatele>"))));
    EXPECT_EQ(jen->Var(QStringLiteral("p1_icob")), QStringLiteral("12345678"));
    // An activity that is absent prints empty, not "NE".
    EXPECT_EQ(jen->Var(QStringLiteral("p1_zprostredkovatel")), QString());
}

TEST(Ozd2021, ReporterKind)
{
    // The reporter variant, the kind label it should give, and the value expected in p1_ico.
    struct Pripad
    {
        const char* vyber;
        const char* typ;
        const char* ico;
    };
    // Variants without an IČO put their identifikacniCislo into p1_ico, so "SK-55" prints where an
    // IČO would.
    const Pripad pripady[] = {
        {"<pravnickaOsoba><nazev>A</nazev><ic>1234</ic></pravnickaOsoba>", "Právnická osoba", "1234"},
        {"<fyzickaOsobaPodnikajici><nazev>B</nazev><ic>87654321</ic></fyzickaOsobaPodnikajici>",
         "Fyzická osoba podnikající", "87654321"},
        {"<pravnickaOsobaBezIc><nazev>C</nazev><identifikacniCislo>SK-55</identifikacniCislo></pravnickaOsobaBezIc>",
         "Právnická osoba bez IČO", "SK-55"},
        {"<zahranicniOsoba><nazev>D</nazev><identifikacniCislo>AT-9</identifikacniCislo></zahranicniOsoba>",
         "Zahraniční osoba", "AT-9"},
        // No variant: the kind prints empty, never the template's own placeholder text.
        {"", "", ""},
    };
    // Each case writes over o.xml and shows it before the next case writes again.
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyber);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("o.xml"), Ozd(Ohlasovatel(QString::fromUtf8(p.vyber)))));
        EXPECT_EQ(z->Text(QStringLiteral("memTypOhlasovatele")), QString::fromUtf8(p.typ));
        EXPECT_EQ(z->Var(QStringLiteral("p1_ico")), QString::fromUtf8(p.ico));
        // The printed text is split at its page and line breaks; no whole line may read
        // "ohlasovatel" for any variant, including the empty one.
        EXPECT_FALSE(z->Vytisteno().split(QLatin1Char('\n')).contains(QStringLiteral("ohlasovatel")));
    }
}

TEST(Ozd2021, AddressForms)
{
    struct Pripad
    {
        const char* adresa;
        const char* ulice;
        const char* psc;
        const char* iczuj;
        const char* stat;
    };
    // The street line depends on which numbers exist: only the orientation number gives "Nádražní
    // 5", both numbers give "120/5", and with neither the street keeps a trailing space. The post
    // code " 77900 " is trimmed. A missing iczujKod prints empty. A foreign address maps
    // addressLine1 to the street, zipCode to the post code and the country name to p1_stat.
    const Pripad pripady[] = {
        {"<adresaCr><ulice>Nádražní</ulice><cisloOrientacni>5</cisloOrientacni><zujNazev>Olomouc</zujNazev>"
         "<psc>77900</psc><iczujKod>500496</iczujKod></adresaCr>",
         "Nádražní 5", "77900", "500496", ""},
        {"<adresaCr><ulice>Nádražní</ulice><cisloPopisne>120</cisloPopisne><cisloOrientacni>5</cisloOrientacni>"
         "<zujNazev>Olomouc</zujNazev><psc> 77900 </psc></adresaCr>",
         "Nádražní 120/5", "77900", "", ""},
        // A Czech address that omits the post code and the municipality code is still shown.
        {"<adresaCr><ulice>Nádražní</ulice><zujNazev>Olomouc</zujNazev><psc/></adresaCr>", "Nádražní ", "", "", ""},
        {"<addressNonCr><countryCode>PL</countryCode><countryName>Polsko</countryName>"
         "<addressLine1>ul. Długa 7</addressLine1><addressLine2>Kraków</addressLine2><zipCode>30-001</zipCode>"
         "</addressNonCr>",
         "ul. Długa 7", "30-001", "", "Polsko"},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.adresa);
        auto z = Zobraz(soubory.Zapis(QStringLiteral("o.xml"),
                                      Ozd(Ohlasovatel(QString(), QString::fromUtf8(p.adresa)))));
        EXPECT_EQ(z->Var(QStringLiteral("p1_ulice")), QString::fromUtf8(p.ulice));
        EXPECT_EQ(z->Var(QStringLiteral("p1_psc")), QString::fromUtf8(p.psc));
        EXPECT_EQ(z->Var(QStringLiteral("p1_iczuj")), QString::fromUtf8(p.iczuj));
        EXPECT_EQ(z->Var(QStringLiteral("p1_stat")), QString::fromUtf8(p.stat));
        // The template prints the street as [p1_Ulice]: the names match without regard to case.
        const QString ulice = QString::fromUtf8(p.ulice).trimmed();
        EXPECT_TRUE(z->Vytisteno().contains(ulice)) << qPrintable(ulice);
    }
    // The foreign address is shown once more to check the country code and that addressLine2 fills
    // p1_obec.
    auto cizi = Zobraz(soubory.Zapis(QStringLiteral("o.xml"), Ozd(Ohlasovatel(QString(), QString::fromUtf8(pripady[3].adresa)))));
    EXPECT_EQ(cizi->Var(QStringLiteral("p1_statkod")), QStringLiteral("PL"));
    EXPECT_EQ(cizi->Var(QStringLiteral("p1_obec")), QStringLiteral("Kraków"));
}

// A file whose root holds nothing is shown empty, without the section-1 warning.
TEST(Ozd2021, EmptyRootIsShownEmptyWithoutWarning)
{
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    TSoubory soubory;
    // A self-closing root with only the version and revision attributes: no meta-info and no
    // sections.
    auto z = Zobraz(soubory.Zapis(QStringLiteral("o.xml"),
                                  QStringLiteral("<?xml version=\"1.0\"?><F_ODP_OZD version=\"2021\" revision=\"1\"/>")));
    // Page1 is still visible, and no message is raised for the missing section 1.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1"}));
    EXPECT_TRUE(zpravy.calls.empty());
    EXPECT_EQ(z->Var(QStringLiteral("p1_ico")), QString());
}

} // namespace
