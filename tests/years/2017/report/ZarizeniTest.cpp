// The 2017 facility report: the fixtures against their printed values, the legal-basis
// boxes, the pages shown per section, the site address by sheet and the faults mended
// (sheets 3a and 3b on their own variables, the lists of both sheets, tolerant yes/no
// values, the regional office's code).
#include "tests/years/2017/report/Rok2017.h"

namespace {

// Every call writes its content as a 2017 F_ODP_ZARIZENI file under the same name "z.xml", so all
// the cases of one test share one folder and one file name, and each case is shown from the file
// just written.
std::unique_ptr<TZobrazeni> ZobrazZar(TSoubory& pSoubory, const QString& pObsah)
{
    return Zobraz(pSoubory.Zapis(QStringLiteral("z.xml"), Hlaseni2017Xml(QStringLiteral("F_ODP_ZARIZENI"), pObsah)));
}

// Wraps the facility part in section 1 with the year 2017. An empty argument gives an empty
// "zarizeni" element, which the legal-basis cases expect to tick no box.
QString Sekce1(const QString& pZarizeni)
{
    return QStringLiteral("<sekce1><rok>2017</rok><zarizeni>%1</zarizeni></sekce1>").arg(pZarizeni);
}

// Collects the visible legal-basis boxes in the fixed order of this list, so the result compares
// as an ordered list; a file that shows only chkPar14_2 yields {"chkPar14_2"}.
QStringList ViditelneChk(const TZobrazeni& pZ)
{
    QStringList vysledek;
    for (const char* chk : {"chkPar14_1", "chkPar14_2", "chkPar33_1", "chkPar14_2_kaly"})
        if (pZ.Viditelny(QString::fromLatin1(chk)))
            vysledek << QString::fromLatin1(chk);
    return vysledek;
}

TEST(Zarizeni2017, FixtureSheet3a)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_ZARIZENI.xml")));
    OcekavejPromenne(*z, {
        {"p1_koduradu", "CZ063"},
        // A natural person's IČO as written.
        {"p1_VyrobceIco", "00286010"},
        {"p1_VyrobceNazev", "Pneuservis Jiří Černý"},
        {"p1_VyrobceUlice", "Průmyslová 1520/12b"},
        {"p1_VyrobceObec", "Jihlava"},
        {"p1_VyrobcePsc", "58601"},
        {"p1_VyrobceZuj", "586846"},
        {"p1_ZpracovatelVyplnil", "Petr Novák"},
        {"p1_ZpracovatelTel", "+420 567 123 456"},
        {"p1_ZpracovatelMail", "jana.dvorakova@tsjihlava.cz"},
        {"p1_DatumVyhotoveni", "12.02.2018"},
        {"p3_prvniohlaseni", "ANO"},
        {"p3_icz", "CZJ00471"},
        {"p3_integrovanepovoleni", "ANO"},
        {"p3_pid", "MZPR0NH4R2KJ"},
        {"p3_datumzahajeni", "02.01.2017"},
        {"p3_datumpreruseni", "18.04.2017"},
        {"p3_datumobnoveni", "09.05.2017"},
        {"p3_datumukonceni", "31.12.2017"},
        {"p3_provozovnaNazev", "Sběrný dvůr Jihlava – Havlíčkova"},
        // The site from the basic registers, in lines.
        {"p3_provozovnaUlice", "Havlíčkova 1043/56"},
        {"p3_provozovnaGPSn", "49° 23' 12,5''"},
        {"p3_provozovnaGPSe", "15° 35' 47.25''"},
        {"p3_provozovnaMobilni", "NE"},
        {"p3_technologieNazev", "Drtič TDS 820 s magnetickým separátorem"},
        {"p3_technologieVyrobce", "Strojírny Třebíč a.s."},
        // Capacities as written.
        {"p3_kapacita1", "25000"},
        {"p3_kapacita2", "18000"},
        {"p3_kapacita3", "80"},
        {"p3_kapacita4", "450"},
    });
    // The sheet 3a fixture ticks only the second paragraph-14 box.
    EXPECT_EQ(ViditelneChk(*z), QStringList({"chkPar14_2"}));
    // Of the sheet pages only page 3 shows; page 5 shows because the file's lists have rows.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    // Waste rows keep the file's order; a combined category prints as "O/N".
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "KATEGORIE", "NAZEV"}),
              QStringList({"200301 | O | Směsný komunální odpad", "150101 | N | Papírové a lepenkové obaly",
                           "190805 | O/N | Kaly z čištění komunálních odpadních vod"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD", "NAZEV"}),
              QStringList({"R4 | Recyklace/znovuzískání kovů", "R13 | Shromažďování odpadů"}));
    const QString text = z->Vytisteno();
    // The texts are matched exactly as the template prints them, so a change of wording in the
    // template fails this loop.
    for (const char* t : {"Hlášení určeno pro krajský úřad:", "Sběrný dvůr Jihlava – Havlíčkova", "Shromažďování odpadů",
                          "Integerované povolení"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

TEST(Zarizeni2017, FixtureSheet3b)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODP_ZARIZENI_kaly.xml")));
    // A sludge-sheet file shows page 4 in place of page 3.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page4", "Page5"}));
    EXPECT_EQ(ViditelneChk(*z), QStringList({"chkPar14_2_kaly"}));
    // Of the two sludge boxes, only the one without deposit is ticked for this fixture.
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkKalyBezUlozeni")));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkKalySUlozenim")));
    // Sheet 3b fills its own p3b_ variables, so the sheet 3a name stays empty.
    OcekavejPromenne(*z, {
        {"p1_VyrobceUlice", "Havlíčkova 1043/56a"},
        {"p3b_provozovnaNazev", "Aplikace upravených kalů – Farma Dobronín"},
        // Sheet 3b joins the house numbers with a comma.
        {"p3b_provozovnaUlice", "Průmyslová 1520, 7"},
        {"p3b_provozovnaPsc", "58601"},
        {"p3_provozovnaNazev", ""},
    });
}

