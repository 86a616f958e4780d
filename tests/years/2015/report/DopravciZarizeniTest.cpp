// The 2015 carrier and facility reports: page 1 from the section-1 records (house numbers
// beside the street, a register address in the address lines, the date "dd.mm.yyyy" and
// empty when not read), the operation dates, the facility's legal bases, sections and lists.
#include "tests/years/2015/report/Rok2015.h"

#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

namespace {

// Compares each named report variable with its expected text. Names are Latin-1; values are UTF-8,
// so Czech letters compare correctly. EXPECT keeps checking after a mismatch, and each failure
// names the variable.
void OcekavaneHodnoty(const TZobrazeni& z, std::initializer_list<std::pair<const char*, const char*>> pHodnoty)
{
    for (const auto& [nazev, hodnota] : pHodnoty)
        EXPECT_EQ(z.Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
}

TEST(Dopravci2015, FixturesOf2015And2017)
{
    // The scope sends every message box of this test into zpravy; at the end neither fixture may
    // have raised one.
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    // Zobraz shows the file and returns a view of the result: its variables, visible pages,
    // dataset rows and printed text.
    auto z = Zobraz(Fixture2015(QStringLiteral("F_ODP_DO.xml")));
    // The reporter's address from the basic registers fills the address lines.
    OcekavaneHodnoty(*z, {{"p1_koduradu", "CZ063"}, {"p1_ico", "26954561"},
                          {"p1_nazev", "Dopravní služby Vysočina s.r.o."}, {"p1_ulice", "Havlíčkova 5529/111b"},
                          {"p1_obec", "Jihlava"}, {"p1_psc", "58601"}, {"p1_iczuj", "586846"},
                          {"p1_datumzahajeni", "01.04.2009"}, {"p1_datumpreruseni", "15.07.2015"},
                          {"p1_datumobnoveni", "01.09.2015"}, {"p1_datumukonceni", "31.12.2015"},
                          {"p1_vyplnildatum", "11.02.2016"}});
    // The carrier form has one sheet, so Page1 is the only page shown.
    EXPECT_EQ(z->ViditelneStrany(), QStringList{QStringLiteral("Page1")});
    // Vytisteno is the printed text of the prepared pages; it must carry the form's heading.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Dopravce odpadů")));

    // The 2017 carrier file is read by the 2015 reader. It keeps its own version "2017" and fills
    // the same page-1 fields.
    auto z2017 = Zobraz(Fixture2015(QStringLiteral("F_ODP_DO_2017.xml")));
    EXPECT_EQ(z2017->Hlaseni->Verze(), QStringLiteral("2017"));
    // The filler's name and phone reach page 1. The end date and the filling date come from 2017
    // and 2018, printed as "dd.mm.yyyy".
    OcekavaneHodnoty(*z2017, {{"p1_ico", "25216949"}, {"p1_nazev", "Plzeňská odpadová doprava a.s."},
                              {"p1_ulice", "Masarykova 1119/59d"}, {"p1_vyplnil", "Přemysl Kříž"},
                              {"p1_vyplniltelefon", "+420541 123 456"}, {"p1_datumukonceni", "31.12.2017"},
                              {"p1_vyplnildatum", "08.02.2018"}});
    EXPECT_TRUE(zpravy.calls.empty());
}

TEST(Dopravci2015, AddressesAndDates)
{
    TSoubory soubory;
    RecordingMessageService zpravy;
    RecordingMessageService::Scope scope(zpravy);
    // A Czech address: the house numbers print beside the street; the phone is prefix and
    // number without a blank; a date of another length prints empty.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("d.xml"),
        Xml2015(QStringLiteral("F_ODP_DO"),
                Sekce1_2015() + QStringLiteral("<sekce2><datumVyber><datumZahajeniProvozu><datum>2016-3-5</datum>"
                                               "</datumZahajeniProvozu><datumUkonceniProvozu><datum>2016-03-05</datum>"
                                               "</datumUkonceniProvozu></datumVyber></sekce2>"))));
    // p1_cpco joins the house number and the orientation number with ", ", e.g. 12 and 3a give
    // "12, 3a". p1_ulice keeps the street alone.
    OcekavaneHodnoty(*z, {{"p1_ulice", "Dlouhá"}, {"p1_cpco", "12, 3a"}, {"p1_obec", "Brno"}, {"p1_iczuj", "582787"},
                          {"p1_vyplniltelefon", "+420541111222"}, {"p1_vyplnildatum", "05.03.2016"},
                          {"p1_datumzahajeni", ""}, {"p1_datumukonceni", "05.03.2016"}});
    // In print, the street and the joined numbers stand side by side as "Dlouhá 12, 3a".
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Dlouhá 12, 3a")));

