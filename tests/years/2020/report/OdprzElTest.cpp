// The 2020 electrical-equipment take-back report: the full file in its places, table 3 linked
// per group with its sheet estimate at the boundaries, group keys, the flags and the values a
// file may leave out, and amounts printed whole.
#include "tests/years/2020/report/Rok2020.h"
#include "tests/support/OdprzElTabulky.h"

#include "core/hlaseni/uMrizka.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "years/2020/report/uHlaseni_F_ODPRZ_EL_2020_1.h"

#include <gtest/gtest.h>

namespace {

// Each call writes its body under a fresh name (el1.xml, el2.xml, …) because the folder and the
// counter are static and shared by every test in this file, so no later call reuses an earlier
// file.
std::unique_ptr<TZobrazeni> ZobrazEl(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("el%1.xml").arg(++cislo), Xml2020(QStringLiteral("F_ODPRZ_EL"), pObsah)));
}

TEST(OdprzEl2020, FullFileFillsHeaderTablesAndPrintedForm)
{
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODPRZ_EL.xml")));
    // The full file fills four template pages and no more.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2020"},
        {"p1_Zakon", "zákona č. 185/2001 Sb., o odpadech"},
        {"p1_VyrobceIco", "00303721"},
        {"p1_VyrobceNazev", "Elektrosystém Bohemia, z. s. – kolektivní systém"},
        {"p1_VyrobceUlice", "Na Florenci 2116/15"},
        {"p1_TypVyrobce", "Evidenční číslo výrobce - Seznam:"},
        {"p1_VyrobceEvidCislo", "04875265"},
        {"p1_VyrobceOrp", "1000"},
        {"p1_ZpracovatelVyplnil", "Markéta Löwyová"},
        {"p1_DatumVyhotoveni", "28.03.2021"},
        {"Tab1Sk1VlastniVyrobaT", "112,0500"},
        {"Tab1Sk1VlastniVyrobaKs", "4 007"},
        {"Tab1Sk1DovozT", "301,0200"},
        {"Tab1Sk4aTrhT", "1 513,4300"},
        {"Tab1Sk5VlastniVyrobaT", "612,5500"},
        {"Tab1Sk6TrhKs", "88 209"},
        {"Tab8_Priloha1_soubor", "čestné_prohlášení.pdf"},
        {"Tab8_Priloha8_soubor", "ostatní_přílohy.zip"},
        {"tab4_totalpages", "1"},
    };
    // Streaming the name after each check makes a failed comparison say which variable differed.
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // Group 5 is not selected ("false"); "1" selects group 3 as "true" does.
    for (const char* box : {"chkBox1", "chkBox2", "chkBox3", "chkBox4a", "chkBox4b", "chkBox6"})
        EXPECT_TRUE(z->Viditelny(QString::fromLatin1(box))) << box;
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox5")));

    // Radky joins the asked fields with " | " in the order given. The first row is group 1's: link
    // 0, one sheet of table 3, tonnes with four decimals and pieces with none.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"),
                       {"TAB2_ID", "SKUPINA", "POCET_STRANEK_TAB3", "MNOZSTVI_POVINNOST_T", "MNOZSTVI_POVINNOST_KS",
                        "NAKLADANI_POUZITI_T", "NAKLADANI_VYVOZNEEU_OPET_KS", "POZNAMKA"})
                  .first(),
              QStringLiteral("0 | 1 | 1 | 34,5120 | 3 603 | 3,2500 | 161 | Chladničky převzaté ve sběrných dvorech obcí."));
    // In the expected list, a "key:sheets" line heads each group and the other lines are its table
    // 3 rows. Row numbers run on across groups: group 4a's rows are 4 to 6, after group 1's 1 to
    // 3.
    EXPECT_EQ(SkupinyEl(*z, {"ODP_KATALOG", "ODP_KATEGORIE", "MNOZSTVI", "ZPUSOBNAKL", "PARTNER", "UCEL_VYUZITI"}),
              QStringList({
                  "1:1",
                  "1|0|1|160211|N|412,3800|AN3|(Firma) 24198404, Zpracování elektroodpadu Kladno a.s., 1003300221, "
                  "Dubská, 3190/2, 27203, Kladno, 532053|zpra",
                  "2|0|1|160211|N|18,9000|N7|(Zahraniční subjekt) UA Ukrajina|mate",
                  "3|0|1|160214|O|96,0400|AN3|(Firma) 24198404, Zpracování elektroodpadu Kladno a.s., 1003300221, "
                  "Dubská, 3190/2, 27203, Kladno, 532053|demo",
                  "4a:1",
                  "4|1|4a|200136|O|1 204,5000|AN3|(Firma) 24198404, Zpracování elektroodpadu Kladno a.s., "
                  "1003300221, Dubská, 3190/2, 27203, Kladno, 532053|demo",
                  "5|1|4a|200136|O|33,7500|N17|(Zahraniční subjekt) UA Ukrajina|opět",
                  "6|1|4a|200136|O|0,4000|AN3|(Subjekt bez IČO) SK, Slovensko, Opravna spotrebičov Žilina, "
                  "Hlinkova, 17/5, 010 01, Žilina, 0|příp",
              }));
    // ASSERT stops the test here if the count is wrong, so first() below is never called on a
    // short list.
    const QStringList t4 = z->Radky(QStringLiteral("frxSetOdpElTab4"), {"SKUPINA", "ODBER", "VYUZITI_P", "MATVYUZITI_T"});
    ASSERT_EQ(t4.size(), 7);
    EXPECT_EQ(t4.first(), QStringLiteral("1 | 211,0400 | 85,5000 | 160,0000"));

    // The printed text is expected to carry an attachment file name the variable checks above do
    // not name.
    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení", "Tabulka č. 1",
                             "Počet listů tabulky č. 3", "Přehled samostatných příloh roční zprávy", "1 513,4300",
                             "Ukrajina", "1 204,5000", "hospodaření_s_příspěvky.xlsx"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// The grid that fills table 1 names the template's cells.
