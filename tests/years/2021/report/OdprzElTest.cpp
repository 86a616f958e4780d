// The 2021 electrical-equipment take-back report: what a full file fills, table 1 as a grid
// shared with the template, tables 2 and 3 linked per group with their page estimates,
// table 4, the partner texts, and files that leave optional parts out.
#include "tests/years/2021/report/Rok2021.h"

#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/TextLayout.h"
#include "years/2021/report/uHlaseni_F_ODPRZ_EL_2021_1.h"
#include "core/hlaseni/uMrizka.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using El = THlaseni_F_ODPRZ_EL_2021;

// Same pattern as the battery helper: numbered el%1.xml files in one shared folder, each wrapped
// as an F_ODPRZ_EL file.
std::unique_ptr<TZobrazeni> ZobrazEl(const QString& pObsah)
{
    static TSoubory slozka;
    static int cislo = 0;
    return Zobraz(slozka.Zapis(QStringLiteral("el%1.xml").arg(++cislo),
                               HlaseniXml(QStringLiteral("F_ODPRZ_EL"), pObsah)));
}

// Returns nullptr when the module has no dataset under that user name, and otherwise the dataset
// behind it.
TDataSet* Tabulka(const TZobrazeni& z, const char* pUserName)
{
    TfrxDBDataset* d = z.Modul->Dataset(QString::fromLatin1(pUserName));
    return d ? d->DataSet() : nullptr;
}

// Reads the field at the dataset's current row as text. The field must exist, since its result is
// used without a check.
QString Pole(TDataSet* t, const char* pNazev)
{
    return t->FieldByName(QString::fromLatin1(pNazev))->AsString();
}

// Table 3 as the report's detail band sees it: for each row of table 2 the rows its link
// lets through, as "TAB2_ID:TAB3_ID:SKUPINA:..." with the given fields.
QStringList Tabulka3PoSkupinach(const TZobrazeni& z, std::initializer_list<const char*> pPole)
{
    QStringList radky;
    TDataSet* t2 = Tabulka(z, "frxSetODPRZ_EL_Tab2");
    TDataSet* t3 = Tabulka(z, "frxSetODPRZ_EL_Tab3");
    // t3 is rewound for every row of t2. What First and Eof let through depends on where t2
    // stands, so the rows of table 3 come out grouped under their table 2 row.
    for (t2->First(); !t2->Eof(); t2->Next())
        for (t3->First(); !t3->Eof(); t3->Next()) {
            QStringList r{Pole(t2, "TAB2_ID"), Pole(t3, "TAB3_ID"), Pole(t3, "SKUPINA")};
            for (const char* p : pPole)
                r << Pole(t3, p);
            radky << r.join(QLatin1Char('|'));
        }
    return radky;
}

// pPocet balance records, each with a total of 1 and the optional extra XML appended.
QString Bilance(int pPocet, const QString& pNavic = QString())
{
    QString b;
    for (int i = 0; i < pPocet; ++i)
        b += QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu>%1</bilanceSeq>").arg(pNavic);
    return b;
}

// A negative pBilanci leaves <tabulka3> empty. Zero or more gives one waste entry with code 160214
// holding that many balances, so Skupina("SKUPINA_1", 3) yields three rows of table 3.
QString Skupina(const QString& pKod, int pBilanci)
{
    const QString t3 = pBilanci < 0 ? QString()
                                    : QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>160214</kod>"
                                                     "</katalogoveCisloOdpadu>%1</odpadList3Seq>")
                                          .arg(Bilance(pBilanci));
    return QStringLiteral("<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>%1"
                          "</skupinaElektrozarizeniVyberVycet></tabulka2><tabulka3>%2</tabulka3></tabulka2a3Seq>")
        .arg(pKod, t3);
}

