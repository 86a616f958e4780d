// The 2017 take-back reports of electrical equipment, batteries and tyres: each fixture in its
// places, the twelve equipment groups and the export rows of the 2017 electrical form, table
// 3 linked per group with its sheet estimate at the boundaries, group keys, the group pages of
// the battery report, and the values a file may leave out or write long.
#include "tests/years/2017/report/Rok2017.h"
#include "tests/support/OdprzElTabulky.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/report/Report.h"
#include "years/2017/report/uHlaseni_F_ODPRZ_EL_2017_1.h"
#include "years/2017/report/uHlaseni_F_ODPRZ_PNEU_2017_1.h"

namespace {

std::unique_ptr<TZobrazeni> ZobrazXml(const QString& pKoren, const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("odprz%1.xml").arg(++cislo), Hlaseni2017Xml(pKoren, pObsah)));
}

TEST(OdprzEl2017, FullFileFillsTwelveGroupsTablesAndPrintedForm)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODPRZ_EL.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    OcekavejPromenne(*z, {
                             {"p1_Rok", "2017"},
                             {"p1_VyrobceIco", "00286010"},
                             {"p1_VyrobceNazev", "Technické služby Jihlava, s.r.o."},
                             {"p1_TypVyrobce", "Evidenční číslo výrobce - Seznam:"},
                             {"p1_VyrobceEvidCislo", "02345/07-ECZ"},
                             {"p1_VyrobceOrp", "6107"},
                             {"Tab1Sk1VlastniVyrobaT", "38,0130"},
                             {"Tab1Sk1VlastniVyrobaKs", "1 520"},
                             {"Tab1Sk5aDovozT", "90,3380"},
                             {"Tab1Sk9VyvozKs", "1 520"},
                             {"Tab1Sk10TrhT", "31,6240"},
                             {"Tab1Sk10TrhKs", "4 120"},
                             {"tab4_totalpages", "1"},
                         });
    // Groups 2, 4b, 6 and 9 are not selected; every other of the twelve is.
    for (const char* box : {"chkBox1", "chkBox3", "chkBox4a", "chkBox5", "chkBox5a", "chkBox7", "chkBox8", "chkBox10"})
        EXPECT_TRUE(z->Viditelny(QString::fromLatin1(box))) << box;
    for (const char* box : {"chkBox2", "chkBox4b", "chkBox6", "chkBox9"})
        EXPECT_FALSE(z->Viditelny(QString::fromLatin1(box))) << box;

    // The amounts of table 2 are read from the capitalised 2017 elements; the two export rows
    // are the 2017 form's.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"),
                       {"TAB2_ID", "SKUPINA", "POCET_STRANEK_TAB3", "ODBER_DVORY_T", "SBER_UZIVATELE_KS",
                        "NAKLADANI_POUZITI_T", "NAKLADANI_VYVOZEU_T", "NAKLADANI_VYVOZNEEU_KS", "POZNAMKA"})
                  .first(),
              QStringLiteral("0 | 1 | 1 | 45,6630 | 12 | 50,7670 | 92,8840 | 12 | Údaje převzaty z průběžné evidence odpadů."));
    const QStringList t3 = SkupinyEl(*z, {"ODP_KATALOG", "ODP_KATEGORIE", "MNOZSTVI", "ZPUSOBNAKL"});
    ASSERT_GE(t3.size(), 6);
    EXPECT_EQ(t3.mid(0, 3), QStringList({"1:1", "1|0|1|200136|O|69,9100|R4", "2|0|1|200136|O|9,9230|R3"}));

    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení",
                             "Výrobky uvedné na trh v ČR za vykazovaný rok", "- vývoz mimo země Evropské unie (N17)",
                             "Tabulka č. 3 - Údaje o způsobech nakládání s elektroodpady",
                             "Plnění povinností podle § 37m odst. 3 zákona", "92,8840", "90,3380", "[t]"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The template lays out table 1 over the same twelve keys and columns as the form class's grid.
