// The 2018 tyre take-back report: the full file in its places, the partners of table 2 in
// their kinds, amounts printed whole and the attachments present alone.
#include "tests/years/2018/report/Rok2018.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/report/Report.h"
#include "years/2018/report/uHlaseni_F_ODPRZ_PNEU_2018_1.h"

namespace {

TEST(OdprzPneu2018, FullFileFillsHeaderTablesAndPrintedForm)
{
    // Zobraz shows the file through the 2018 settings, and Fixture2018 looks the name up under the
    // 2018 fixtures, so this checks the whole fixture as the 2018 report shows it.
    auto z = Zobraz(Fixture2018(QStringLiteral("F_ODPRZ_PNEU.xml")));
    // The full file fills every section, so all three pages are visible. The printed "Strana 3 z
    // 3" below depends on this page count.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3"}));
    // Amounts come out with four decimals and a decimal comma, such as "203,5060", and dates as
    // day.month.year.
    OcekavejPromenne(*z, {
                             {"p1_Rok", "2018"},
                             {"p1_VyrobceNazev", "Recykla Slovakia s.r.o."},
                             {"p1_EvidCisloOsoby", "PNEU-0042"},
                             {"p1_EvidCisloProvozovatele", "KOV-0075"},
                             {"p1_Poznamky", "Vážení se provádí na certifikované váze."},
                             {"p1_DatumVyhotoveni", "14.02.2019"},
                             {"Tab1UvedenoTrh", "203,5060"},
                             {"Tab1OdberCelkem", "614,6270"},
                             {"Tab1NakladaniSklad", "738,9730"},
                             {"Tab1NakladaniZustatek", "562,7370"},
                             {"Tab3_Priloha1_URL", "https://www.priklad.cz/zprava-2018.pdf"},
                             {"Tab3_Priloha6_Soubor", "vypis_z_uctu.pdf"},
                             {"Tab3_Komentar", "Bez výhrad."},
                             {"Tab3_SamostatnaPriloha", "cestne_prohlaseni.pdf"},
                         });
    // Without a column list, each row is its index, handling code, amount and partner, joined by
    // "|". A domestic partner prints its numbers and name on one line, then its street, then its
    // municipality code, town and post code, with CRLF between the lines. A foreign partner prints
    // only its country code and name.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpPneuTab2")),
              QStringList({"0|R3|8,2500|46347534, CZP00231, Kovošrot Jihlava a.s.\r\nRomana Havelky, 1583/12\r\n"
                           "582786, Jihlava, 60200",
                           "1|R1|8,2500|DE Německo"}));
    // Every name in the table-1 grid must exist as a report variable, since IndexOf is negative
    // when one is missing. Streaming the name shows which variable failed.
    for (const QString& nazev : THlaseni_F_ODPRZ_PNEU_2018::MrizkaTabulky1().Nazvy())
        EXPECT_GE(z->Report->Variables().IndexOf(nazev), 0) << nazev.toStdString();
    const QString tisk = z->Vytisteno();
    // The printed text must hold the title, the labels, a partner of each kind and the
    // attachment's file name.
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru pneumatik",
                             "Povinná osoba / provozovatel kolektivního systému:", "812,0250", "Kovošrot Jihlava a.s.", "DE Německo",
                             "vypis_z_uctu.pdf", "Strana 3 z 3"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The partner of a row in its kinds: a foreign one, none (the row still prints), a company
// known by its IČZ only, one with neither number (still named), one without "iczuj" and
// "psc"; the amount is never cut.
TEST(OdprzPneu2018, PartnersOfTableTwoAndWholeAmounts)
{
    // Each Zobraz2018 call writes its content as h.xml through this TSoubory and wraps it in the
    // F_ODPRZ_PNEU root.
    TSoubory soubory;
    auto z = Zobraz2018(soubory, "F_ODPRZ_PNEU", QStringLiteral(
        "<sekce2><tabulka1a2><tabulka2>"
        "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>12345.5</predaneMnozstvi><partner>"
        "<zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt></partner>"
        "</tabulka2Seq>"
        "<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><partner/></tabulka2Seq>"
        "<tabulka2Seq><partner><subjekt><ic>12345678</ic><icz><icz>CZJ00612</icz></icz><nazev>Pneuservis</nazev>"
        "<ulice>Hlavní</ulice><cisloOrientacni>7</cisloOrientacni><iczuj>500011</iczuj><obecNazev>Praha</obecNazev>"
        "<psc>11000</psc></subjekt></partner></tabulka2Seq>"
        "<tabulka2Seq><partner><subjekt><ic>87654321</ic><nazev>Gumárna</nazev><ulice>Dlouhá</ulice>"
        "<cisloPopisne>5</cisloPopisne><obecNazev>Brno</obecNazev></subjekt></partner></tabulka2Seq>"
        "</tabulka2></tabulka1a2></sekce2>"));
    // With a column list, the fields are joined by " | ". The amount 12345.5 prints in full as "12
    // 345,5000". A subject without "iczuj" and "psc" leaves those slots empty around the commas,
    // giving ", Brno, ".
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpPneuTab2"), {"ZPUSOBNAKL", "MNOZSTVI", "PARTNER"}),
              QStringList({"R1 | 12 345,5000 | DE Německo", "R3 |  | ",
                           " |  | 12345678, CZJ00612, Pneuservis\r\nHlavní, 7\r\n500011, Praha, 11000",
                           " |  | 87654321, Gumárna\r\nDlouhá, 5\r\n, Brno, "}));
    // The printed form shows the same amount as the data row.
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("12 345,5000")));
}

// Only attachments 2 and 6: their rows are filled, the others hold empty texts.
TEST(OdprzPneu2018, AttachmentsTwoAndSixAlone)
{
    TSoubory soubory;
    auto z = Zobraz2018(soubory, "F_ODPRZ_PNEU", QStringLiteral(
        "<sekce3><priloha2><url>https://a.cz/2</url><soubor><fileName>dva.pdf</fileName></soubor></priloha2>"
        "<priloha6><url>https://a.cz/6</url><soubor><fileName>šest.pdf</fileName></soubor></priloha6></sekce3>"));
    // Attachments that are absent still give their variables, holding empty text rather than
    // missing.
    OcekavejPromenne(*z, {{"Tab3_Priloha1_URL", ""},
                          {"Tab3_Priloha2_URL", "https://a.cz/2"},
                          {"Tab3_Priloha2_Soubor", "dva.pdf"},
                          {"Tab3_Priloha3_Soubor", ""},
                          {"Tab3_Priloha5_URL", ""},
                          {"Tab3_Priloha6_URL", "https://a.cz/6"},
                          {"Tab3_Priloha6_Soubor", "šest.pdf"},
                          {"Tab3_SamostatnaPriloha", ""}});
}

} // namespace
