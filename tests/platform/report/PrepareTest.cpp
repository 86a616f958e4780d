// Preparation: the sample template laid out and dumped, bands over tables, page breaks
// and page numbers, stretching rows, subreports, visibility, and failures.
#include "ReportTestSupport.h"

#include "platform/report/DBDataset.h"
#include "platform/report/ReportMemoryTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A report over one table of the numbers 1..rows, with page header and footer numbering.
class NumberedList
{
public:
    // Builds the template from the given page attributes and any pages appended after Page1, fills
    // the table and prepares right away, so the report is ready when construction ends. The header
    // uses the # forms, which count over the whole report; the footer uses the plain forms, which
    // count within a page-number group.
    NumberedList(int rows, const QString& pageAttrs, const QString& extraPages = QString())
    {
        LoadTemplate(report, QStringLiteral(
            "<dataset name='t' fields='N'/>"
            "<page name='Page1' %1>"
            "<pageHeader height='10'><memo name='hlav' x='0' y='0' w='100' h='5'>Strana [Page#] z [TotalPages#]</memo></pageHeader>"
            "<masterData name='MasterData1' dataset='t' height='6'>"
            "<memo name='radek' x='0' y='0' w='100' h='6'>[Line]:[t.\"N\"]</memo></masterData>"
            "<pageFooter height='8'><memo name='pata' x='0' y='2' w='100' h='5'>[Page] / [TotalPages]</memo></pageFooter>"
            "</page>%2").arg(pageAttrs, extraPages));
        // Each row holds its own number as text, so row i prints as "i:i" when [Line] numbers the
        // rows from 1.
        for (int i = 1; i <= rows; ++i)
            table.AppendRow({QString::number(i)});
        // The table is attached and the dataset registered before PrepareReport, which reads it.
        ds.SetTable(&table);
        report.AddDataset(&ds);
        report.PrepareReport();
    }

    TfrxReport report;
    ReportMemoryTable table{{"N"}};
    // The dataset's second name, t, is the one the template's bands and field references use.
    TfrxDBDataset ds{"frxT", "t"};
};

} // namespace