TEST(OdprzEl2017, TableOneGridMatchesTemplate)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODPRZ_EL.xml")));
    const TMrizka& mrizka = THlaseni_F_ODPRZ_EL_2017::MrizkaTabulky1();
    ASSERT_EQ(mrizka.Radky().size(), 12u);
    for (const TMrizkaRadek& radek : mrizka.Radky())
        for (const TMrizkaSloupec& sloupec : mrizka.Sloupce())
            EXPECT_EQ(z->Text(QStringLiteral("t1_%1_%2").arg(radek.Klic, sloupec.Pripona)),
                      QStringLiteral("[Tab1Sk%1%2]").arg(radek.Klic, sloupec.Pripona));
    QStringList pole = THlaseni_F_ODPRZ_EL_2017::MrizkaTabulky2().Nazvy();
    EXPECT_TRUE(pole.contains(QStringLiteral("NAKLADANI_VYVOZEU_T")));
    EXPECT_FALSE(pole.contains(QStringLiteral("NAKLADANI_VYVOZEU_MAT_T")));
}

// 16 and 17 balance rows each fit one sheet of table 3 (the sheets printed, not the estimate
// of two for 17); an item without waste rows keeps one empty row, a waste item without
// balance rows prints no table 3 (no sheet); the rows are numbered across the groups; group
// keys of two parts only.
TEST(OdprzEl2017, TableThreeSheetsAndGroupKeys)
{
    auto z = ZobrazXml(QStringLiteral("F_ODPRZ_EL"),
                       QStringLiteral("<sekce3>%1%2%3%4%5%6</sekce3>")
                           .arg(PolozkaEl(QStringLiteral("X_4A"), {16}), PolozkaEl(QStringLiteral("SKUPINA_10"), {10, 7}),
                                PolozkaEl(QStringLiteral("SKUPINA5A"), {}), PolozkaEl(QStringLiteral("A_B_C"), {0}),
                                PolozkaEl(QString(), {1}), PolozkaEl(QStringLiteral("SKUPINA_5A"), {1})));
    const QStringList radky = SkupinyEl(*z, {});
    QStringList hlavy;
    for (const QString& r : radky)
        if (r.contains(QLatin1Char(':')))
            hlavy << r;
    EXPECT_EQ(hlavy.join(QLatin1Char(' ')).toStdString(), "4a:1 10:1 XXX:1 XXX:0 XXX:1 5a:1");
    EXPECT_TRUE(radky.contains(QStringLiteral("16|0|4a")));
    EXPECT_TRUE(radky.contains(QStringLiteral("17|1|10")));
    EXPECT_TRUE(radky.contains(QStringLiteral("34|2|XXX"))); // the empty row of the item without wastes
    EXPECT_TRUE(radky.contains(QStringLiteral("35|4|XXX"))); // a waste item without rows prints nothing
    EXPECT_EQ(radky.last(), QStringLiteral("36|5|5a"));
}