TEST(OdprzEl2021, FullFileFillsHeaderTablesAndPrintedForm)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODPRZ_EL.xml")));
    // The electrical form shows four pages, the same set the bare 2022 file shows below.
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));

    const std::pair<const char*, const char*> ocekavane[] = {
        {"p1_Rok", "2021"},
        {"p1_VyrobceIco", "00303721"},
        {"p1_VyrobceNazev", "Elektrosystém Bohemia, z. s. – kolektivní systém"},
        {"p1_TypVyrobce", "Evidenční číslo výrobce - Seznam:"},
        {"p1_VyrobceEvidCislo", "04875265"},
        {"p1_VyrobceOrp", "1000"},
        {"p1_ZpracovatelVyplnil", "Markéta Löwyová"},
        {"p1_DatumVyhotoveni", "28.03.2022"},
        {"Tab1Sk1VlastniVyrobaT", "112,0500"},
        {"Tab1Sk1VlastniVyrobaKs", "4 007"},
        {"Tab1Sk1DovozT", "301,0200"},
        {"Tab1Sk4aTrhT", "1 513,4300"},
        {"Tab1Sk6TrhKs", "88 209"},
        {"Tab8_Priloha1_soubor", "čestné_prohlášení.pdf"},
        {"Tab8_Priloha8_soubor", "ostatní_přílohy.zip"},
        {"tab4_totalpages", "1"},
    };
    for (const auto& [nazev, hodnota] : ocekavane)
        EXPECT_EQ(z->Var(QString::fromLatin1(nazev)), QString::fromUtf8(hodnota)) << nazev;
    // A box is visible exactly when its group is selected in the file.
    for (const char* box : {"chkBox1", "chkBox2", "chkBox3", "chkBox4a", "chkBox4b", "chkBox6"})
        EXPECT_TRUE(z->Viditelny(QString::fromLatin1(box))) << box;
    // Group 5 is not selected: no cross, its amounts are still printed.
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox5")));
    // Group 5's box stays hidden while its tonnes still reach table 1.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk5VlastniVyrobaT")), QStringLiteral("612,5500"));

    TDataSet* t2 = Tabulka(*z, "frxSetODPRZ_EL_Tab2");
    // Table 2 has one row per group listed in the file: here group 1 and group 4a.
    ASSERT_EQ(t2->RecordCount(), 2);
    t2->First();
    EXPECT_EQ(Pole(t2, "SKUPINA"), QStringLiteral("1"));
    EXPECT_EQ(Pole(t2, "MNOZSTVI_POVINNOST_T"), QStringLiteral("34,5120"));
    EXPECT_EQ(Pole(t2, "MNOZSTVI_POVINNOST_KS"), QStringLiteral("3 603"));
    EXPECT_EQ(Pole(t2, "NAKLADANI_POUZITI_T"), QStringLiteral("3,2500"));
    EXPECT_EQ(Pole(t2, "NAKLADANI_VYVOZNEEU_OPET_KS"), QStringLiteral("161"));
    EXPECT_EQ(Pole(t2, "POZNAMKA"), QStringLiteral("Chladničky převzaté ve sběrných dvorech obcí."));
    EXPECT_EQ(Pole(t2, "POCET_STRANEK_TAB3"), QStringLiteral("1"));
    t2->Next();
    EXPECT_EQ(Pole(t2, "SKUPINA"), QStringLiteral("4a"));

    // TAB3_ID runs on across groups instead of restarting: rows 1 to 3 belong to table 2 row 0
    // (group 1), and rows 4 to 6 to row 1 (group 4a).
    EXPECT_EQ(Tabulka3PoSkupinach(*z, {"ODP_KATALOG", "ODP_KATEGORIE", "MNOZSTVI", "ZPUSOBNAKL", "PARTNER", "UCEL_VYUZITI"}),
              QStringList({
                  "0|1|1|160211|N|412,3800|AN3|(Firma) 24198404, Zpracování elektroodpadu Kladno a.s., 1003300221, "
                  "Dubská, 3190/2, 27203, Kladno, 532053|zpra",
                  "0|2|1|160211|N|18,9000|N7|(Zahraniční subjekt) UA Ukrajina|mate",
                  "0|3|1|160214|O|96,0400|AN3|(Firma) 24198404, Zpracování elektroodpadu Kladno a.s., 1003300221, "
                  "Dubská, 3190/2, 27203, Kladno, 532053|demo",
                  "1|4|4a|200136|O|1 204,5000|AN3|(Firma) 24198404, Zpracování elektroodpadu Kladno a.s., "
                  "1003300221, Dubská, 3190/2, 27203, Kladno, 532053|demo",
                  "1|5|4a|200136|O|33,7500|N17|(Zahraniční subjekt) UA Ukrajina|opět",
                  "1|6|4a|200136|O|0,4000|AN3|(Subjekt bez IČO) SK, Slovensko, Opravna spotrebičov Žilina, "
                  "Hlinkova, 17, 010 01, Žilina, 0|příp",
              }));

    TDataSet* t4 = Tabulka(*z, "frxSetODPRZ_EL_Tab4");
    // Table 4 has seven rows in the full file. Only the first, for group 1, is checked field by
    // field.
    ASSERT_EQ(t4->RecordCount(), 7);
    t4->First();
    EXPECT_EQ(Pole(t4, "SKUPINA") + "|" + Pole(t4, "ODBER") + "|" + Pole(t4, "VYUZITI_P") + "|" + Pole(t4, "MATVYUZITI_T"),
              QStringLiteral("1|211,0400|85,5000|160,0000"));

    const QString tisk = z->Vytisteno();
    for (const char* text : {"Roční zpráva o plnění povinnosti zpětného odběru elektrozařízení", "Tabulka č. 1",
                             "Výrobky uvedné na trh v ČR za vykazovaný rok", "Počet listů tabulky č. 3",
                             "Přehled samostatných příloh roční zprávy", "1 513,4300", "Ukrajina", "1 204,5000",
                             "hospodaření_s_příspěvky.xlsx", "1 477,6400"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(text))) << text;
}

