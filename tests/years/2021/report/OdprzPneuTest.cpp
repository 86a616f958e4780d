// The 2021 tyre take-back report: a full file, table 1 through its grid, the partner texts
// of table 2, the attachments, and files that leave optional parts out.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "years/2021/report/uHlaseni_F_ODPRZ_PNEU_2021_1.h"
#include "core/hlaseni/uMrizka.h"

#include <gtest/gtest.h>

namespace {

// Writes the given content as an F_ODPRZ_PNEU report file and shows it. The static counter gives
// each call in the test run a new name (pneu1.xml, then pneu2.xml, and so on), so a later call
// never writes over a file an earlier display was built from.
std::unique_ptr<TZobrazeni> ZobrazPneu(const QString& pObsah)
{
    // Static, so every file written by this helper during the run lands in the same folder, which
    // outlives each single call.
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("pneu%1.xml").arg(++cislo),
                               HlaseniXml(QStringLiteral("F_ODPRZ_PNEU"), pObsah)));
}

// Table 2 of a file with the given "tabulka2Seq" items.
QStringList Tabulka2(const QString& pPolozky)
{
    // The items must sit inside sekce2/tabulka1a2/tabulka2 to reach the table-2 dataset; its rows
    // come back as fields joined by "|", the first field being the row's index from 0.
    auto z = ZobrazPneu(QStringLiteral("<sekce2><tabulka1a2><tabulka2>%1</tabulka2></tabulka1a2></sekce2>").arg(pPolozky));
    return z->Radky(QStringLiteral("frxSetODPRZ_PNEU_Tab2"));
}

QString Subjekt(const QString& pObsah)
{
    // One table-2 item with code R3, amount 1 and a domestic partner whose subjekt element holds
    // the given content, so every row built from it starts with "0|R3|1|".
    return QStringLiteral("<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>1"
                          "</predaneMnozstvi><partner><subjekt>%1</subjekt></partner></tabulka2Seq>")
        .arg(pObsah);
}

TEST(OdprzPneu2021, FullFileFillsHeaderTablesAndPrintedForm)
{
    // The complete fixture reaches all three pages; Page1 is followed by the table pages.
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODPRZ_PNEU.xml")));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
    // Amounts print with a comma as the decimal sign, a space between thousands and four decimals
    // (1842.305 becomes "1 842,3050"); dates print as day.month.year.
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2021"},
        {"p1_VyrobceIco", "00261611"},
        {"p1_VyrobceNazev", "Pneuservis Vysočina a.s."},
        {"p1_EvidCisloOsoby", "PO-PNEU-00417"},
        {"p1_EvidCisloProvozovatele", "KS-PNEU-003"},
        {"p1_Poznamky", "Doplněno o pneumatiky z pneuservisů v Pelhřimově."},
        {"p1_DatumVyhotoveni", "12.04.2022"},
        {"Tab1UvedenoTrh", "1 842,3050"},
        {"Tab1OdberObec", "312,4000"},
        {"Tab1OdberPrumysl", "655,1200"},
        {"Tab1OdberCelkem", "1 769,4200"},
        {"Tab1OdberUroven", "96,0400"},
        {"Tab1NakladaniSklad", "44,7000"},
        {"Tab1NakladaniMaterialoveVyuziti", "1 102,6600"},
        {"Tab1NakladaniJine", "11"},
        {"Tab1NakladaniZustatek", "69,6600"},
        {"Tab3_Priloha1_URL", "https://www.pneuservis-vysocina.cz/vykaz/2021/p1.pdf"},
        {"Tab3_Priloha1_Soubor", "pneu_příloha_1.pdf"},
        {"Tab3_Priloha6_Soubor", "pneu_příloha_6.pdf"},
        {"Tab3_Komentar", "Úroveň zpětného odběru přepočtena dle hmotnosti pneumatik uvedených na trh."},
        {"Tab3_SamostatnaPriloha", "roční_zpráva_příloha.pdf"},
    };
    // Streaming the name into each check tells which variable failed.
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;

    // Each row is index|code|amount|partner. A domestic partner takes three lines joined by
    // "\r\n": IČO, facility number and name; street and number; municipality code, municipality
    // and post code. A foreign partner is its country code and country name.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetODPRZ_PNEU_Tab2")),
              QStringList({"0|R3|1 102,6600|04875265, 1006655443, Gumárny Humpolec s.r.o.\r\nPražská, 3120/11\r\n"
                           "548405, Humpolec, 39601",
                           "1|R1|590,2000|47002191, 1000900800, Cementárna Čížkovice – energetické využití\r\n"
                           "Ústecká, 27\r\n565032, Čížkovice, 41112",
                           "2|N7|11|AT Rakousko"}));

    // Besides variables, the prepared pages must hold the static headings, the table-2 partner
    // text, the attachment-5 file name and the page counter of the last of three pages.
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik", "Tabulka č. 2",
                             "Přehled samostatných příloh roční zprávy", "1 842,3050", "Gumárny Humpolec s.r.o.",
                             "pneu_příloha_5.pdf", "Strana 3 z 3"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// Every variable of the table-1 grid is declared by the template and printed by its cells.
