// The 2018 facility report: the fixtures against their printed values (a reporter from the
// basic registers, a foreign one, sheet 3a, sheet 3b with and without storage), the boxes of
// the legal basis, the pages per section, the site's street by sheet, coordinates, and the
// faults mended (the authority's code, yes/no values, pages of the lists, stray children of
// the lists).
#include "tests/years/2018/report/Rok2018.h"

namespace {

std::unique_ptr<TZobrazeni> ZobrazZar(TSoubory& pSoubory, const QString& pObsah)
{
    return Zobraz2018(pSoubory, "F_ODP_ZARIZENI", pObsah);
}

QString Sekce1(const QString& pZarizeni = QString())
{
    return QStringLiteral("<sekce1><rok>2018</rok><zarizeni>%1</zarizeni></sekce1>").arg(pZarizeni);
}

QStringList ViditelneChk(const TZobrazeni& pZ)
{
    QStringList vysledek;
    for (const char* chk : {"chkPar14_1", "chkPar14_2", "chkPar33_1", "chkPar14_2_kaly", "chkKalyBezUlozeni", "chkKalySUlozenim"})
        if (pZ.Viditelny(QString::fromLatin1(chk)))
            vysledek << QString::fromLatin1(chk);
    return vysledek;
}

TEST(Zarizeni2018, FixtureSheet3a)
{
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODP_ZARIZENI.xml")));
    OcekavejPromenne(*z, {
        {"p1_koduradu", "KUJHM"},
        {"p1_Rok", "2018"},
        {"p1_VyrobceIco", "25318136"},
        {"p1_VyrobceNazev", "Ekoservis Morava s.r.o."},
        // The reporter's address from the basic registers.
        {"p1_VyrobceUlice", "Purkyňova 2845/101a"},
        {"p1_VyrobceObec", "Brno"},
        {"p1_VyrobcePsc", "61200"},
        {"p1_VyrobceZuj", "582786"},
        {"p1_ZpracovatelVyplnil", "Jana Dvořáková"},
        {"p1_ZpracovatelTel", "+420 541123456"},
        {"p1_ZpracovatelMail", "jana.dvorakova@priklad.cz"},
        {"p1_DatumVyhotoveni", "14.02.2019"},
        {"p2_icz", "CZB00412"},
        {"p2_datumzahajeni", "01.04.2005"},
        {"p2_datumpreruseni", "15.07.2018"},
        {"p2_datumobnoveni", "01.08.2018"},
        {"p2_datumukonceni", "31.12.2018"},
        {"p3_prvniohlaseni", "NE"},
        {"p3_icz", "CZB00412"},
        {"p3_integrovanepovoleni", "ANO"},
        {"p3_pid", "MZP/2017/550/123"},
        {"p3_datumukonceni", "31.12.2018"},
        {"p3_provozovnaNazev", "Sběrný dvůr Žabovřesky"},
        {"p3_provozovnaUlice", "Havlíčkova 1583/12"},
        {"p3_provozovnaObec", "Brno"},
        {"p3_provozovnaPsc", "60200"},
        {"p3_provozovnaIczuj", "582786"},
        // The seconds keep the file's decimal point.
        {"p3_provozovnaGPSn", "49° 12' 12.5''"},
        {"p3_provozovnaGPSe", "16° 35' 12.5''"},
        {"p3_provozovnaMobilni", "NE"},
        {"p3_technologieNazev", "Drtička Doppstadt DW 3060"},
        {"p3_technologieVyrobce", "Doppstadt GmbH"},
        {"p3_kapacita1", "11"},
        {"p3_kapacita4", "14"},
    });
    EXPECT_EQ(ViditelneChk(*z), QStringList({"chkPar14_1"}));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page5"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATALOG_CISLO", "KATEGORIE", "NAZEV"}),
              QStringList({"170405 | O | Železo a ocel", "150101 | N | Papírové a lepenkové obaly", "200140 | O | Kovy"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD", "NAZEV"}),
              QStringList({"R4 | Recyklace kovů", "R12 | Úprava před využitím"}));
    const QString text = z->Vytisteno();
    for (const char* t : {"KUJHM", "Sběrný dvůr Žabovřesky", "Úprava před využitím", "Doppstadt GmbH", "49° 12' 12.5''"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Sheet 3b on its own variables, its box of storage, and the lists of its section; a foreign
// reporter and "mobilniZarizeni" "true" in the third fixture.
TEST(Zarizeni2018, FixturesSheet3bAndMobile)
{
    struct TPripad
    {
        const char* soubor;
        QStringList chk;
        std::vector<std::pair<const char*, const char*>> hodnoty;
    };
    const TPripad pripady[] = {
        {"F_ODP_ZARIZENI_kaly.xml",
         {"chkPar14_2_kaly", "chkKalySUlozenim"},
         {{"p3b_provozovnaNazev", "Pozemek Kralice – využití kalů"}, {"p3b_icz", "CZB00412"}, {"p3_provozovnaNazev", ""}}},
        {"F_ODP_ZARIZENI_kaly_bez_ulozeni.xml",
         {"chkPar33_1", "chkKalyBezUlozeni"},
         {{"p3b_provozovnaNazev", "Pozemek Troubsko – přímá aplikace kalů"}, {"p3b_icz", "CZB00871"}}},
        {"F_ODP_ZARIZENI_mobilni.xml",
         {"chkPar14_2"},
         {{"p3_provozovnaMobilni", "ANO"},
          {"p3_prvniohlaseni", "ANO"},
          {"p3_provozovnaGPSn", ""},
          {"p3_provozovnaUlice", ""},
          {"p1_VyrobceIco", "67894512"},
          {"p1_VyrobceUlice", "Mariahilfer Straße 45"},
          {"p1_VyrobceObec", "1060 Wien"},
          {"p1_VyrobceZuj", "Rakousko"}}},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.soubor);
        auto z = Zobraz(Fixture2018(QString::fromLatin1(pripad.soubor)));
        EXPECT_EQ(ViditelneChk(*z), pripad.chk);
        OcekavejPromenne(*z, pripad.hodnoty);
        EXPECT_TRUE(z->Strana(5));
    }
    // The foreign reporter's post code and country in the fields of their own, captioned so.
    auto mobilni = Zobraz(Fixture2018(QStringLiteral("F_ODP_ZARIZENI_mobilni.xml")));
    EXPECT_EQ(mobilni->Vytisteny(QStringLiteral("memPscOhlasovatel")), QStringLiteral("ZIP kód:"));
    EXPECT_EQ(mobilni->Vytisteny(QStringLiteral("memZipOhlasovatel")), QStringLiteral("1060"));
    EXPECT_EQ(mobilni->Vytisteny(QStringLiteral("memStatOhlasovatel")), QStringLiteral("Rakousko"));
    EXPECT_FALSE(mobilni->Viditelny(QStringLiteral("memPsc")));
    auto kaly = Zobraz(Fixture2018(QStringLiteral("F_ODP_ZARIZENI_kaly_bez_ulozeni.xml")));
    EXPECT_EQ(kaly->ViditelneStrany(), QStringList({"Page1", "Page2", "Page4", "Page5"}));
    EXPECT_EQ(kaly->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD"}), QStringList({"R10", "R3"}));
}

// The first legal basis of the file decides the one box shown; none without one.
TEST(Zarizeni2018, LegalBasisBoxes)
{
    TSoubory soubory;
    const std::pair<const char*, QStringList> pripady[] = {
        {"<par14Odst2/>", {"chkPar14_2"}},
        {"<par33bOdst1/><par14Odst1/>", {"chkPar14_1"}},
        {"<par14Odst2PUK/><par33bOdst1/>", {"chkPar33_1"}},
        {"<par14Odst2PUK/>", {"chkPar14_2_kaly"}},
        {"", {}},
    };
    for (const auto& [zarizeni, ocekavane] : pripady)
        EXPECT_EQ(ViditelneChk(*ZobrazZar(soubory, Sekce1(QString::fromLatin1(zarizeni)))), ocekavane) << zarizeni;
}

// Pages by section: section 1 alone prints page 1; the lists page shows when either list has
// rows (five wastes and no handling code included); a stray child of a list is skipped.
TEST(Zarizeni2018, PagesAndLists)
{
    TSoubory soubory;
    EXPECT_EQ(ZobrazZar(soubory, Sekce1())->ViditelneStrany(), QStringList({"Page1"}));
    QString odpady;
    for (int i = 1; i <= 5; ++i)
        odpady += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>15010%1</kod><nazev>Obaly %1</nazev>"
                                 "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>"
                                 "</odpadSeq>")
                      .arg(i);
    auto z = ZobrazZar(soubory, Sekce1() + QStringLiteral("<sekce3><katalogOdpadu>%1</katalogOdpadu>"
                                                          "<kodyZpusobuNakladani/></sekce3>")
                                               .arg(odpady));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady")).size(), 5);
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetZarizeniOdpady"), {"KATEGORIE"}).value(4), QStringLiteral("O/N"));

    auto cizi = ZobrazZar(soubory, Sekce1() + QStringLiteral("<sekce3><katalogOdpadu><poznamka>x</poznamka></katalogOdpadu>"
                                                             "<kodyZpusobuNakladani><kodySeq><kod>R5</kod>"
                                                             "<nazev>Recyklace</nazev></kodySeq><poznamka>x</poznamka>"
                                                             "text<kodySeq><kod>D1</kod></kodySeq></kodyZpusobuNakladani>"
                                                             "</sekce3>"));
    EXPECT_EQ(cizi->ViditelneStrany(), QStringList({"Page1", "Page3", "Page5"}));
    EXPECT_TRUE(cizi->Radky(QStringLiteral("frxSetZarizeniOdpady")).isEmpty());
    EXPECT_EQ(cizi->Radky(QStringLiteral("frxSetZarizeniNakladani"), {"KOD", "NAZEV"}),
              QStringList({"R5 | Recyklace", "D1 | "}));
}

// "jePrvniOhlaseni" of any yes/no spelling, empty when missing or no yes/no value (before, such
// a file ended the show); "mobilniZarizeni" "true" in any case prints ANO as "1" does.
TEST(Zarizeni2018, YesNoValues)
{
    TSoubory soubory;
    const char* const prvni[][2] = {{"<jePrvniOhlaseni>TRUE</jePrvniOhlaseni>", "ANO"},
                                    {"<jePrvniOhlaseni>1</jePrvniOhlaseni>", "ANO"},
                                    {"<jePrvniOhlaseni>false</jePrvniOhlaseni>", "NE"},
                                    {"<jePrvniOhlaseni/>", ""},
                                    {"<jePrvniOhlaseni>snad</jePrvniOhlaseni>", ""},
                                    {"", ""}};
    for (const auto& p : prvni) {
        auto z = ZobrazZar(soubory, Sekce1() + QStringLiteral("<sekce3><icz>CZ1</icz>%1</sekce3><sekce3b><icz>CZ2</icz>%1"
                                                              "</sekce3b>")
                                                   .arg(QString::fromUtf8(p[0])));
        EXPECT_EQ(z->Var(QStringLiteral("p3_prvniohlaseni")), QString::fromLatin1(p[1])) << p[0];
        EXPECT_EQ(z->Var(QStringLiteral("p3b_prvniohlaseni")), QString::fromLatin1(p[1])) << p[0];
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page3", "Page4"}));
    }
    const char* const mobilni[][2] = {{"1", "ANO"}, {"True", "ANO"}, {"0", "NE"}, {"false", "NE"}, {"", "NE"}};
    for (const auto& m : mobilni)
        EXPECT_EQ(ZobrazZar(soubory, Sekce1() + QStringLiteral("<sekce3><mobilniZarizeni>%1</mobilniZarizeni></sekce3>")
                                                    .arg(QString::fromLatin1(m[0])))
                      ->Var(QStringLiteral("p3_provozovnaMobilni")),
                  QString::fromLatin1(m[1]))
            << m[0];
}

// The site's street: "12/7" on sheet 3a, "12, 7" on sheet 3b, the orientation number alone
// without a house number; empty minutes are 0, no coordinates print nothing.
TEST(Zarizeni2018, SiteAddressAndCoordinates)
{
    TSoubory soubory;
    auto adresa = [](const char* pCisla) {
        return QStringLiteral("<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Polní</ulice>%1"
                              "<zujNazev>Brno</zujNazev></adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>")
            .arg(QString::fromLatin1(pCisla));
    };
    const char* const pripady[][3] = {
        {"<cisloPopisne>12</cisloPopisne><cisloOrientacni>7</cisloOrientacni>", "Polní 12/7", "Polní 12, 7"},
        {"<cisloPopisne/><cisloOrientacni>7</cisloOrientacni>", "Polní 7", "Polní 7"},
        {"<cisloPopisne>12</cisloPopisne>", "Polní 12", "Polní 12"},
    };
    // A site from the basic registers on either sheet.
    auto iszr = ZobrazZar(soubory, Sekce1() + QStringLiteral("<sekce3b><adresaUmisteni><adresaVyber><adresaIszr><adresaRadkova>"
                                                             "<radekAdresy1>Polní 5</radekAdresy1><radekAdresy2>Troubsko"
                                                             "</radekAdresy2></adresaRadkova></adresaIszr></adresaVyber>"
                                                             "</adresaUmisteni></sekce3b>"));
    EXPECT_EQ(iszr->Var(QStringLiteral("p3b_provozovnaUlice")), QStringLiteral("Polní 5"));
    for (const auto& p : pripady) {
        const QString a = adresa(p[0]);
        auto z = ZobrazZar(soubory, Sekce1() + QStringLiteral("<sekce3>%1<souradnice><souradniceN><degrees>49</degrees>"
                                                              "<minutes/><seconds>12.34</seconds></souradniceN></souradnice>"
                                                              "</sekce3><sekce3b>%1</sekce3b>")
                                                   .arg(a));
        EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaUlice")), QString::fromUtf8(p[1])) << p[0];
        EXPECT_EQ(z->Var(QStringLiteral("p3b_provozovnaUlice")), QString::fromUtf8(p[2])) << p[0];
        EXPECT_EQ(z->Var(QStringLiteral("p3b_provozovnaObec")), QStringLiteral("Brno"));
        EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaGPSn")), QStringLiteral("49° 0' 12.34''"));
        EXPECT_EQ(z->Var(QStringLiteral("p3_provozovnaGPSe")), QStringLiteral("0° 0' 0''"));
        EXPECT_EQ(z->Var(QStringLiteral("p3b_provozovnaGPSn")), QString());
    }
}

// A year that is missing or no number prints empty, and the rest of the report is shown.
TEST(Zarizeni2018, YearThatCannotBeRead)
{
    TSoubory soubory;
    for (const char* rok : {"", "<rok/>", "<rok>osmnáct</rok>"}) {
        auto z = ZobrazZar(soubory, QStringLiteral("<sekce1>%1<overovatel><kod>KUJHM</kod></overovatel></sekce1>")
                                        .arg(QString::fromUtf8(rok)));
        ASSERT_NE(z->Report, nullptr) << rok;
        EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QString()) << rok;
        EXPECT_EQ(z->Var(QStringLiteral("p1_koduradu")), QStringLiteral("KUJHM")) << rok;
    }
}

} // namespace