// Table 1 is filled through the same grid that names the template's cells: every variable
// the grid sets is declared by the template and printed by a cell of its grid construct.
TEST(OdprzEl2021, TableOneGridMatchesTemplate)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODPRZ_EL.xml")));
    const TMrizka& mrizka = El::MrizkaTabulky1();
    // The table 1 grid names 56 variables.
    EXPECT_EQ(mrizka.Nazvy().size(), 56);
    for (const TMrizkaRadek& radek : mrizka.Radky())
        for (const TMrizkaSloupec& sloupec : mrizka.Sloupce()) {
            const QString nazev = mrizka.Nazev(radek, sloupec);
            // Name(IndexOf(x)) equals x only if the template declares x. The cell t1_<row
            // key>_<suffix> must print [Tab1Sk<row key><suffix>].
            EXPECT_EQ(z->Report->Variables().Name(z->Report->Variables().IndexOf(nazev)), nazev);
            EXPECT_EQ(z->Text(QStringLiteral("t1_%1_%2").arg(radek.Klic, sloupec.Pripona)),
                      QStringLiteral("[Tab1Sk%1%2]").arg(radek.Klic, sloupec.Pripona));
        }
    TDataSet* t2 = Tabulka(*z, "frxSetODPRZ_EL_Tab2");
    // A table 2 field such as MNOZSTVI_POVINNOST_T is split at its last underscore. The arg call
    // then gives the cell name t2_MNOZSTVI_POVINNOST__T, whose text must not be "<není>".
    for (const QString& pole : El::MrizkaTabulky2().Nazvy()) {
        EXPECT_NE(t2->FindField(pole), nullptr) << pole.toStdString();
        EXPECT_NE(z->Text(QStringLiteral("t2_%1_%2").arg(pole.section(QLatin1Char('_'), 0, -2),
                                                          QLatin1Char('_') + pole.section(QLatin1Char('_'), -1))),
                  QStringLiteral("<není>"))
            << pole.toStdString();
    }
}