TEST(ReportPrepare, SampleTemplateLaidOutAndDumped)
{
    SampleReport s;
    s.report.PrepareReport();
    const TPreparedReport& p = s.report.PreparedPages();
    const QString dump = p.Dump();
    // The template also has a data page, which prepares no sheet, so three template pages give two
    // sheets.
    ASSERT_EQ(p.Count(), 2) << dump.toStdString();
    EXPECT_FALSE(p.pages[0].landscape);
    EXPECT_TRUE(p.pages[1].landscape);
    EXPECT_DOUBLE_EQ(p.pages[1].width, 297);

    const QStringList expected = {
        "page 1 Page1 portrait 1/1 1/2",
        "  text memHlavicka [10.0 10.0 190.0 6.0] \"Ukázková sestava – strana 1 z 2\"",
        "  text memTitulek [10.0 18.0 190.0 8.0] \"Roční hlášení za rok 2021\"",
        "  text memIco1 [50.0 30.0 5.0 6.0] \"1\"",
        "  text memIco8 [85.0 30.0 5.0 6.0] \"8\"",
        "  text memNazev [50.0 38.0 150.0 6.0] \"Žluťoučký kůň <b>&</b> \\\"úpěl\\\" °C – ó\"",
        // day, month and the year's last two digits of "05.03.2021"
        "  text memDatum1 [50.0 46.0 5.0 6.0] \"0\"",
        "  text memDatum2 [55.0 46.0 5.0 6.0] \"5\"",
        "  text memDatum5 [70.0 46.0 5.0 6.0] \"2\"",
        "  text memDatum6 [75.0 46.0 5.0 6.0] \"1\"",
        "  check chkNe [10.0 60.0 4.0 4.0] checked",
        "  text memJednotka [16.0 60.0 60.0 5.0] \"Ux [t]\"",
        // master rows, each followed by its own detail rows (linked by SKUPINA)
        "  text memSkupina [10.0 84.0 30.0 8.0] \"1\"",
        "  text memKod [20.0 92.0 30.0 5.0] \"1. 160211\"",
        "  text memKod [20.0 97.0 30.0 5.0] \"2. 160213\"",
        "  text memSkupina [10.0 102.0 30.0 8.0] \"2\"",
        "  text memKod [20.0 110.0 30.0 5.0] \"1. 200135\"",
        "  text memKonec [10.0 115.0 190.0 6.0] \"Konec seznamu.\"",
        "  text memPaticka [10.0 281.0 190.0 5.0] \"List 1 z 1\"",
        // the second page starts a page-number group of its own
        "page 2 Page2 landscape 1/1 2/2",
        "  text hdr_1_Dovoz [80.0 20.0 30.0 8.0] \"Dovoz\"",
        "  text - [10.0 34.0 40.0 6.0] \"PET\"",
        "  text g_PlastyPET_Dovoz [80.0 34.0 30.0 6.0] \"1 234,5\"",
        "  text g_Papir_Vyroba [50.0 40.0 30.0 6.0] \"\"",
        "  text memCelkem [10.0 50.0 100.0 6.0] \"celkem: cel kem\"",
        "  text memPaticka2 [10.0 194.0 277.0 5.0] \"List 1 z 1 (celkem 2/2)\"",
    };
    // The expected lines must appear in this order but need not follow one another: each search
    // starts after the previous match, so other dumped lines may lie in between.
    const QStringList lines = dump.split('\n');
    int at = 0;
    for (const QString& line : expected) {
        const int found = lines.indexOf(line, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << line.toStdString() << "\n" << dump.toStdString();
        at = found + 1;
    }
    // The hidden check box is not printed; shown by code it is.
    EXPECT_EQ(FindItem(p, "chkAno"), nullptr);
    // The object is found by a name in other case; after it is made visible, a new preparation
    // must print it.
    s.report.FindObject("CHKANO")->SetVisible(true);
    s.report.PrepareReport();
    ASSERT_NE(FindItem(s.report.PreparedPages(), "chkAno"), nullptr);
    EXPECT_TRUE(FindItem(s.report.PreparedPages(), "chkAno")->checked);
    EXPECT_EQ(s.report.PreparedPages().Count(), 2);   // preparing again replaces the result
}

TEST(ReportPrepare, ThousandRowsBreakOverPagesWithRightNumbers)
{
    NumberedList list(1000, "margins='10'");
    const TPreparedReport& p = list.report.PreparedPages();
    // 297 - 20 margins - 10 header - 8 footer = 259 mm: 43 rows of 6 mm a page.
    const int pages = (1000 + 42) / 43;
    ASSERT_EQ(p.Count(), pages);
    int expectedRow = 1;
    for (int i = 0; i < p.Count(); ++i) {
        const TPreparedPage& page = p.pages[i];
        int headers = 0;
        for (const TPreparedItem& item : page.items) {
            if (item.name == "hlav") {
                ++headers;
                EXPECT_EQ(item.text, QString("Strana %1 z %2").arg(i + 1).arg(pages));
            } else if (item.name == "pata") {
                EXPECT_EQ(item.text, QString("%1 / %2").arg(i + 1).arg(pages));
                // The footer band starts at 297 - 10 margin - 8 height = 279, and the memo lies 2
                // mm lower, at 281.
                EXPECT_NEAR(item.rect.y(), 297 - 10 - 8 + 2, 1e-9);
            } else if (item.name == "radek") {
                // [Line] counts the printed rows across sheets, so it equals the stored number on
                // every row.
                EXPECT_EQ(item.text, QString("%1:%1").arg(expectedRow));
                EXPECT_LE(item.rect.bottom(), 297 - 10 - 8 + 1e-9);   // never into the footer
                ++expectedRow;
            }
        }
        // The page header prints exactly once on each sheet.
        EXPECT_EQ(headers, 1);
    }
    EXPECT_EQ(expectedRow, 1001);   // every row once, in order
}

TEST(ReportPrepare, PageNumberGroupsAndHiddenPages)
{
    // Page1 has two sheets (80 rows); Page2 restarts numbering; Page3 is hidden.
    NumberedList list(80, "", "<page name='Page2' resetPageNumbers='true'>"
        "<reportTitle height='10'><memo name='p2' x='0' y='0' w='100' h='5'>[Page]/[TotalPages] [Page#]/[TotalPages#]</memo></reportTitle></page>"
        "<page name='Page3' visible='false'><reportTitle height='10'><memo name='p3' x='0' y='0' w='100' h='5'>x</memo></reportTitle></page>");
    // Page1's two sheets and Page2's one make three printed sheets, which [TotalPages#] counts.
    // [TotalPages] counts only within a group: 2 for Page1 and 1 for Page2, whose restart makes it
    // sheet 1 of its group.
    TfrxReport& report = list.report;
    const TPreparedReport& p = report.PreparedPages();
    ASSERT_EQ(p.Count(), 3);
    EXPECT_EQ(TextsOf(p, "pata"), QStringList({"1 / 2", "2 / 2"}));
    EXPECT_EQ(TextsOf(p, "hlav"), QStringList({"Strana 1 z 3", "Strana 2 z 3"}));
    EXPECT_EQ(TextsOf(p, "p2"), QStringList({"1/1 3/3"}));
    EXPECT_EQ(FindItem(p, "p3"), nullptr);

    // A page hidden by code is neither printed nor counted; one shown is.
    report.Pages(1)->SetVisible(false);
    report.Pages(3)->SetVisible(true);
    report.PrepareReport();
    EXPECT_EQ(report.PreparedPages().Count(), 2);
    // Page3 has no restart of its own: it continues the group of Page2.
    EXPECT_EQ(TextsOf(report.PreparedPages(), "p2"), QStringList({"1/2 1/2"}));
}

TEST(ReportPrepare, HeaderRepeatedOnEveryNewSheet)
{
    TfrxReport report;
    // A reprinted header comes back at the top of every sheet its rows continue onto, and the
    // footer follows the last row.
    LoadTemplate(report, "<dataset name='t' fields='N'/><page name='Page1'>"
        "<reportTitle height='200'/>"
        "<masterData dataset='t' height='10'><header height='7' reprint='true'>"
        "<memo name='hlavicka' x='0' y='0' w='50' h='7'>Sloupec [Page#]</memo></header>"
        "<memo name='radek' x='0' y='0' w='50' h='10'>[t.\"N\"]</memo>"
        "<footer height='5'><memo name='konec' x='0' y='0' w='50' h='5'>konec</memo></footer>"
        "</masterData></page>");
    ReportMemoryTable table({"N"});
    for (int i = 1; i <= 20; ++i)
        table.AppendRow({QString::number(i)});
    TfrxDBDataset ds("d", "t");
    ds.SetTable(&table);
    report.AddDataset(&ds);
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    // 200 mm of title leave room for the header and 7 rows; the rest fits the second sheet.
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(TextsOf(p, "hlavicka"), QStringList({"Sloupec 1", "Sloupec 2"}));
    int sheet = -1;
    // FindItem reports the sheet of the found item by index from 0, so 1 means the second sheet.
    FindItem(p, "konec", &sheet);
    EXPECT_EQ(sheet, 1);
    const auto& second = p.pages[1].items;
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[0].name, "hlavicka");
    // On the second sheet the reprinted header starts at the top margin, 10, and row 8 follows it
    // at 10 + 7 = 17.
    EXPECT_DOUBLE_EQ(second[0].rect.y(), 10);
    EXPECT_EQ(second[1].text, "8");
    EXPECT_DOUBLE_EQ(second[1].rect.y(), 17);
}

