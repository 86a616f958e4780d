// The end-of-life vehicle and the electrical-equipment reports: their establishment lines,
// the two vehicle lists, the three-decimal amounts of lists 4 and 5 and the equipment group.
#include "tests/years/2021/report/Rok2021.h"

#include <gtest/gtest.h>

namespace {

const QStringList kPoleAv = {"ID", "ODP_KATALOG", "ODP_KATEGORIE", "ODP_NAZEV", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS",
                             "ZPUSOBNAKL", "PARTNER", "SLOUPEC9"};
const QStringList kPoleEl = {"ID", "ODP_KATALOG", "ODP_NAZEV", "ODP_ELSKUP", "MNOZSTVI_PLUS", "MNOZSTVI_MINUS",
                             "PARTNER", "CISLO_OSVEDCENI"};

const QString kProvozovna = QStringLiteral(
    "<provozovna><nuloveHlaseni>1</nuloveHlaseni><icz><icz>CZP00912</icz></icz><nazev>Vrakoviště Křimice</nazev>"
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Plzeňská</ulice><cisloPopisne>5</cisloPopisne>"
    "<zujNazev>Plzeň</zujNazev><psc>32200</psc><zujKod>554791</zujKod></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa><orp>3210</orp></provozovna>");

// Builds a whole vehicle report. pSekce1 goes inside section 1 after the fixed year 2021, and
// pDalsi follows section 1 as the further sections.
QString Av(const QString& pSekce1, const QString& pDalsi)
{
    return HlaseniXml(QStringLiteral("F_ODP_PROD_AV"),
                      QStringLiteral("<sekce1><rok>2021</rok>%1</sekce1>%2").arg(pSekce1, pDalsi));
}

// One balance entry with handling code R4 and partner index 1, so every row built from it is
// expected to show R4 and the Polish partner of kPartner. pMnozstvi is the inner amount markup and
// pDalsi is appended after the partner index.
QString Bilance(const QString& pMnozstvi, const QString& pDalsi)
{
    return QStringLiteral("<bilanceSeq><mnozstviOdpadu>%1</mnozstviOdpadu><kodZpusobuNakladani><kod>R4</kod>"
                          "</kodZpusobuNakladani><partnerIndex>1</partnerIndex>%2</bilanceSeq>")
        .arg(pMnozstvi, pDalsi);
}

// Partner 1 as a foreign subject. The expected partner text is the subject type in brackets, then
// the country code, then the country name.
const QString kPartner = QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><zahranicniSubjekt><statKod>PL"
                                        "</statKod><statNazev>Polsko</statNazev></zahranicniSubjekt></partner></partnerSeq>");

} // namespace

// Section 1 alone: the header variables are filled and only page 1 is printed.
TEST(OdpProdAv, EstablishmentAndPermitLines)
{
    TSoubory soubory;
    // The permit block carries a pid, which is expected to turn proPovoleni into ANO and to appear
    // itself as proIPPC.
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("av.xml"),
        Av(kProvozovna + QStringLiteral("<provozovnaOstatni><integrovanePovoleni><pid>MZP1</pid></integrovanePovoleni>"
                                        "</provozovnaOstatni>"),
           QString())));
    // Unlike the production form's header, this form is expected to leave proCisloPopis empty
    // although an IČZ is given. proZapojeni stays empty because there is no municipal-collection
    // block. Street and descriptive number join as "Plzeňská 5".
    const std::pair<const char*, const char*> promenne[] = {
        {"proNuloveHlaseni", "ANO"}, {"proCislo", "CZP00912"}, {"proCisloPopis", ""},  {"proNazev", "Vrakoviště Křimice"},
        {"proUlice", "Plzeňská 5"},  {"proMisto", "Plzeň"},    {"proPsc", "32200"},    {"proZuj", "554791"},
        {"proOrp", "3210"},          {"proPovoleni", "ANO"},   {"proIPPC", "MZP1"},    {"proZapojeni", ""},
    };
    // The variable name is streamed into the failure message so a failing pair can be told apart
    // from the others.
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // Without sections 2, 4 and 5 only list 1 is printed.
    for (int strana = 2; strana <= 5; ++strana)
        EXPECT_FALSE(z->Strana(strana)) << strana;
    EXPECT_EQ(z->PocetListu(), 1);
}

// A missing zero-report flag of the establishment no longer ends the whole report: the
// flag prints empty and the lists are filled.
TEST(OdpProdAv, MissingZeroReportFlagKeepsTheReport)
{
    TSoubory soubory;
    auto z = Zobraz(soubory.Zapis(
        QStringLiteral("av.xml"),
        Av(QStringLiteral("<provozovna><icz><icz>CZP1</icz></icz></provozovna>"),
           QStringLiteral("<sekce4><pocetAHmotnost><pocetVybranychAutovraku>1520</pocetVybranychAutovraku>"
                          "</pocetAHmotnost></sekce4>"))));
    EXPECT_EQ(z->Var(QStringLiteral("proNuloveHlaseni")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("proCislo")), QStringLiteral("CZP1"));
    // A whole count of 1520 prints with a space between thousands and no decimal part.
    EXPECT_EQ(z->Var(QStringLiteral("p4_radek1")), QStringLiteral("1 520"));
    EXPECT_TRUE(z->Strana(4));
}