// The numbers of table 1 keep from the right side of their cells the room the texts of the
// table keep from the left (0.8 mm), and every column prints at one size.
TEST(OdprzEl2021, TableOneNumbersKeepTheirPaddingAndOneSizePerColumn)
{
    auto z = Zobraz(Fixture2021(QStringLiteral("F_ODPRZ_EL.xml")));
    const TMrizka& mrizka = El::MrizkaTabulky1();
    int cisel = 0;
    for (const TMrizkaSloupec& sloupec : mrizka.Sloupce()) {
        // Collects the font size of every cell in the column; a single size must remain.
        QSet<float> velikosti;
        for (const TMrizkaRadek& radek : mrizka.Radky()) {
            const QString nazev = QStringLiteral("t1_%1_%2").arg(radek.Klic, sloupec.Pripona);
            const TPreparedItem* bunka = nullptr;
            // Searches every prepared page for the item with the cell's name. If a name repeats,
            // the last match is kept.
            for (const TPreparedPage& list : z->Report->PreparedPages().pages)
                for (const TPreparedItem& item : list.items)
                    if (item.name == nazev)
                        bunka = &item;
            ASSERT_NE(bunka, nullptr) << nazev.toStdString();
            velikosti.insert(bunka->fontSize);
            // A cell with no runs still counts towards the column's size but has nothing to
            // measure for padding.
            if (bunka->runs.empty())
                continue;
            ++cisel;
            // The last run's x plus the laid-out width of its text gives the right edge of the
            // number. What is left of the cell width must be at least 0.8 mm, less 0.001 for
            // rounding.
            const TPreparedRun& beh = bunka->runs.back();
            const double sirka = LayoutText(bunka->text.mid(beh.start, beh.length), {}, bunka->fontSize,
                                            bunka->fontStyle, 1000, false, 0).width;
            EXPECT_GE(bunka->rect.width() - beh.x - sirka, 0.8 - 1e-3) << nazev.toStdString();
        }
        EXPECT_EQ(velikosti.size(), 1) << sloupec.Pripona.toStdString();
    }
    // More than 20 measured cells, so the padding check cannot pass by finding no numbers.
    EXPECT_GT(cisel, 20);
}

TEST(OdprzEl2021, GroupFlagsShowOnlySelectedBoxesAndFillEveryGroup)
{
    // Group 1 carries amounts with its flag false, 4b has only its flag, and group 5 has amounts
    // and no flag.
    auto z = ZobrazEl(QStringLiteral(
        "<sekce2><skupina1><jeSkupinaVybrana>false</jeSkupinaVybrana><vlastniVyroba><tuny>5</tuny><ks>2</ks>"
        "</vlastniVyroba></skupina1><skupina4b><jeSkupinaVybrana>true</jeSkupinaVybrana></skupina4b>"
        "<skupina5><vyvoz><tuny>1</tuny></vyvoz></skupina5></sekce2>"));
    EXPECT_FALSE(z->Viditelny(QStringLiteral("chkBox1")));
    EXPECT_TRUE(z->Viditelny(QStringLiteral("chkBox4b")));
    // A group without its flag, and the groups the file leaves out, are not selected.
    for (const char* box : {"chkBox2", "chkBox3", "chkBox4a", "chkBox5", "chkBox6"})
        EXPECT_FALSE(z->Viditelny(QString::fromLatin1(box))) << box;
    // Whole tonnes print as "5", not "5,0000". A piece count the file leaves out stays empty.
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk1VlastniVyrobaT")), QStringLiteral("5"));
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk1VlastniVyrobaKs")), QStringLiteral("2"));
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk5VyvozT")), QStringLiteral("1"));
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk5VyvozKs")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk6TrhT")), QString());
}