TEST(ReportPrepare, TotalsKnownWithoutDoublePassOption)
{
    TfrxReport report;
    LoadTemplate(report, "<page name='Page1'><reportTitle height='10'>"
                         "<memo name='m' x='0' y='0' w='50' h='5'>[Page] z [TotalPages#]</memo></reportTitle></page>"
                         "<page name='Page2'><reportTitle height='10'/></page>");
    // DoublePass is off, yet the total of 2 sheets is already known on the first one.
    ASSERT_FALSE(report.DoublePass());
    report.PrepareReport();
    EXPECT_EQ(TextsOf(report.PreparedPages(), "m"), QStringList({"1 z 2"}));
}

TEST(ReportPrepare, StartNewPageAndTallBands)
{
    TfrxReport report;
    LoadTemplate(report, "<dataset name='a' fields='ID'/><dataset name='b' fields='ID X'/>"
        "<page name='Page1'>"
        "<masterData dataset='a' height='20' startNewPage='true'>"
        "<memo name='master' x='0' y='0' w='50' h='5'>A[a.\"ID\"] [Page#]</memo>"
        "<detailData dataset='b' height='5' link='ID=ID'>"
        "<header height='10' startNewPage='true'><memo name='hdr' x='0' y='0' w='50' h='5'>H[b.\"ID\"] [Page#]</memo></header>"
        "<memo name='det' x='0' y='0' w='50' h='5'>[b.\"X\"]</memo></detailData>"
        "</masterData></page>"
        "<page name='Page2'><masterData dataset='a' height='400'>"   // taller than a page
        "<memo name='tall' x='0' y='0' w='50' h='5'>T[a.\"ID\"]</memo></masterData></page>");
    ReportMemoryTable a({"ID"}), b({"ID", "X"});
    a.AppendRow({"1"});
    a.AppendRow({"2"});
    b.AppendRow({"1", "x1"});
    b.AppendRow({"2", "x2"});
    // This row's ID links it to master 1, so it prints under A1 after x1, not after x2.
    b.AppendRow({"1", "x3"});
    TfrxDBDataset da("da", "a"), db("db", "b");
    da.SetTable(&a);
    db.SetTable(&b);
    report.AddDataset(&da);
    report.AddDataset(&db);
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    // A1 (sheet 1), its table-3 header on a new sheet (2), A2 (3), header (4); then each
    // tall band on a sheet and its continuation on the next.
    EXPECT_EQ(TextsOf(p, "master"), QStringList({"A1 1", "A2 3"}));
    EXPECT_EQ(TextsOf(p, "hdr"), QStringList({"H1 2", "H2 4"}));
    EXPECT_EQ(TextsOf(p, "det"), QStringList({"x1", "x3", "x2"}));
    EXPECT_EQ(TextsOf(p, "tall"), QStringList({"T1", "T2"}));
    // The rest of a tall band below its text holds nothing: no sheet of its own.
    EXPECT_EQ(p.Count(), 6);
}