// What a valid file may leave out prints empty; a partner reference that is empty or no number
// leaves its cell empty and keeps the later partners; amounts are never cut.
TEST(OdprzEl2017, MissingValuesPrintEmptyAndAmountsWhole)
{
    const QString partneri = QStringLiteral(
        "<partnerSeq><partnerIndex>x</partnerIndex><partner><obcanObce><obecNazev>Chyba</obecNazev></obcanObce>"
        "</partner></partnerSeq>"
        "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>12345678</ic><nazev>Alfa</nazev>"
        "<ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni><psc>11000</psc>"
        "<obecNazev>Praha</obecNazev><iczuj>554782</iczuj></subjekt></partner></partnerSeq>");
    auto z = ZobrazXml(
        QStringLiteral("F_ODPRZ_EL"),
        QStringLiteral("<sekce1><rok>2017</rok><provozovna><evidencniCislo><evidencniCisloProvozovatele>KS-7"
                       "</evidencniCisloProvozovatele></evidencniCislo></provozovna></sekce1>"
                       "<sekce2><skupina1><jeSkupinaVybrana></jeSkupinaVybrana><dovoz><tuny>12345678.5</tuny></dovoz>"
                       "</skupina1><skupina5a><jeSkupinaVybrana>true</jeSkupinaVybrana></skupina5a></sekce2>"
                       "<sekce3>%1%2%3%4</sekce3>")
            .arg(PolozkaEl(QStringLiteral("SKUPINA_1"), {1}, QStringLiteral("<partnerIndex></partnerIndex>")),
                 PolozkaEl(QStringLiteral("SKUPINA_2"), {1}, QStringLiteral("<partnerIndex>2</partnerIndex>")),
                 PolozkaEl(QStringLiteral("SKUPINA_3"), {1}), partneri));
    OcekavejPromenne(*z, {{"p1_TypVyrobce", "Evidenční číslo provozovatele kolektivního systému - Seznam:"},
                          {"p1_VyrobceEvidCislo", "KS-7"},
                          {"p1_VyrobceOrp", ""},
                          {"Tab1Sk1DovozT", "12 345 678,5000"},
                          {"Tab1Sk10TrhT", ""}});
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox1")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox5a")));
    EXPECT_EQ(SkupinyEl(*z, {"PARTNER"}),
              QStringList({"1:1", "1|0|1|", "2:1", "2|1|2|(Firma) 12345678, Alfa, Dlouhá, 12/3, 11000, Praha, 554782",
                           "3:1", "3|2|3|"}));
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("12 345 678,5000")));
}

TEST(OdprzPneu2017, FullFileFillsTablesAndPrintedForm)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODPRZ_PNEU.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
    OcekavejPromenne(*z, {
                             {"p1_Rok", "2017"},
                             {"p1_VyrobceIco", "00286010"},
                             {"p1_EvidCisloOsoby", "PNEU-0045"},
                             {"p1_EvidCisloProvozovatele", "KS-0012"},
                             {"p1_Poznamky", "Výkaz za celou republiku; sklad v Třebíči."},
                             {"Tab1UvedenoTrh", "38,0130"},
                             {"Tab1OdberUroven", "14,5780"},
                             {"Tab1NakladaniSklad", "66,0910"},
                             {"Tab1NakladaniZustatek", "94,1690"},
                             {"Tab3_Priloha1_URL", "https://www.tsjihlava.cz/zpetny-odber"},
                             {"Tab3_Priloha6_Soubor", "seznam dodavatelů.xlsx"},
                             {"Tab3_Komentar", "Přílohy předány také v listinné podobě."},
                             {"Tab3_SamostatnaPriloha", "čestné prohlášení.pdf"},
                         });
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpPneuTab2"), {"ID", "ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}),
              QStringList({"0 | R3 | 34,1820 | 25318829, 1004567823, Sběrné suroviny Třebíč, s.r.o.\r\n"
                           "Průmyslová, 1520/7\r\n586846, Velké Meziříčí, 58601",
                           "1 | R1 | 71,1950 | SK Slovensko",
                           "2 | D10 | 11,2080 | 60193336, 1009876512, Obec Bohdalov\r\nNa Hrázi, 208/3a\r\n"
                           "590266, Třebíč, 67401"}));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "PNEU-0045",
                             "Předané množství [t]:", "Seznam míst zpětného odběru odpadních pneumatik", "Velké Meziříčí",
                             "94,1690"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// A long amount is never cut; a company without an establishment number keeps its IČO and