TEST(OdprzEl2021, FileWithoutOptionalSectionsPrintsEmpty)
{
    // No "sekce2", no "orp", no numbers at all: the report still prints.
    auto z = ZobrazEl(QStringLiteral("<sekce1><rok>2021</rok><provozovna><evidencniCislo>"
                                     "<evidencniCisloProvozovatele>KS-1</evidencniCisloProvozovatele>"
                                     "</evidencniCislo></provozovna></sekce1>"));
    // With an operator's registration number and no producer number, the label switches to the
    // collective-system operator wording.
    EXPECT_EQ(z->Var(QStringLiteral("p1_TypVyrobce")),
              QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceEvidCislo")), QStringLiteral("KS-1"));
    EXPECT_EQ(z->Var(QStringLiteral("p1_VyrobceOrp")), QString());
    EXPECT_EQ(z->Var(QStringLiteral("Tab1Sk1TrhT")), QString());
    // Table 4 reports one sheet even with no rows.
    EXPECT_EQ(z->Var(QStringLiteral("tab4_totalpages")), QStringLiteral("1"));
    EXPECT_EQ(Tabulka(*z, "frxSetODPRZ_EL_Tab2")->RecordCount(), 0);
    EXPECT_EQ(Tabulka(*z, "frxSetODPRZ_EL_Tab4")->RecordCount(), 0);
    EXPECT_EQ(z->Var(QStringLiteral("Tab8_Priloha1_soubor")), QString());
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("Tabulka č. 1")));
}

TEST(OdprzEl2021, TableThreeNumbersRowsAcrossGroupsAndCountsSheets)
{
    // 3 lines, an empty table 3, 2 lines, then 16 and 17 lines: each group's table 3 takes one
    // sheet, and that is what "Počet listů tabulky č. 3" prints (not the estimate of 2 for 17).
    auto z = ZobrazEl(QStringLiteral("<sekce3>%1%2%3%4%5</sekce3>")
                          .arg(Skupina(QStringLiteral("SKUPINA_1"), 3), Skupina(QStringLiteral("SKUPINA_2"), -1),
                               Skupina(QStringLiteral("SKUPINA_5A"), 2), Skupina(QStringLiteral("S_3"), 16),
                               Skupina(QStringLiteral("S_4B"), 17)));
    const QStringList radky = Tabulka3PoSkupinach(*z, {"ODP_KATALOG"});
    // The empty table 3 of group 2 still yields one row, with an empty waste code, so the total is
    // 3 + 1 + 2 + 16 + 17 = 39 and the last TAB3_ID is 39.
    ASSERT_EQ(radky.size(), 3 + 1 + 2 + 16 + 17);
    EXPECT_EQ(radky.mid(0, 7), QStringList({"0|1|1|160214", "0|2|1|160214", "0|3|1|160214", "1|4|2|",
                                            "2|5|5a|160214", "2|6|5a|160214", "3|7|3|160214"}));
    EXPECT_EQ(radky.last(), QStringLiteral("4|39|4b|160214"));

    QStringList odhady;
    TDataSet* t2 = Tabulka(*z, "frxSetODPRZ_EL_Tab2");
    for (t2->First(); !t2->Eof(); t2->Next())
        odhady << Pole(t2, "SKUPINA") + ":" + Pole(t2, "POCET_STRANEK_TAB3");
    EXPECT_EQ(odhady, QStringList({"1:1", "2:1", "5a:1", "3:1", "4b:1"}));
}

TEST(OdprzEl2021, GroupKeyFromTheEnumeration)
{
    // The key is the text after a single underscore, lower-cased, whatever comes before it ("S_3"
    // gives 3). No underscore, two of them, or an empty text give "XXX".
    const std::pair<const char*, const char*> pripady[] = {
        {"SKUPINA_4A", "4a"}, {"skupina_10", "10"}, {"SKUPINA4", "XXX"}, {"A_B_C", "XXX"}, {"", "XXX"}};
    for (const auto& [text, klic] : pripady)
        EXPECT_EQ(El::p_VratKodSkupiny(QString::fromLatin1(text)), QString::fromLatin1(klic)) << text;
}

