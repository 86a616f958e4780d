// The 2021 authorised packaging company report: annual and quarterly periods, the pages of
// the blocks a file holds, the material grids shared with the template, and the bag counts
// and weights printed as formatted texts.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/report/Report.h"
#include "years/2021/report/uHlaseni_OBL_AOS_2021_1.h"
#include "core/hlaseni/uMrizka.h"

#include <gtest/gtest.h>

namespace {

using Aos = THlaseni_F_OBL_AOS_2021;

// The folder and counter are static, so they outlive each call. The counter names the files
// aos1.xml, aos2.xml and so on, so a later call never overwrites an earlier file within one run.
std::unique_ptr<TZobrazeni> ZobrazAos(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("aos%1.xml").arg(++cislo),
                               HlaseniXml(QStringLiteral("F_OBL_AOS"), pObsah)));
}

// The annual fixture fills all seven pages. Decimal amounts print with four decimals and spaces
// between thousands, counts as grouped integers, and project costs as written in the file.
TEST(OblAos2021, AnnualFileWithEveryBlock)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_OBL_AOS.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5", "Page6", "Page7"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_ZaRok", "2021"},
        {"p1_OhlasovaneObdobi", "Roční"},
        {"p1_IdentifikatorAOS", "AOS-001"},
        {"p1_ZaSpravnostOdpovida", "Ing. Zuzana Říhová, MBA"},
        {"p1_TypOhlasovatele", "Právnická osoba"},
        {"p1_Nazev", "Obalový systém Česko, a.s."},
        {"p1_ICO", "25571362"},
        {"p4_SkloVyrobaJednocestne", "91 850,9910"},
        {"p4_SkloVznikCelkem", "176 444,7620"},
        {"p5_SkloJineVyuziti", "140 196,6590"},
        {"p6_PocetLehkychPlastovychTasek", "48 210 550"},
        {"p6_ZTohoTaskyMensi15Mikronu", "30 112 000"},
        {"p6_HmotnostLehkyPlastovychTasek", "214,7720"},
        {"p6_HmotnostZTohoTaskyMensi15Mikronu", "96,3580"},
        {"p6_HmotnostZTohoTaskyMezi15A20Mikronu", "118,4140"},
        {"p6_NazevProjektu", "Třídění v domácnostech – osvětová kampaň „Třídím, tedy jsem“"},
        {"p6_CelkoveNakladyProjektu", "4850000.00"},
        {"p6_SeznamOsobC", "seznam_osob_písm_c.xlsx"},
        {"p6_SeznamOsobCDatum", "15.01.2022"},
        {"p6_SeznamOsobCVykaz", "sběrná_místa.pdf"},
        {"p7_SeznamOsobA", "seznam_osob_písm_a.xlsx"},
        {"p7_SeznamOsobADatum", "31.12.2021"},
        {"p6_Poznamka", "Údaje za rok 2021 včetně obalů uvedených do oběhu klienty ze Slovenska."},
        {"p7_Poznamka", "Údaje za rok 2021 včetně obalů uvedených do oběhu klienty ze Slovenska."},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // Besides the variables, the printed texts must hold the form titles and a sample of the
    // formatted numbers.
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Výkaz o obalech a odpadech z obalů - autorizovaná obalová společnost",
                             "prodejní obaly určené spotřebiteli", "48 210 550", "214,7720", "91 850,9910",
                             "Výkaz autorizované společnosti o údajích o lehkých plastových taškách"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The quarterly fixture shows only page 1 and the bag page 6.
TEST(OblAos2021, QuarterlyFileAndItsPeriod)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_OBL_AOS_ctvrtleti.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page6"}));
    EXPECT_EQ(z->Var(QStringLiteral("p1_OhlasovaneObdobi")), QStringLiteral("Q3"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ZaRok")), QStringLiteral("2021"));
    // The parsed report is cast to the 2021 AOS class to read section 1 directly. The ASSERT stops
    // the test before a null section would be dereferenced.
    auto* sekce = static_cast<Aos*>(z->Hlaseni.get())->Sekce1();
    ASSERT_NE(sekce, nullptr);
    EXPECT_EQ(sekce->FOhlasovaneObdobi, TSekce1_OBL_AOS_2021::thQ3);
    EXPECT_EQ(sekce->FRok, 2021u);
    // An empty count prints nothing instead of stopping the report.
    EXPECT_EQ(z->Var(QStringLiteral("p6_PocetLehkychPlastovychTasek")), QString());
    // The count 1200 is grouped as "1 200".
    EXPECT_EQ(z->Var(QStringLiteral("p6_ZTohoTaskyMensi15Mikronu")), QStringLiteral("1 200"));
    EXPECT_EQ(z->Var(QStringLiteral("p6_NazevProjektu")), QStringLiteral("Výzkum recyklace vícevrstvých obalů"));

    // Each period element maps to its label. Q1 keeps its label even with year 2022, and an empty
    // period gives an empty label. None of these files has section 2, so only Page1 may show.
    const std::pair<const char*, const char*> obdobi[] = {
        {"<q1><rok>2022</rok></q1>", "Q1"}, {"<q4><rok>2021</rok></q4>", "Q4"}, {"<rocni><rok>2021</rok></rocni>", "Roční"},
        {"", ""}};
    for (const auto& [xml, text] : obdobi) {
        auto zo = ZobrazAos(QStringLiteral("<sekce1><ohlasovaneObdobi>%1</ohlasovaneObdobi></sekce1>").arg(QLatin1String(xml)));
        EXPECT_EQ(zo->Var(QStringLiteral("p1_OhlasovaneObdobi")), QString::fromUtf8(text)) << xml;
        EXPECT_EQ(zo->ViditelneStrany(), QStringList({"Page1"})) << xml;
    }
}

// Bag weights and counts are values of the file: whatever they hold, they print as text.
TEST(OblAos2021, BagValuesAreFormattedTexts)
{
    // The count 1234567 prints as "1 234 567" and the weight 0.75 as "0,7500". The values "1+1"
    // and "'x'" are not numbers, and both print "#CHYBA".
    auto z = ZobrazAos(QStringLiteral(
        "<sekce2><mnozstviObaluRocni><lehkePlastoveTasky><pocetTasekCelkem>1234567</pocetTasekCelkem>"
        "<hmotnostTasekCelkem>0.75</hmotnostTasekCelkem><hmotnostTasekDo15Mikronu>1+1</hmotnostTasekDo15Mikronu>"
        "<hmotnostTasekOd15Do50Mikronu>'x'</hmotnostTasekOd15Do50Mikronu></lehkePlastoveTasky></mnozstviObaluRocni>"
        "</sekce2>"));
    EXPECT_EQ(z->Var(QStringLiteral("p6_PocetLehkychPlastovychTasek")), QStringLiteral("1 234 567"));
    EXPECT_EQ(z->Var(QStringLiteral("p6_HmotnostLehkyPlastovychTasek")), QStringLiteral("0,7500"));
    // The same "#CHYBA" text stands for both non-numeric weights, whatever their content.
    EXPECT_EQ(z->Var(QStringLiteral("p6_HmotnostZTohoTaskyMensi15Mikronu")), QStringLiteral("#CHYBA"));
    EXPECT_EQ(z->Var(QStringLiteral("p6_HmotnostZTohoTaskyMezi15A20Mikronu")), QStringLiteral("#CHYBA"));
    // Quoted texts: the report prints them as they are.
    EXPECT_EQ(z->Report->Variables().Get(QStringLiteral("p6_HmotnostZTohoTaskyMensi15Mikronu")), QStringLiteral("'#CHYBA'"));
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("0,7500")));
}