// name, a missing "iczuj" prints empty; no partner content leaves the cell empty; without
// section 3 table 3 prints empty cells.
TEST(OdprzPneu2017, LongAmountsAndPartnersWithMissingParts)
{
    auto z = ZobrazXml(
        QStringLiteral("F_ODPRZ_PNEU"),
        QStringLiteral(
            "<sekce2><tabulka1a2><tabulka2>"
            "<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>12345.5</predaneMnozstvi>"
            "<partner><subjekt><ic>1</ic><nazev>Beta</nazev><ulice>Krátká</ulice><obecNazev>Brno</obecNazev>"
            "</subjekt></partner></tabulka2Seq>"
            "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>1</predaneMnozstvi>"
            "</tabulka2Seq></tabulka2></tabulka1a2></sekce2>"));
    const QStringList radky = z->Radky(QStringLiteral("frxSetOdpPneuTab2"), {"ID", "MNOZSTVI", "PARTNER"});
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0], QStringLiteral("0 | 12 345,5000 | 1, Beta\r\nKrátká, \r\n, Brno, "));
    EXPECT_EQ(radky[1], QStringLiteral("1 | 1 | "));
    EXPECT_EQ(z->Var(QStringLiteral("Tab3_Priloha1_URL")), QString());
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("12 345,5000")));
}

TEST(OdprzBat2017, FullFileFillsSelectedGroupsAndPrintedForm)
{
    auto z = Zobraz(Fixture2017(QStringLiteral("F_ODPRZ_BAT.xml")));
    const QStringList strany = z->ViditelneStrany();
    EXPECT_TRUE(strany.contains(QStringLiteral("Page1")) && strany.contains(QStringLiteral("Page13")));
    OcekavejPromenne(*z, {{"p1_Rok", "2017"}, {"p1_VyrobceIco", "00286010"}});
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPred")), QStringLiteral("2016"));
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p1_RokPredPred")), QStringLiteral("2015"));
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinností zpětného odběru", "Způsob plnění povinností výrobce",
                             "Celkem skupina 1", "Přehled samostatných příloh roční zprávy",
                             "Žádost o použití peněžních prostředků z účelově vázaného bankovního účtu"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The group pages follow "vyber1" to "vyber3": a group selected alone shows its three pages,
// a missing or empty flag selects nothing; without a year the earlier years print empty.
TEST(OdprzBat2017, GroupPagesByTheFlags)
{
    const struct
    {
        const char* sekce2;
        QStringList skupinove;
    } pripady[] = {
        {"<vyber1>true</vyber1>", {"Page3", "Page4", "Page5"}},
        {"<vyber2>true</vyber2><vyber1></vyber1>", {"Page6", "Page7", "Page8"}},
        {"<vyber3>1</vyber3>", {"Page9", "Page10", "Page11"}},
        {"", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.sekce2);
        auto z = ZobrazXml(QStringLiteral("F_ODPRZ_BAT"),
                           QStringLiteral("<sekce1></sekce1><sekce2>%1</sekce2>").arg(QString::fromLatin1(p.sekce2)));
        EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2"}) + p.skupinove + QStringList({"Page12", "Page13"}));
        EXPECT_EQ(z->Var(QStringLiteral("p1_RokPred")), QString());
    }
}

// Table 6 as the 2017 form fills it: an empty or missing value prints 0, a given one its amount.
TEST(OdprzBat2017, MissingTableSixValuesPrintNought)
{
    auto z = ZobrazXml(QStringLiteral("F_ODPRZ_BAT"),
                       QStringLiteral("<sekce1></sekce1><sekce2><vyber2>true</vyber2></sekce2><skupina2><sekce6><olovene>"
                                      "<ucinnost/><recyklace>1.25</recyklace></olovene></sekce6></skupina2>"));
    OcekavejPromenne(*z, {{"Sk2Tab6Typ1UcinnostRecyklace", "0"},
                          {"Sk2Tab6Typ1MaterialoveVyuziti", "1,2500"},
                          {"Sk2Tab6Typ3CelkoveMnozstvi", "0"}});
}

// "Počet listů tabulky č. 3" is the number of sheets the group's table 3 takes on the form:
// thirty rows grown by a long partner take four, where the estimate from their number was two.
TEST(OdprzEl2017, TableThreeSheetCountIsTheSheetsPrinted)
{
    auto z = ZobrazXml(QStringLiteral("F_ODPRZ_EL"), DlouhaTabulka3El(30));
    EXPECT_EQ(ListyTabulky3(*z).join(QLatin1Char(' ')).toStdString(), "4/4 1/1");
}

} // namespace