TEST(OdprzEl2021, PartnerTextsAndMissingReferences)
{
    // Partners are matched by partnerIndex: 1 is a company, 2 a citizen of a municipality, and 3
    // an other kind whose text comes out empty.
    const QString partneri = QStringLiteral(
        "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1</ic><nazev>Firma</nazev><icz><icz>CZ1</icz>"
        "</icz><ulice>Dlouhá</ulice><cisloPopisne/><cisloOrientacni/><psc>11000</psc><obecNazev>Praha</obecNazev>"
        "<iczuj>554782</iczuj></subjekt></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>2</partnerIndex><partner><obcanObce><obecNazev>Brno</obecNazev><iczuj>582786"
        "</iczuj></obcanObce></partner></partnerSeq>"
        "<partnerSeq><partnerIndex>3</partnerIndex><partner><jiny/></partner></partnerSeq>");
    // Balances point at partners 1 to 3, at 9 (no such partner), at an empty index and at no
    // index. The last three all give an empty partner text, without failing.
    const QString bilance = QStringLiteral(
        "<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu><partnerIndex>1</partnerIndex></bilanceSeq>"
        "<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu><partnerIndex>2</partnerIndex></bilanceSeq>"
        "<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu><partnerIndex>3</partnerIndex></bilanceSeq>"
        "<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu><partnerIndex>9</partnerIndex></bilanceSeq>"
        "<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu><partnerIndex/></bilanceSeq>"
        "<bilanceSeq><celkoveMnozstviOdpadu>1</celkoveMnozstviOdpadu></bilanceSeq>");
    auto z = ZobrazEl(QStringLiteral("<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>S_1"
                                     "</skupinaElektrozarizeniVyberVycet></tabulka2><tabulka3><odpadList3Seq>"
                                     "<kategorieOdpaduVyberVycet>O_N</kategorieOdpaduVyberVycet>%1</odpadList3Seq>"
                                     "</tabulka3></tabulka2a3Seq>%2</sekce3>")
                          .arg(bilance, partneri));
    // The category O_N is printed as O/N.
    EXPECT_EQ(Tabulka3PoSkupinach(*z, {"ODP_KATEGORIE", "PARTNER"}),
              QStringList({"0|1|1|O/N|(Firma) 1, Firma, CZ1, Dlouhá, 11000, Praha, 554782",
                           "0|2|1|O/N|(Občan obce) Brno, 582786", "0|3|1|O/N|", "0|4|1|O/N|", "0|5|1|O/N|",
                           "0|6|1|O/N|"}));
}

// A partner text longer than any nominal field width keeps its address to the end.
TEST(OdprzEl2021, PartnerTextIsNeverCut)
{
    // The name repeated four times pushes the partner text past 250 characters. The whole text
    // must arrive, with the numbers 1234 and 56a joined as 1234/56a.
    const QString nazev = QStringLiteral("Sdružení pro zpětný odběr a zpracování elektrozařízení ").repeated(4).trimmed();
    auto z = ZobrazEl(QStringLiteral(
        "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>S_1</skupinaElektrozarizeniVyberVycet>"
        "</tabulka2><tabulka3><odpadList3Seq><bilanceSeq><partnerIndex>1</partnerIndex></bilanceSeq></odpadList3Seq>"
        "</tabulka3></tabulka2a3Seq><partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1</ic>"
        "<nazev>%1</nazev><ulice>Dlouhá</ulice><cisloPopisne>1234</cisloPopisne><cisloOrientacni>56a</cisloOrientacni>"
        "<psc>11000</psc><obecNazev>Praha</obecNazev><iczuj>554782</iczuj></subjekt></partner></partnerSeq></sekce3>")
                          .arg(nazev));
    const QString partner = QStringLiteral("(Firma) 1, %1, Dlouhá, 1234/56a, 11000, Praha, 554782").arg(nazev);
    ASSERT_GT(partner.size(), 250);
    EXPECT_EQ(Tabulka3PoSkupinach(*z, {"PARTNER"}), QStringList({QStringLiteral("0|1|1|") + partner}));
}