TEST(OblAos2021, MaterialTablesAndTheirGrids)
{
    // One metal value under mnozstviObalu and two values under mnozstviSpotrebiteli are enough to
    // show pages 2 through 5.
    auto z = ZobrazAos(QStringLiteral(
        "<sekce2><mnozstviObalu><kovy><feZeSkvaryASpalovani><vyrobaCRJednoc>0.5</vyrobaCRJednoc></feZeSkvaryASpalovani>"
        "</kovy></mnozstviObalu><mnozstviSpotrebiteli><jine><vyrazeneOpakPouzitelne>3</vyrazeneOpakPouzitelne>"
        "<recyklaceProcent>55.5</recyklaceProcent></jine></mnozstviSpotrebiteli></sekce2>"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4", "Page5"}));
    EXPECT_EQ(z->Var(QStringLiteral("p4_KovyFEZeSkvaryVyrobaJednocestne")), QStringLiteral("0,5000"));
    EXPECT_EQ(z->Var(QStringLiteral("p2_OstatniVyrazene")), QStringLiteral("3"));
    EXPECT_EQ(z->Var(QStringLiteral("p3_OstatniRecyklaceProc")), QStringLiteral("55,5000"));
    // Glass is absent from this file, so its cell prints empty rather than zero.
    EXPECT_EQ(z->Var(QStringLiteral("p4_SkloVyrobaJednocestne")), QString());

    // Each grid is paired with the page prefix its cells carry in the template.
    const std::pair<const TMrizka*, const char*> mrizky[] = {{&Aos::MrizkaSpotrebiteli(), "p2"},
                                                                 {&Aos::MrizkaSpotrebiteliPokracovani(), "p3"},
                                                                 {&Aos::MrizkaObalu(), "p4"},
                                                                 {&Aos::MrizkaObaluPokracovani(), "p5"}};
    int pocet = 0;
    for (const auto& [mrizka, bunky] : mrizky)
        for (const TMrizkaRadek& radek : mrizka->Radky())
            for (const TMrizkaSloupec& sloupec : mrizka->Sloupce()) {
                // For every row and column, the grid's variable name must exist among the report
                // variables. The template object named prefix_rowkey_suffix must also show exactly
                // "[name]".
                const QString nazev = mrizka->Nazev(radek, sloupec);
                ++pocet;
                EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
                EXPECT_EQ(z->Text(QStringLiteral("%1_%2_%3").arg(QLatin1String(bunky), radek.Klic, sloupec.Pripona)),
                          QLatin1Char('[') + nazev + QLatin1Char(']'));
            }
    // The four grids hold 912 cells in all. Any added or removed row or column changes this count.
    EXPECT_EQ(pocet, 912);
}

// A doplnene element with an evidencniCislo hides the regular-report marker and shows the
// supplementary one with that number. A natural-person entrepreneur prints its own type and its
// IČO as given, here only four digits.
TEST(OblAos2021, SupplementaryReportOfANaturalPerson)
{
    auto z = ZobrazAos(QStringLiteral(
        "<sekce1><radneDoplneneHlaseni><doplnene><evidencniCislo>AOS-R-7</evidencniCislo></doplnene>"
        "</radneDoplneneHlaseni><ohlasovatel><spolecnostVyber><fyzickaOsobaPodnikajici><nazev>Jan Novák</nazev>"
        "<ic>1234</ic></fyzickaOsobaPodnikajici></spolecnostVyber></ohlasovatel></sekce1>"));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("p1_RadneHlaseni")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("p1_DoplneneHlaseni")));
    EXPECT_EQ(z->Var(QStringLiteral("p1_EvidCisloRadnehoHlaseni")), QStringLiteral("AOS-R-7"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypOhlasovatele")), QStringLiteral("Fyzická podnikající osoba"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_ICO")), QStringLiteral("1234"));
}

} // namespace