// The first legal basis the file names decides the box, present even empty.
TEST(Zarizeni2017, LegalBasisBoxes)
{
    // One folder serves every case, each of which rewrites "z.xml".
    TSoubory soubory;
    // The cases show a precedence rather than document order. par14Odst1 wins over par33bOdst1
    // even when written after it, par14Odst2 wins over par33bOdst1, and par33bOdst1 alone gives
    // its own box. At most one box is ever ticked.
    const std::pair<const char*, QStringList> pripady[] = {
        {"<par14Odst2/><par33bOdst1/>", {"chkPar14_2"}},
        {"<par33bOdst1/>", {"chkPar33_1"}},
        {"<par33bOdst1/><par14Odst1/>", {"chkPar14_1"}},
        {"<par14Odst2PUK/>", {"chkPar14_2_kaly"}},
        {"", {}},
    };
    // The element text is streamed into a failure so the failing case can be told apart.
    for (const auto& [zarizeni, ocekavane] : pripady)
        EXPECT_EQ(ViditelneChk(*ZobrazZar(soubory, Sekce1(QString::fromLatin1(zarizeni)))), ocekavane) << zarizeni;
}

// Builds the site of one sheet. pNazev fills both placeholders marked %2, so "A" gives the ICZ
// "CZA" and the name "A". pCisla is spliced in after the street "Dlouhá", and the address is the
// written-out Czech kind.
QString Misto(const QString& pPrvni, const QString& pNazev, const QString& pCisla)
{
    return QStringLiteral("<jePrvniOhlaseni>%1</jePrvniOhlaseni><icz>CZ%2</icz><nazev>%2</nazev><adresaUmisteni>"
                          "<adresaVyber><adresaNonIszr><adresaCr><ulice>Dlouhá</ulice>%3<zujNazev>Brno</zujNazev>"
                          "<psc>60200</psc><zujKod>582786</zujKod></adresaCr></adresaNonIszr></adresaVyber>"
                          "</adresaUmisteni>")
        .arg(pPrvni, pNazev, pCisla);
}

// Builds a one-row waste list and a one-row handling-code list. The category value O_N is expected
// to print as "O/N".
QString Seznamy(const char* pOdpad, const char* pKod)
{
    return QStringLiteral("<katalogOdpadu><odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad</nazev>"
                          "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet></odpadSeq>"
                          "</katalogOdpadu><kodyZpusobuNakladani><kodySeq><kod>%2</kod><nazev>Kód</nazev></kodySeq>"
                          "</kodyZpusobuNakladani>")
        .arg(QString::fromLatin1(pOdpad), QString::fromLatin1(pKod));
}