TEST(OdprzEl2020, TableOneGridMatchesTemplate)
{
    // Every row key crossed with every column suffix must name a template cell whose text is the
    // bracketed variable. For example, key "1" with suffix "VlastniVyrobaT" gives cell
    // t1_1_VlastniVyrobaT showing [Tab1Sk1VlastniVyrobaT].
    auto z = Zobraz(Fixture2020(QStringLiteral("F_ODPRZ_EL.xml")));
    const TMrizka& mrizka = THlaseni_F_ODPRZ_EL_2020::MrizkaTabulky1();
    for (const TMrizkaRadek& radek : mrizka.Radky())
        for (const TMrizkaSloupec& sloupec : mrizka.Sloupce())
            EXPECT_EQ(z->Text(QStringLiteral("t1_%1_%2").arg(radek.Klic, sloupec.Pripona)),
                      QStringLiteral("[Tab1Sk%1%2]").arg(radek.Klic, sloupec.Pripona));
}

// Seven, none and seventeen rows each fit one sheet of table 3 (the sheets printed, not the
// estimate of two for seventeen); an item without waste rows keeps one row of table 3; the
// rows are numbered across the groups.
TEST(OdprzEl2020, TableThreeSheetsAndGroupKeys)
{
    // Four items in one section 3. SKUPINA_4A and SKUPINA_1 are expected to head as 4a and 1,
    // while SKUPINA6 and A_B_C both head as XXX.
    auto z = ZobrazEl(QStringLiteral("<sekce3>%1%2%3%4</sekce3>")
                          .arg(PolozkaEl(QStringLiteral("SKUPINA_4A"), {2, 0, 5}), PolozkaEl(QStringLiteral("SKUPINA6"), {}),
                               PolozkaEl(QStringLiteral("A_B_C"), {17}), PolozkaEl(QStringLiteral("SKUPINA_1"), {16})));
    const QStringList radky = SkupinyEl(*z, {"ODP_KATALOG", "MNOZSTVI", "PARTNER"});
    // Only the header lines contain a colon, so this filter keeps one line per item.
    const QStringList hlavicky = radky.filter(QStringLiteral(":"));
    EXPECT_EQ(hlavicky, QStringList({"4a:1", "XXX:1", "XXX:1", "1:1"}));
    // The first item's {2, 0, 5} give seven rows, numbered from 1, each linked to item 0.
    EXPECT_EQ(radky.mid(0, 3), QStringList({"4a:1", "1|0|4a|200135|2|", "2|0|4a|200135|2|"}));
    // Index 8 is the second header, because the first group holds rows 1 to 7. The empty item then
    // keeps one row, number 8, with empty fields.
    EXPECT_EQ(radky.mid(8, 3), QStringList({"XXX:1", "8|1|XXX|||", "XXX:1"}));
    // The numbering totals 7 + 1 + 17 + 16 = 41, and the last row links to item 3.
    EXPECT_EQ(radky.last(), QStringLiteral("41|3|1|200135|2|"));
}