TEST(ReportPrepare, ARestOfABandWithNothingToPrintStartsNoSheet)
{
    // A4 portrait with margins 10 and a 7 mm page header leaves 270 mm for the 272 mm band:
    // 2 mm of it fall below the sheet's foot, and only what lies there decides a new sheet.
    struct Case
    {
        // Label only, used in the failure messages.
        const char* name;
        const char* below;      // objects of the band besides the text at its top
        // Expected sheet count for the case.
        int sheets;
    };
    const Case cases[] = {
        {"empty room", "", 1},
        {"a frame cut at the foot", "<rect x='0' y='10' w='100' h='262'/>", 1},
        {"a line cut at the foot", "<line x='50' y='10' h='262'/>", 1},
        {"an empty text without frame", "<memo x='0' y='270.5' w='50' h='1.5'>[prazdna]</memo>", 1},
        {"a text", "<memo name='dole' x='0' y='270.5' w='50' h='1.5' size='3'>dole</memo>", 2},
        {"an empty framed box", "<memo x='0' y='270.5' w='50' h='1.5' frame='all'>[prazdna]</memo>", 2},
        {"a check box", "<check x='0' y='270.5' size='1.5'/>", 2},
        {"the lower lines of a cut text",
         "<memo name='dole' x='0' y='262' w='50' h='10' size='8'>jedna<br/>dva<br/>tri</memo>", 2},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh report, so nothing carries over from the one before.
        TfrxReport report;
        // The variable prazdna is declared and never set, so [prazdna] prints empty.
        LoadTemplate(report, QStringLiteral(
            "<variables><vars>prazdna</vars></variables><page name='Page1'>"
            "<pageHeader height='7'><memo name='hlav' x='0' y='0' w='100' h='5'>Strana [Page#] z [TotalPages#]</memo></pageHeader>"
            "<reportTitle height='272'><memo name='nahore' x='0' y='0' w='100' h='6'>nahoře</memo>%1</reportTitle>"
            "</page>").arg(QLatin1String(c.below)));
        report.PrepareReport();
        const TPreparedReport& p = report.PreparedPages();
        // The 2 mm overflow lies between 270 and 272 in the band. Only an object that prints
        // something there starts a second sheet; a frame or line that merely crosses the foot does
        // not.
        EXPECT_EQ(p.Count(), c.sheets) << c.name << "\n" << p.Dump().toStdString();
        QStringList heads;
        // The header must print on every sheet, with a total equal to the sheet count.
        for (int i = 1; i <= c.sheets; ++i)
            heads << QStringLiteral("Strana %1 z %2").arg(i).arg(c.sheets);
        EXPECT_EQ(TextsOf(p, "hlav"), heads) << c.name;
        // The check applies only in cases whose overflow holds the text named dole.
        if (c.sheets == 2 && FindItem(p, "dole")) {
            const auto& last = p.pages.back().items;   // what is below the foot prints there
            EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const TPreparedItem& i) { return i.name == "dole"; }))
                << c.name;
        }
    }
}