TEST(OdpProdAv, VehicleListsAndAmounts)
{
    TSoubory soubory;
    // The placeholders take, in order: the two balances of the first list-2 waste, the one of the
    // second list-2 waste, the one of the list-3 waste, and the partner block. QString::arg with
    // several strings fills them in one pass, so markup inside an argument is not scanned again
    // for placeholders.
    const QString sekce2 = QStringLiteral(
        "<sekce2><odpadList2Seq><katalogoveCisloOdpadu><kod>160104</kod><nazev>Autovraky</nazev></katalogoveCisloOdpadu>"
        "<kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet><tovarniZnackaAutovraku>Škoda</tovarniZnackaAutovraku>"
        "%1%2</odpadList2Seq>"
        "<odpadList2Seq><katalogoveCisloOdpadu><kod>160106</kod><nazev>Vozidla bez kapalin</nazev>"
        "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>%3</odpadList2Seq>"
        "<odpadList3Seq><katalogoveCisloOdpadu><kod>160117</kod><nazev>Železné kovy</nazev></katalogoveCisloOdpadu>"
        "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>%4</odpadList3Seq>%5</sekce2>")
        .arg(Bilance(QStringLiteral("<plus>2.5</plus><minus>1</minus>"),
                     QStringLiteral("<pocetKusuSesbiranychAutovraku>287</pocetKusuSesbiranychAutovraku>")),
             Bilance(QStringLiteral("<minus>298,8</minus>"),
                     QStringLiteral("<pocetKusuSesbiranychAutovraku>0</pocetKusuSesbiranychAutovraku><osvedceniPo01012016>"
                                    "<cisloOsvedceni>AV/16</cisloOsvedceni></osvedceniPo01012016>")),
             Bilance(QStringLiteral("<plus>1520</plus>"), QString()),
             Bilance(QStringLiteral("<plus>4.25</plus>"),
                     QStringLiteral("<pocetKusuSesbiranychAutovraku>3</pocetKusuSesbiranychAutovraku>")),
             kPartner);
    // The total mass 1234.5678 is expected rounded to three decimals as "1 234,568". The row count
    // 1520 stays whole.
    const QString sekce4 = QStringLiteral("<sekce4><pocetAHmotnost><pocetVybranychAutovraku>1520</pocetVybranychAutovraku>"
                                          "<celkovaHmotnost>1234.5678</celkovaHmotnost></pocetAHmotnost><zpusobNakladani>"
                                          "<mimoSredr><odstraneni>0.5</odstraneni></mimoSredr></zpusobNakladani><plneniCilu>"
                                          "<opetovnePouzitiARecyklace>86.1</opetovnePouzitiARecyklace></plneniCilu></sekce4>");
    const QString sekce5 = QStringLiteral("<sekce5><hmotnostOdpadu><tezkaFrakce>12.6</tezkaFrakce></hmotnostOdpadu>"
                                          "<zpusobNakladani><nezelezneKovy><energetickeVyuziti>3</energetickeVyuziti>"
                                          "</nezelezneKovy><celkem><odstraneni>6.1</odstraneni></celkem></zpusobNakladani>"
                                          "</sekce5>");
    // No section-1 content is given, so the header plays no part here. Sections 2, 4 and 5 follow
    // section 1 directly.
    auto z = Zobraz(soubory.Zapis(QStringLiteral("av.xml"), Av(QString(), sekce2 + sekce4 + sekce5)));
    // The make names the vehicle; without one the catalogue name does. The vehicle count
    // fills column 9 of list 2 when there is no certificate, never in list 3.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProdAv"), kPoleAv),
              QStringList({"1 | 160104 | N | Škoda | 2,500 |  | R4 | (Zahraniční subjekt) PL Polsko | 287",
                           "2 | 160104 | N | Škoda |  | 298,800 | R4 | (Zahraniční subjekt) PL Polsko | AV/16",
                           "3 | 160106 | O | Vozidla bez kapalin | 1 520 |  | R4 | (Zahraniční subjekt) PL Polsko | "}));
    // List-3 rows are read from frsetOdpProd, the frame-set name the other forms use for their
    // list 2. The vehicle count 3 of the list-3 balance is expected not to reach column 9.
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleAv),
              QStringList({"1 | 160117 | O | Železné kovy | 4,250 |  | R4 | (Zahraniční subjekt) PL Polsko | "}));
    // p4_radek3 and p5_radek6_1 have no element in the file and print empty rather than zero.
    // Non-integer amounts get three decimals (0.5 becomes "0,500"), while the whole 3 prints bare.
    const std::pair<const char*, const char*> promenne[] = {
        {"p4_radek1", "1 520"}, {"p4_radek2", "1 234,568"}, {"p4_radek3", ""},     {"p4_radek13", "0,500"},
        {"p4_radek15", "86,100"}, {"p5_radek5", "12,600"},  {"p5_radek7_2", "3"},  {"p5_radek10_3", "6,100"},
        {"p5_radek6_1", ""},
    };
    for (const auto& [nazev, hodnota] : promenne)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // Lists 2 and 3 both come from section 2, so sections 2, 4 and 5 together are expected to show
    // every page from 1 to 5.
    for (int strana = 1; strana <= 5; ++strana)
        EXPECT_TRUE(z->Strana(strana)) << strana;
    // Searching the printed text checks that the make and the list-3 name reach the page itself,
    // not only the row data.
    const QString texty = z->Vytisteno();
    EXPECT_TRUE(texty.contains(QStringLiteral("Škoda")));
    EXPECT_TRUE(texty.contains(QStringLiteral("Železné kovy")));
}