// Flags, "orp" and partner indexes a file leaves out or writes oddly never stop the report.
TEST(OdprzEl2020, OptionalValuesPrintEmpty)
{
    // The body leaves "orp" and the producer number as empty elements, and gives partner indexes
    // "x" and "abc" that are no numbers.
    auto z = ZobrazEl(QStringLiteral(
        "<sekce1><rok>2020</rok><ohlasovatelOstatni><orp/></ohlasovatelOstatni><provozovna><evidencniCislo>"
        "<evidencniCisloVyrobce/></evidencniCislo></provozovna></sekce1>"
        "<sekce2><skupina1><vlastniVyroba><tuny>5</tuny></vlastniVyroba></skupina1>"
        "<skupina4b><jeSkupinaVybrana>true</jeSkupinaVybrana></skupina4b></sekce2>"
        "<sekce3>%1<partnerSeq><partnerIndex>x</partnerIndex><partner><obcanObce><obecNazev>Chyba</obecNazev>"
        "</obcanObce></partner></partnerSeq><partnerSeq><partnerIndex>7</partnerIndex><partner><obcanObce>"
        "<obecNazev>Brno</obecNazev><iczuj>582786</iczuj></obcanObce></partner></partnerSeq></sekce3>")
                          .arg(QStringLiteral("<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>S_2"
                                              "</skupinaElektrozarizeniVyberVycet></tabulka2><tabulka3><odpadList3Seq>"
                                              "<bilanceSeq><partnerIndex>7</partnerIndex></bilanceSeq><bilanceSeq>"
                                              "<partnerIndex>abc</partnerIndex></bilanceSeq></odpadList3Seq>"
                                              "</tabulka3></tabulka2a3Seq>")));
    // With the producer's number element empty, the heading is expected in the collective-system
    // operator's wording.
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypVyrobce")),
              QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceEvidCislo")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceOrp")), QString());
    // Group 1 has tonnes in section 2 but no selection flag, so its box stays hidden. Group 4b's
    // "true" shows its box.
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox1")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox4b")));
    // The unselected group's tonnes still reach table 1, as "5" rather than the four-decimal form
    // the full file shows.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk1VlastniVyrobaT")), QStringLiteral("5"));
    // The entry whose index is no number is skipped; an index that is no number finds nothing.
    EXPECT_EQ(SkupinyEl(*z, {"PARTNER"}),
              QStringList({"2:1", "1|0|2|(Občan obce) Brno, 582786", "2|0|2|"}));
}

TEST(OdprzEl2020, AmountsArePrintedWhole)
{
    auto z = ZobrazEl(QStringLiteral(
        "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>S_1</skupinaElektrozarizeniVyberVycet>"
        "<mnozstviElektrozarizeniProSkupinu><tuny>1234567.5</tuny><kusy>123456789012</kusy>"
        "</mnozstviElektrozarizeniProSkupinu></tabulka2></tabulka2a3Seq></sekce3>"
        "<sekce4><skupina2><vyuzitiTuny>1234567.5</vyuzitiTuny></skupina2><skupina5/></sekce4>"));
    // 123456789012 lies beyond the 32-bit range (2 147 483 647) yet prints whole. Take-back totals
    // the file leaves out give 0,0000 tonnes and empty pieces.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab2"), {"MNOZSTVI_POVINNOST_T", "MNOZSTVI_POVINNOST_KS",
                                                            "ODBER_CELKEM_T", "ODBER_CELKEM_KS"}),
              QStringList({"1 234 567,5000 | 123 456 789 012 | 0,0000 | "}));
    // The empty group 5 has no row.
    EXPECT_EQ(z->Radky(QStringLiteral("frxSetOdpElTab4"), {"SKUPINA", "VYUZITI_T"}),
              QStringList({"2 | 1 234 567,5000"}));
    // The printed form is checked too, so no field on the sheet cuts either number.
    const QString tisk = z->Vytisteno();
    EXPECT_TRUE(tisk.contains(QStringLiteral("1 234 567,5000")));
    EXPECT_TRUE(tisk.contains(QStringLiteral("123 456 789 012")));
}

// "Počet listů tabulky č. 3" is the number of sheets the group's table 3 takes on the form:
// thirty rows grown by a long partner take three sheets, where the estimate from their number
// was two.
TEST(OdprzEl2020, TableThreeSheetCountIsTheSheetsPrinted)
{
    // The joined entries are compared as one string, so a wrong count or order shows in full in
    // the failure message.
    auto z = ZobrazEl(DlouhaTabulka3El(30));
    EXPECT_EQ(ListyTabulky3(*z).join(QLatin1Char(' ')).toStdString(), "3/3 1/1");
}

} // namespace