TEST(OdprzEl2021, AmountsKeepEveryDigitAndDefaults)
{
    auto z = ZobrazEl(QStringLiteral(
        "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>S_1</skupinaElektrozarizeniVyberVycet>"
        "<mnozstviElektrozarizeniProSkupinu><tuny>1234567.5</tuny><kusy>123456789</kusy>"
        "</mnozstviElektrozarizeniProSkupinu></tabulka2><tabulka3><odpadList3Seq><bilanceSeq>"
        "<celkoveMnozstviOdpadu>987654321.25</celkoveMnozstviOdpadu></bilanceSeq></odpadList3Seq></tabulka3>"
        "</tabulka2a3Seq></sekce3>"
        "<sekce4><skupina2><vyuzitiTuny>1234567.5</vyuzitiTuny></skupina2><skupina5><vyuzitiProcenta>90"
        "</vyuzitiProcenta></skupina5></sekce4>"));
    TDataSet* t2 = Tabulka(*z, "frxSetODPRZ_EL_Tab2");
    t2->First();
    // Tonnes 1234567.5 print as "1 234 567,5000" and pieces 123456789 as "123 456 789", with no
    // digit lost to width or precision.
    EXPECT_EQ(Pole(t2, "MNOZSTVI_POVINNOST_T"), QStringLiteral("1 234 567,5000"));
    EXPECT_EQ(Pole(t2, "MNOZSTVI_POVINNOST_KS"), QStringLiteral("123 456 789"));
    // A group that leaves an amount out: nought tonnes, no piece count.
    EXPECT_EQ(Pole(t2, "ODBER_CELKEM_T"), QStringLiteral("0,0000"));
    EXPECT_EQ(Pole(t2, "ODBER_CELKEM_KS"), QString());
    EXPECT_EQ(Tabulka3PoSkupinach(*z, {"MNOZSTVI"}), QStringList({"0|1|1|987 654 321,2500"}));

    TDataSet* t4 = Tabulka(*z, "frxSetODPRZ_EL_Tab4");
    QStringList radky4;
    // Table 4 gets one row per group named in sekce4, in file order: group 2 with tonnes only,
    // then group 5 with 90 percent only.
    for (t4->First(); !t4->Eof(); t4->Next())
        radky4 << Pole(t4, "SKUPINA") + "|" + Pole(t4, "VYUZITI_P") + "|" + Pole(t4, "VYUZITI_T");
    // A whole number keeps no decimals.
    EXPECT_EQ(radky4, QStringList({"2||1 234 567,5000", "5|90|"}));
    EXPECT_TRUE(z->Vytisteno().contains(QStringLiteral("1 234 567,5000")));
}

TEST(OdprzEl2021, Version2022IsShownAlike)
{
    TSoubory slozka;
    // The third argument of HlaseniXml sets the version 2022, and the same four pages show.
    auto z = Zobraz(slozka.Zapis(QStringLiteral("el2022.xml"),
                                 HlaseniXml(QStringLiteral("F_ODPRZ_EL"),
                                                QStringLiteral("<sekce1><rok>2022</rok></sekce1>"),
                                                QStringLiteral("2022"))));
    EXPECT_EQ(z->Var(QStringLiteral("p1_Rok")), QStringLiteral("2022"));
    EXPECT_EQ(z->ViditelneStrany(), QStringList({"Page1", "Page2", "Page3", "Page4"}));
}

} // namespace