    // A foreign reporter leaves the address lines empty; a date of filling that was not read
    // prints empty, never a date of 1899.
    auto cizi = Zobraz(soubory.Zapis(
        QStringLiteral("c.xml"),
        Xml2015(QStringLiteral("F_ODP_DO"),
                QStringLiteral("<sekce1><rok>2015</rok><ohlasovatel><spolecnostVyber><zahranicniOsoba><nazev>Kraków Odpady"
                               "</nazev><identifikacniCislo>PL77</identifikacniCislo></zahranicniOsoba></spolecnostVyber>"
                               "<adresa><adresaVyber><adresaNonIszr><addressNonCr><addressLine1>ul. Długa 5</addressLine1>"
                               "</addressNonCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel><hlaseniVyplnil>"
                               "<jmeno>Jan</jmeno></hlaseniVyplnil></sekce1>"))));
    // With no ic, p1_ico is empty and the name comes from zahranicniOsoba. addressLine1 of the
    // foreign address does not reach the street, house number or postcode fields. With no date of
    // filling, that date is empty.
    OcekavaneHodnoty(*cizi, {{"p1_ico", ""}, {"p1_nazev", "Kraków Odpady"}, {"p1_ulice", ""}, {"p1_cpco", ""},
                             {"p1_psc", ""}, {"p1_vyplnildatum", ""}});
    // The whole printed text is searched, so no field anywhere on the page may fall back to that
    // year.
    EXPECT_FALSE(cizi->Vytisteno().contains(QStringLiteral("1899")));
}