TEST(OdprzPneu2021, TableOneGridMatchesTemplate)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODPRZ_PNEU.xml")));
    const TMrizka& mrizka = THlaseni_F_ODPRZ_PNEU_2021::MrizkaTabulky1();
    // ASSERT stops the test here, so the loop never runs over a grid of the wrong size.
    ASSERT_EQ(mrizka.Nazvy().size(), 13);
    const QString tisk = z->Vytisteno();
    for (const QString& nazev : mrizka.Nazvy()) {
        // An index of 0 or more means the template declares the variable.
        EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
        // The printed text must contain each variable's value, which shows that some grid cell
        // prints it.
        EXPECT_TRUE(tisk.contains(z->Var(nazev))) << nazev.toStdString();
    }
}

TEST(OdprzPneu2021, PartnerTexts)
{
    const std::pair<QString, QString> pripady[] = {
        // Only the facility number: it stands in the first line.
        {Subjekt("<ic>1</ic><nazev>A</nazev><icz><icz>CZ9</icz></icz><ulice>Dlouhá</ulice><cisloPopisne>12"
                 "</cisloPopisne><iczuj>554782</iczuj><obecNazev>Praha</obecNazev><psc>11000</psc>"),
         "0|R3|1|1, CZ9, A\r\nDlouhá, 12\r\n554782, Praha, 11000"},
        // Neither number: the company is still named by its IČO and name; no street element:
        // the line starts with ", ".
        {Subjekt("<ic>1</ic><nazev>A</nazev><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>"
                 "<iczuj>554782</iczuj><obecNazev>Praha</obecNazev><psc>11000</psc>"),
         "0|R3|1|1, A\r\n, 12/3a\r\n554782, Praha, 11000"},
        // Nothing to name it by: an empty first line.
        {Subjekt("<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><iczuj>554782</iczuj><obecNazev>Praha"
                 "</obecNazev><psc>11000</psc>"),
         "0|R3|1|\r\nKrátká, 5\r\n554782, Praha, 11000"},
        // No municipality code: the line keeps the rest.
        {Subjekt("<ic>1</ic><nazev>A</nazev><icp><icp>100</icp></icp><ulice>U Lesa</ulice><obecNazev>Praha"
                 "</obecNazev>"),
         "0|R3|1|1, 100, A\r\nU Lesa, \r\n, Praha, "},
        {QStringLiteral("<tabulka2Seq><kodZpusobNakladani>N7</kodZpusobNakladani><predaneMnozstvi>2</predaneMnozstvi>"
                        "<partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev>"
                        "</zahranicniSubjekt></partner></tabulka2Seq>"),
         "0|N7|2|DE Německo"},
        {QStringLiteral("<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani></tabulka2Seq>"), "0|R1||"},
    };
    // Each case holds a single item, so the table has exactly one row, with index 0.
    for (const auto& [polozka, radek] : pripady)
        EXPECT_EQ(Tabulka2(polozka), QStringList({radek})) << radek.toStdString();
}

TEST(OdprzPneu2021, AmountIsNeverCut)
{
    // Large amounts keep every digit and still get four decimals: 98765432.125 prints as "98 765
    // 432,1250". Items without a code leave the code field empty.
    EXPECT_EQ(Tabulka2(QStringLiteral("<tabulka2Seq><predaneMnozstvi>123456.5</predaneMnozstvi></tabulka2Seq>"
                                      "<tabulka2Seq><predaneMnozstvi>98765432.125</predaneMnozstvi></tabulka2Seq>")),
              QStringList({"0||123 456,5000|", "1||98 765 432,1250|"}));
}

TEST(OdprzPneu2021, FileWithoutOptionalPartsPrintsEmpty)
{
    // A minimal file: the year and a two-line note in section 1, one table-1 value, and only the
    // URL of attachment 5.
    auto z = ZobrazPneu(QStringLiteral("<sekce1><rok>2021</rok><poznamky>první řádek\ndruhý</poznamky></sekce1>"
                                       "<sekce2><tabulka1a2><tabulka1><prevodZeSkladuK31ProsinciPredchozihoRoku>5.5"
                                       "</prevodZeSkladuK31ProsinciPredchozihoRoku></tabulka1></tabulka1a2></sekce2>"
                                       "<sekce3><priloha5><url>u5</url></priloha5></sekce3>"));
    // The line break inside the note becomes a single space.
    EXPECT_EQ(z->Var(QStringLiteral("p1_Poznamky")), QStringLiteral("první řádek druhý"));
    // The stock transfer from the previous year fills Tab1NakladaniSklad; 5.5 prints as "5,5000".
    EXPECT_EQ(z->Var(QStringLiteral("Tab1NakladaniSklad")), QStringLiteral("5,5000"));
    // Missing elements give variables that print empty.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1UvedenoTrh")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p1_EvidCisloOsoby")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("Tab3_Priloha5_URL")), QStringLiteral("u5"));
    // An attachment whose URL is given but whose file name is not still prints an empty file name.
    EXPECT_EQ(z->Var(QStringLiteral("Tab3_Priloha5_Soubor")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("Tab3_Priloha1_URL")), QString());
    // No table-2 items means no rows at all, not a single empty row.
    EXPECT_TRUE(z->Radky(QStringLiteral("frxSetODPRZ_PNEU_Tab2")).isEmpty());
    // The table-3 page is still printed even though nearly all attachments are missing.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Tabulka č. 3")));
}

} // namespace