TEST(ReportPrepare, StretchingRowsReachTheirTallestCell)
{
    TfrxReport report;
    LoadTemplate(report, "<dataset name='t' fields='A B'/><page name='Page1'>"
        "<masterData dataset='t' height='5' stretch='true'>"
        "<memo name='a' x='0' y='0' w='20' h='5' frame='all'>[t.\"A\"]</memo>"
        "<memo name='b' x='20' y='0' w='40' h='5' frame='all' valign='bottom'>[t.\"B\"]</memo>"
        "<memo name='c' x='60' y='0' w='40' h='5' stretch='none'>pevná</memo>"
        "</masterData></page>");
    ReportMemoryTable t({"A", "B"});
    // The long first value wraps over many lines in the 20 mm cell, while the second row fits its
    // 5 mm.
    t.AppendRow({"slovo slovo slovo slovo slovo slovo slovo slovo", "krátce"});
    t.AppendRow({"x", "y"});
    TfrxDBDataset ds("d", "t");
    ds.SetTable(&t);
    report.AddDataset(&ds);
    report.PrepareReport();
    const auto& items = report.PreparedPages().pages[0].items;
    // Two rows of three cells give six items, in template order within each row.
    ASSERT_EQ(items.size(), 6u);
    const TPreparedItem& a = items[0];
    const TPreparedItem& b = items[1];
    EXPECT_GT(a.rect.height(), 10);                      // several lines of text
    EXPECT_GT(a.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(b.rect.height(), a.rect.height());  // reaches the tallest cell
    // A run's y is measured from the top of its item; bottom alignment puts the single line near
    // the bottom of the grown box.
    EXPECT_GT(b.runs[0].y, a.rect.height() - 3);         // bottom-aligned in the taller box
    EXPECT_DOUBLE_EQ(items[2].rect.height(), 5);         // not stretching
    EXPECT_DOUBLE_EQ(items[3].rect.y(), a.rect.bottom()); // next row below the tall one
    EXPECT_DOUBLE_EQ(items[3].rect.height(), 5);
}

TEST(ReportPrepare, SubreportPrintsAnotherPageInside)
{
    TfrxReport report;
    LoadTemplate(report, "<dataset name='obce' fields='NAZEV'/>"
        "<page name='Page1'><reportTitle height='20'>"
        "<memo name='nad' x='0' y='0' w='50' h='5'>Obce:</memo>"
        "<subreport name='sub' x='10' y='5' w='100' h='5' page='Page2'/>"
        "</reportTitle><masterData height='5' rowCount='1'><memo name='pod' x='0' y='0' w='50' h='5'>konec</memo></masterData></page>"
        "<page name='Page2'><masterData dataset='obce' height='6'>"
        "<header height='4'><memo name='sh' x='0' y='0' w='50' h='4'>Obec</memo></header>"
        "<memo name='obec' x='0' y='0' w='50' h='6'>[obce.\"NAZEV\"]</memo></masterData></page>");
    ReportMemoryTable obce({"NAZEV"});
    for (const char* n : {"Brno", "Praha", "Ostrava", "Plzeň"})
        obce.AppendRow({QString::fromUtf8(n)});
    TfrxDBDataset ds("d", "obce");
    ds.SetTable(&obce);
    report.AddDataset(&ds);
    // Page2 serves only as the subreport's content.
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    ASSERT_EQ(p.Count(), 1);   // the subreport's page is not printed on its own
    EXPECT_EQ(TextsOf(p, "obec"), QStringList({"Brno", "Praha", "Ostrava", "Plzeň"}));
    const TPreparedItem* last = nullptr;
    for (const TPreparedItem& item : p.pages[0].items)
        if (item.name == "obec")
            last = &item;
    // The subreport's content is placed at its box inside the title band: the 10 mm margin plus
    // the box's x 10, and y 10 + 5.
    EXPECT_DOUBLE_EQ(FindItem(p, "sh")->rect.topLeft().x(), 10 + 10);
    EXPECT_DOUBLE_EQ(FindItem(p, "sh")->rect.y(), 10 + 5);
    // The fourth town sits below the box's top at 15, after the 4 mm header and three 6 mm rows.
    EXPECT_DOUBLE_EQ(last->rect.y(), 10 + 5 + 4 + 3 * 6);
    // The band grew by as much as the subreport outgrew its box: the next band starts
    // below it, after the rest of the title band.
    EXPECT_DOUBLE_EQ(FindItem(p, "pod")->rect.y(), 10 + 20 + (4 + 4 * 6 - 5));
}

TEST(ReportPrepare, DatasetsWithoutRowsPrintNothing)
{
    TfrxReport report;
    LoadTemplate(report, "<dataset name='t' fields='A'/><page name='Page1'>"
        "<masterData dataset='t' height='5'><header height='5'><memo name='h' x='0' y='0' w='5' h='5'>H</memo></header>"
        "<memo name='r' x='0' y='0' w='5' h='5'>[t.\"A\"]</memo></masterData>"
        "<masterData dataset='nikdo' height='5'><memo name='n' x='0' y='0' w='5' h='5'>N</memo></masterData></page>");
    TfrxDBDataset ds("d", "t");
    report.AddDataset(&ds);
    // No table attached, an unopened one without fields, an open empty one.
    report.PrepareReport();
    // One empty sheet is still prepared, and even the header band H is left out when there are no
    // rows.
    EXPECT_EQ(report.PreparedPages().Count(), 1);
    EXPECT_EQ(report.PreparedPages().pages[0].items.size(), 0u);
    ReportMemoryTable unopened;
    unopened.SetOpen(false);
    ds.SetTable(&unopened);
    report.PrepareReport();
    EXPECT_EQ(report.PreparedPages().pages[0].items.size(), 0u);
    ReportMemoryTable empty({"A"});
    ds.SetTable(&empty);
    report.PrepareReport();
    EXPECT_EQ(report.PreparedPages().pages[0].items.size(), 0u);
    // The table is left as it was: open, and readable again.
    empty.AppendRow({"a"});
    report.PrepareReport();
    EXPECT_EQ(TextsOf(report.PreparedPages(), "r"), QStringList({"a"}));
    EXPECT_TRUE(empty.IsOpen());
}

TEST(ReportPrepare, BeginDocRunsOncePerPreparationBeforeLayout)
{
    SampleReport s;
    // DoublePass is on, yet the begin callback must still run only once per preparation.
    s.report.SetDoublePass(true);
    int calls = 0;
    // The callback runs before layout, so the variable value and the hidden page it sets both
    // affect this preparation.
    s.report.SetOnBeginDoc([&](TfrxReport& r) {
        ++calls;
        r.Variables().Set("p1_Rok", "'1999'");
        r.FindPage("Page2")->SetVisible(false);
    });
    s.report.PrepareReport();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.report.PreparedPages().Count(), 1);
    EXPECT_EQ(FindItem(s.report.PreparedPages(), "memTitulek")->text, "Roční hlášení za rok 1999");
    s.report.PrepareReport();
    EXPECT_EQ(calls, 2);
}