TEST(Zarizeni2015, FixtureWithBothSections)
{
    auto z = Zobraz(Fixture2015(QStringLiteral("F_ODP_ZARIZENI.xml")));
    // Each flag of the facility's legal bases that is set prints "ANO". Page 1 keeps the street as
    // the register gives it ("2612/27c"), while the site on page 3 joins the numbers with ", ".
    // The GPS value prints as degrees, minutes and seconds.
    OcekavaneHodnoty(*z, {{"p1_koduradu", "CZ080"}, {"p1_ico", "27788563"}, {"p1_ulice", "Přemyslovců 2612/27c"},
                          {"p1_par14_1", "ANO"}, {"p1_par14_2", "ANO"}, {"p1_par33b_1", "ANO"},
                          {"p2_icz", "CZT00412"}, {"p2_datumpreruseni", "03.08.2015"},
                          {"p3_prvniohlaseni", "0"}, {"p3_icz", "CZT00413"}, {"p3_integrovanepovoleni", "ANO"},
                          {"p3_pid", "MZPR1F3ZK7EW"}, {"p3_provozovnaNazev", "Třídicí linka Mariánské Hory"},
                          {"p3_provozovnaUlice", "Přemyslovců 2612, 27c"}, {"p3_provozovnaPsc", "70900"},
                          {"p3_provozovnaIczuj", "554821"}, {"p3_provozovnaGPSn", "49° 49' 31.25''"},
                          {"p3_provozovnaMobilni", "ANO"}, {"p3_kapacita1", "12000"}, {"p3_kapacita4", "350"}});
    // Section 2, section 3 and its lists together make all four pages visible.
    EXPECT_EQ(z->ViditelneStrany(), (QStringList{QStringLiteral("Page1"), QStringLiteral("Page2"),
                                                 QStringLiteral("Page3"), QStringLiteral("Page4")}));
    // Radky gives one string per row of the named dataset, its fields joined by '|'. There are
    // three waste rows, and the third starts with code 150110 and category "O/N".
    const QStringList odpady = z->Radky(QStringLiteral("frxSetZarizeniOdpady"));
    ASSERT_EQ(odpady.size(), 3);
    EXPECT_EQ(odpady[2].section(QLatin1Char('|'), 0, 1), QStringLiteral("150110|O/N"));
    // The table of treatment codes also has three rows.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani")).size(), 3);
    const QString text = z->Vytisteno();
    // The headings exactly as the form writes them, the double blanks before "§" included.
    for (const char* nadpis :
         {"Hlášení údajů o zařízení ke sběru a výkupu, využívání a odstraňování odpadů, zařízení podle  § 14 odst. 2 "
          "zákona a malých zařízení podle  § 33b odst. 1 zákona",
          "List č. 1: Identifikační údaje ohlašovatele",
          "List č.2: Ohlášení údajů o provozu zařízení ke sběru a výkupu, využívání a odstraňování odpadů",
          "List č.3: Ohlášení údajů o provozu zařízení podle  § 14 odst. 2 zákona a malých zařízení podle  § 33b odst. 1 "
          "zákona",
          "Odpady příjmané do zařízení", "Kódy způsobu nakládání s odpadem", "Hlášení určeno pro krajský úřad:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(nadpis))) << nadpis;
}

// Which sheets print depends only on which sections, and which lists in section 3, the file
// contains.
TEST(Zarizeni2015, SectionsAndListsDecideThePages)
{
    struct Pripad
    {
        const char* nazev;
        const char* sekce;
        QStringList strany;
    };
    // Section 2 brings Page2. Section 3 brings Page3, and Page4 only when it holds treatment
    // codes. With neither section, only Page1 prints.
    const Pripad pripady[] = {
        // An empty section is there: its sheet prints with empty values.
        {"empty section 2", "<sekce2/>", {"Page1", "Page2"}},
        {"section 3 without lists", "<sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni></sekce3>", {"Page1", "Page3"}},
        {"section 3 with codes only",
         "<sekce3><kodyZpusobuNakladani><kodySeq><kod>R12</kod></kodySeq></kodyZpusobuNakladani></sekce3>",
         {"Page1", "Page3", "Page4"}},
        {"no section", "", {"Page1"}},
    };
    TSoubory soubory;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each file has a sekce1 whose facility holds an empty par14Odst2 element, followed by the
        // row's section. One name, z.xml, is rewritten for every row.
        auto z = Zobraz(soubory.Zapis(QStringLiteral("z.xml"),
                                      Xml2015(QStringLiteral("F_ODP_ZARIZENI"),
                                              Sekce1_2015(QStringLiteral("<zarizeni><par14Odst2/></zarizeni>"))
                                                  + QString::fromUtf8(p.sekce))));
        EXPECT_EQ(z->ViditelneStrany(), p.strany);
        // An empty par14Odst2 element is enough to mark p1_par14_2 "ANO", while p1_par14_1 stays
        // empty in every row.
        EXPECT_EQ(z->Var(QStringLiteral("p1_par14_1")), QString());
        EXPECT_EQ(z->Var(QStringLiteral("p1_par14_2")), QStringLiteral("ANO"));
    }
    // The first-report mark as written; the site address joined "street number, orientation";
    // a missing minute of a coordinate reads 0; "0" is no mobile facility.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("m.xml"),
        Xml2015(QStringLiteral("F_ODP_ZARIZENI"),
                Sekce1_2015() + QStringLiteral(
                    "<sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni><mobilniZarizeni>0</mobilniZarizeni><adresaUmisteni>"
                    "<adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
                    "<cisloOrientacni>3a</cisloOrientacni></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
                    "<souradnice><souradniceN><degrees>49</degrees><seconds>7.25</seconds></souradniceN></souradnice>"
                    "</sekce3>"))));
    // The mark "1" prints as written. Seconds 7.25 with no minutes give "49° 0' 7.25''". A mobile
    // value of "0" prints "NE". The site address reads "Dlouhá 12, 3a".
    OcekavaneHodnoty(*z, {{"p3_prvniohlaseni", "1"}, {"p3_provozovnaUlice", "Dlouhá 12, 3a"},
                          {"p3_provozovnaGPSn", "49° 0' 7.25''"}, {"p3_provozovnaMobilni", "NE"},
                          {"p1_cpco", "12, 3a"}});
}

} // namespace