// A file with both sheets keeps sheet 3a's identification, dates and address on page 3 and
// prints sheet 3b's own on page 4; the lists page holds the lists of both, 3a's first.
TEST(Zarizeni2017, BothSheets)
{
    TSoubory soubory;
    // House number 12 and orientation number 3. Sheet 3a prints them as "12/3", and sheet 3b joins
    // them with a comma as "12, 3".
    const QString cisla = QStringLiteral("<cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>");
    // Sheet 3a is written first, with first report "1", a mobile flag and the lists 150101/R4.
    // Sheet 3b follows with "0" and the lists 200301/R13.
    auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3>") + Misto("1", "A", cisla)
                                    + QStringLiteral("<mobilniZarizeni>TRUE</mobilniZarizeni>") + Seznamy("150101", "R4")
                                    + QStringLiteral("</sekce3><sekce3b>") + Misto("0", "B", cisla) + Seznamy("200301", "R13")
                                    + QStringLiteral("</sekce3b>"));
    // Both sheet pages show, and page 5 shows for their lists.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page4", "Page5"}));
    OcekavejPromenne(*z, {
        {"p3_prvniohlaseni", "ANO"},
        {"p3_icz", "CZA"},
        {"p3_provozovnaNazev", "A"},
        {"p3_provozovnaUlice", "Dlouhá 12/3"},
        {"p3_provozovnaMobilni", "ANO"},
        {"p3b_prvniohlaseni", "NE"},
        {"p3b_icz", "CZB"},
        {"p3b_provozovnaNazev", "B"},
        {"p3b_provozovnaUlice", "Dlouhá 12, 3"},
    });
    // The lists page concatenates the rows of both sheets, sheet 3a's before sheet 3b's.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "KATEGORIE"}),
              QStringList({"150101 | O/N", "200301 | O/N"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD"}), QStringList({"R4", "R13"}));
}

// Pages by section; the lists page shows when either list has rows.
TEST(Zarizeni2017, PagesPerSection)
{
    TSoubory soubory;
    // A file with only section 2 shows page 2 and no sheet page.
    EXPECT_EQ(ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce2><icz>CZ1</icz><datumVyber><datumZahajeniProvozu>"
                                                                   "<datum>2017-03-01</datum></datumZahajeniProvozu>"
                                                                   "</datumVyber></sekce2>"))
                  ->ViditelneStrany(),
              QStringList({"Page1", "Page2"}));
    // A single waste row holding only its code is enough to make the lists page show.
    auto odpady = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><icz>CZ1</icz><katalogOdpadu><odpadSeq>"
                                                                        "<katalogoveCisloOdpadu><kod>1</kod></katalogoveCisloOdpadu>"
                                                                        "</odpadSeq></katalogOdpadu></sekce3>"));
    EXPECT_EQ(odpady->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    // A sheet 3 with no list rows shows page 3 but not page 5.
    EXPECT_EQ(ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><icz>CZ1</icz></sekce3>"))->ViditelneStrany(),
              QStringList({"Page1", "Page3"}));
}

// The reporter's address: a register address fills the lines as a written-out one does; the
// 2017 form has no place for a foreign address, whose lines stay empty. A year that is no
// number prints empty.
TEST(Zarizeni2017, ReporterAddressAndYear)
{
    TSoubory soubory;
    // The year "x" is no number and must print empty. The register address's street and house
    // number join into one line as "Polní 7".
    auto iszr = ZobrazZar(soubory, QStringLiteral("<sekce1><rok>x</rok><ohlasovatel><adresa><adresaVyber><adresaIszr>"
                                                  "<adresaPolozkova><uliceNazev>Polní</uliceNazev><cisloDomovni>7</cisloDomovni>"
                                                  "<obecNazev>Brno</obecNazev><postaKod>60200</postaKod><obecKod>582786"
                                                  "</obecKod></adresaPolozkova></adresaIszr></adresaVyber></adresa>"
                                                  "</ohlasovatel></sekce1>"));
    OcekavejPromenne(*iszr, {{"p1_Rok", ""}, {"p1_VyrobceUlice", "Polní 7"}, {"p1_VyrobceObec", "Brno"}, {"p1_VyrobcePsc", "60200"}});
    // A foreign address leaves every address line empty, while the valid year still prints.
    auto cizi = ZobrazZar(soubory, QStringLiteral("<sekce1><rok>2017</rok><ohlasovatel><adresa><adresaVyber><adresaNonIszr>"
                                                  "<addressNonCr><addressLine1>Hauptstraße 1</addressLine1><zipCode>1010"
                                                  "</zipCode><countryName>Rakousko</countryName></addressNonCr></adresaNonIszr>"
                                                  "</adresaVyber></adresa></ohlasovatel></sekce1>"));
    OcekavejPromenne(*cizi, {{"p1_Rok", "2017"}, {"p1_VyrobceUlice", ""}, {"p1_VyrobcePsc", ""}, {"p1_VyrobceZuj", ""}});
}

// Yes/no values that a valid file may write in several ways, or leave out.
TEST(Zarizeni2017, TolerantYesNo)
{
    TSoubory soubory;
    // First-report values: "1" and "True" print ANO, "0" and "false" print NE. Both an empty value
    // and one that is neither yes nor no ("snad") print empty.
    const char* const prvni[][2] = {{"1", "ANO"}, {"True", "ANO"}, {"0", "NE"}, {"false", "NE"}, {"", ""}, {"snad", ""}};
    for (const auto& p : prvni) {
        auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><icz>CZ1</icz><jePrvniOhlaseni>%1"
                                                                       "</jePrvniOhlaseni></sekce3>")
                                                            .arg(QString::fromLatin1(p[0])));
        // Stops the current case before reading variables from a report that was not built.
        ASSERT_NE(z->Report, nullptr);
        EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString::fromLatin1(p[1])) << p[0];
    }
    // The mobile flag differs from the first-report flag: an empty value prints NE, not empty.
    const char* const mobilni[][2] = {{"1", "ANO"}, {"true", "ANO"}, {"0", "NE"}, {"", "NE"}};
    for (const auto& m : mobilni) {
        auto z = ZobrazZar(soubory, Sekce1(QString()) + QStringLiteral("<sekce3><icz>CZ1</icz><mobilniZarizeni>%1"
                                                                       "</mobilniZarizeni></sekce3>")
                                                            .arg(QString::fromLatin1(m[0])));
        EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaMobilni")), QString::fromLatin1(m[1])) << m[0];
    }
}

} // namespace