TEST(ReportPrepare, FailedPreparationIsAnErrorAndCannotBeExported)
{
    SampleReport s;
    s.report.PrepareReport();
    ASSERT_TRUE(s.report.Prepared());
    // The callback throws, and preparation stops with an EReportError whose message holds the
    // thrown text.
    s.report.SetOnBeginDoc([](TfrxReport&) { throw Exception("tabulka nejde číst"); });
    try {
        s.report.PrepareReport();
        FAIL() << "preparation passed";
    } catch (const EReportError& e) {
        EXPECT_TRUE(e.Message().contains("tabulka nejde číst")) << e.what();
    }
    // A failed preparation also drops the earlier result: the report is no longer prepared and no
    // sheets remain.
    EXPECT_FALSE(s.report.Prepared());
    EXPECT_EQ(s.report.PreparedPages().Count(), 0);
}

TEST(ReportModel, FindObjectAndVariablesWithoutRegardToCase)
{
    SampleReport s;
    TfrxReport& r = s.report;
    ASSERT_EQ(r.PagesCount(), 3);
    // Index 0 is the data page, and the printed pages follow it.
    EXPECT_EQ(r.Pages(0)->Kind(), TfrxObjectKind::DataPage);
    EXPECT_EQ(r.Pages(0)->Name(), "Data");
    EXPECT_EQ(r.Pages(2)->Name(), "Page2");
    ASSERT_NE(r.FindObject("MEMNAZEV"), nullptr);
    EXPECT_EQ(r.FindObject("memnazev")->Kind(), TfrxObjectKind::Memo);
    EXPECT_EQ(r.FindObject("g_sklo_vyroba")->Kind(), TfrxObjectKind::Memo);
    EXPECT_EQ(r.FindObject("MasterData1")->Kind(), TfrxObjectKind::Band);
    // A page-level search covers only that page's objects, while the report-level one covers all
    // pages.
    EXPECT_EQ(r.Pages(1)->FindObject("memCelkem"), nullptr);   // on Page2 only
    EXPECT_NE(r.Pages(2)->FindObject("memCelkem"), nullptr);
    EXPECT_EQ(r.FindObject("neni"), nullptr);

    TfrxVariables& v = r.Variables();
    // Category names are listed with a leading space.
    EXPECT_EQ(v.CategoriesList(), QStringList({" Page1", " Page2"}));
    EXPECT_EQ(v.VariablesList(" Page1"),
              QStringList({"p1_Rok", "p1_VyrobceIco", "p1_VyrobceNazev", "p1_DatumVyhotoveni", "p1_Typ"}));
    // Three pairs of variables plus one more make 7 in the Page2 category.
    EXPECT_EQ(v.VariablesList(" Page2").size(), 3 * 2 + 1);
    EXPECT_EQ(v.VariablesList(" Page2").first(), "p2_SkloVyroba");
    // The value is stored as expression text, quotes included, and read back under a name in other
    // case.
    EXPECT_EQ(v.Get("P2_CELKEM"), "'celkem'");
    // Setting a declared name in another case keeps one variable; a new name is added
    // at the end, outside every category.
    const int count = v.Count();
    v.Set("P1_ROK", "'x'");
    EXPECT_EQ(v.Count(), count);
    EXPECT_EQ(v.Get("p1_rok"), "'x'");
    v.Set("p9_Nova", "'n'");
    EXPECT_EQ(v.Count(), count + 1);
    EXPECT_EQ(v.Name(v.Count() - 1), "p9_Nova");
    EXPECT_FALSE(v.VariablesList(" Page2").contains("p9_Nova"));
    // Clear removes every variable, declared or added.
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
}