TEST(OdpProdEl, FixtureAndGroupRows)
{
    // TRALVIN_TEST_FIXTURES is a string literal joined with the relative path at compile time, so
    // the fixture is opened in place instead of being written first.
    auto z = Zobraz(QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/F_ODP_PROD_EL.xml"));
    const QStringList radky = z->Radky(QStringLiteral("frsetOdpProd"), kPoleEl);
    // ASSERT ends the test before radky[1] is indexed when fewer than two rows come back.
    ASSERT_GE(radky.size(), 2);
    // "celkem" wins over "zTohoPodleSloupce8"; the group is on every row of its waste.
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral(
        "1 | 160211 | Vyřazená zařízení obsahující chlorofluorouhlovodíky, HCFC, HFC | 1 | 84,215000 |  | ")))
        << radky[0].toStdString();
    // Only the start and the end of the row are compared, so the partner text between them is not
    // pinned. The certificate number closes the row.
    EXPECT_TRUE(radky[0].endsWith(QStringLiteral(" | ZPO/2015/22"))) << radky[0].toStdString();
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("2 | 160211 | Vyřazená zařízení obsahující chlorofluorouhlovodíky, HCFC, "
                                                   "HFC | 1 | 83,900000 |  | ")))
        << radky[1].toStdString();
    EXPECT_TRUE(z->Strana(2));
    EXPECT_FALSE(z->Var(QStringLiteral("proCislo")).isEmpty());
    // The template has a place for the number of establishments, which the file never gives.
    EXPECT_EQ(z->Var(QStringLiteral("puvPocProv")), QString());
}

TEST(OdpProdEl, MinusColumnAndMissingList)
{
    TSoubory soubory;
    // The first balance has both celkem 0.25 and zTohoPodleSloupce8 0.1 and is expected to print
    // only 0,250000 in the plus column. The second has only zTohoPodleSloupce8 7, which lands in
    // the minus column. Its certificate comes from the pre-2016 element, and neither balance has a
    // partner index.
    const QString sekce2 = QStringLiteral(
        "<sekce2><odpadSeq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazené zařízení</nazev>"
        "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet><oznaceniSkupiny>3"
        "</oznaceniSkupiny><bilanceSeq><mnozstviOdpadu><celkem>0.25</celkem><zTohoPodleSloupce8>0.1"
        "</zTohoPodleSloupce8></mnozstviOdpadu></bilanceSeq><bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>7"
        "</zTohoPodleSloupce8></mnozstviOdpadu><osvedceniPred01012016><cisloOsvedceni>E-1</cisloOsvedceni>"
        "</osvedceniPred01012016></bilanceSeq></odpadSeq></sekce2>");
    // The year 2022 in the file is expected to reach Rok unchanged, even though the tests sit
    // under the 2021 form.
    auto z = Zobraz(soubory.Zapis(QStringLiteral("el.xml"),
                                  HlaseniXml(QStringLiteral("F_ODP_PROD_EL"),
                                             QStringLiteral("<sekce1><rok>2022</rok>%1</sekce1>%2").arg(kProvozovna, sekce2))));
    EXPECT_EQ(z->Radky(QStringLiteral("frsetOdpProd"), kPoleEl),
              QStringList({"1 | 200135 | Vyřazené zařízení | 3 | 0,250000 |  |  | ",
                           "2 | 200135 | Vyřazené zařízení | 3 |  | 7 |  | E-1"}));
    EXPECT_EQ(z->Var(QStringLiteral("Rok")), QStringLiteral("2022"));
    EXPECT_EQ(z->Var(QStringLiteral("proNuloveHlaseni")), QStringLiteral("ANO"));

    // A second file with section 1 only: page 2 is hidden and a single list is counted.
    auto bez = Zobraz(soubory.Zapis(QStringLiteral("el2.xml"),
                                    HlaseniXml(QStringLiteral("F_ODP_PROD_EL"), QStringLiteral("<sekce1><rok>2021</rok></sekce1>"))));
    EXPECT_FALSE(bez->Strana(2));
    EXPECT_EQ(bez->PocetListu(), 1);
}
