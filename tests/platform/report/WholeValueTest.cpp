// Long values on fixed boxes: a text wraps, shrinks and makes its band grow, letter boxes
// print every character, a list taller than a sheet breaks with its heads repeated, a
// number never breaks inside itself, and the HTML states every sheet's paper.
#include "ReportTestSupport.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/TemplateCheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The characters the runs of an item print, blanks left out.
QString Printed(const TPreparedItem& item)
{
    // Joins the text of each run, then drops blanks. A value compared by this is checked for every
    // character whatever the line breaks did with spaces.
    QString text;
    for (const TPreparedRun& run : item.runs)
        text += item.text.mid(run.start, run.length);
    return text.remove(QLatin1Char(' '));
}

QString WithoutBlanks(QString text)
{
    // Used with Printed, so both sides compare without spaces and line breaks.
    return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

// Distinct baselines of an item's runs: its printed lines.
int Lines(const TPreparedItem& item)
{
    // Baselines are compared exactly, so runs on one line must share the same y.
    QList<float> ys;
    for (const TPreparedRun& run : item.runs)
        if (!ys.contains(run.y))
            ys.append(run.y);
    return int(ys.size());
}

QString Words(int length)
{
    // Repeats a 22-character phrase past the length, cuts it and trims the ends. Words(50) takes
    // 50 of 66 characters, and the result can be shorter after trimming.
    QString text;
    while (text.size() < length)
        text += QStringLiteral("kůň úpěl ďábelské ódy ");
    return text.left(length).trimmed();
}

} // namespace

TEST(ReportWholeValue, TextWrapsShrinksOrMakesItsBandGrow)
{
    struct Case
    {
        const char* what;
        QString value;
        bool shrunk;
        bool overflow;
        int minLines;
    };
    // Each case sets the expected shrink and overflow flags and a least line count for box pole,
    // 50 by 8 mm at 9 pt.
    const std::vector<Case> cases = {
        {"fits on one line", QStringLiteral("KUJI 71120/2018"), false, false, 1},
        {"wraps within its two lines", Words(50), false, false, 2},
        {"shrinks to fit", Words(110), true, false, 2},
        {"a word longer than the box shrinks rather than break", QStringLiteral("KUJI71120/2018/OZPZ/1377/2018/ODBOR"), true, false, 1},
        {"grows at the floor size", Words(900), true, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrxReport report;
        LoadTemplate(report, "<variables><vars>v</vars></variables><page name='Page1'>"
            "<reportTitle height='40'>"
            "<rect name='ramec' x='0' y='0' w='100' h='20'/>"
            "<memo name='pole' x='2' y='2' w='50' h='8' size='9' frame='all'>[v]</memo>"
            "<memo name='vedle' x='60' y='2' w='30' h='8'>Vedle</memo>"
            "<memo name='pod' x='2' y='12' w='50' h='6'>Pod polem</memo>"
            "</reportTitle></page>");
        // The value goes in single quotes. Printed is compared with the bare value, so the quotes
        // never print.
        report.Variables().Set("v", QLatin1Char('\'') + c.value + QLatin1Char('\''));
        report.PrepareReport();
        const TPreparedReport& p = report.PreparedPages();
        const TPreparedItem* pole = FindItem(p, "pole");
        ASSERT_TRUE(pole);
        EXPECT_EQ(Printed(*pole), WithoutBlanks(c.value));
        EXPECT_EQ(bool(pole->fit & pfShrunk), c.shrunk) << pole->fontSize;
        EXPECT_EQ(bool(pole->fit & pfOverflow), c.overflow);
        // Even a value that overflows never prints below 5 pt.
        EXPECT_GE(pole->fontSize, 5.0f);
        EXPECT_GE(Lines(*pole), c.minLines);
        const TPreparedItem* pod = FindItem(p, "pod");
        const TPreparedItem* ramec = FindItem(p, "ramec");
        const TPreparedItem* vedle = FindItem(p, "vedle");
        // Objects below a grown text move down with it, a frame around it stretches, a
        // neighbour stays where it was.
        EXPECT_GE(pod->rect.top(), pole->rect.bottom() + 1.99);
        EXPECT_GE(ramec->rect.bottom(), pod->rect.bottom() + 1.99);
        // 12.0 is vedle's y of 2 plus 10, the same 10 mm offset that puts every object on the
        // sheet in these tests.
        EXPECT_DOUBLE_EQ(vedle->rect.top(), 12.0);
        if (c.shrunk) {
            // The dump records the size actually used, so the shrink is checked against the same
            // number the item holds.
            EXPECT_TRUE(p.Dump().contains(QStringLiteral("shrunk %1").arg(double(pole->fontSize))));
        }
        EXPECT_EQ(p.Dump().contains(" overflow"), c.overflow);
    }
}

TEST(ReportWholeValue, ATextTallerThanASheetGoesOnToTheNextSheetsLineByLine)
{
    TfrxReport report;
    LoadTemplate(report, "<variables><vars>v</vars></variables><page name='Page1'>"
        "<pageHeader height='8'><memo name='hlavicka' x='0' y='0' w='100' h='6'>hlavička</memo></pageHeader>"
        "<reportTitle height='30'>"
        "<memo name='dlouhy' x='0' y='5' w='60' h='10' frame='all'>[v]</memo>"
        "<memo name='pod' x='0' y='20' w='60' h='6'>za textem</memo>"
        "</reportTitle>"
        "<pageFooter height='10'><memo name='pata' x='0' y='2' w='100' h='6'>pata</memo></pageFooter></page>");
    // 12000 characters are more than one sheet can hold between the header and the footer.
    const QString value = Words(12000);
    report.Variables().Set("v", QLatin1Char('\'') + value + QLatin1Char('\''));
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    ASSERT_GE(p.Count(), 2);
    QString printed;
    int parts = 0;
    for (int s = 0; s < p.Count(); ++s) {
        const TPreparedPage& sheet = p.pages[s];
        // Stays 0 if a sheet has no footer, in which case the bound check below fails.
        double footerTop = 0;
        for (const TPreparedItem& item : sheet.items)
            if (item.name == "pata")
                footerTop = item.rect.top();
        for (const TPreparedItem& item : sheet.items) {
            if (item.name != "dlouhy")
                continue;
            ++parts;
            printed += Printed(item);
            // Every part but the one on the last sheet is marked as continued.
            EXPECT_EQ(bool(item.fit & pfContinued), s + 1 < p.Count()) << "sheet " << s + 1;
            EXPECT_LE(item.rect.bottom(), footerTop + 1e-6) << "sheet " << s + 1;
            // Each baseline must fall inside its part, so no line is printed past the part's
            // bottom.
            for (const TPreparedRun& run : item.runs)
                EXPECT_LE(item.rect.top() + run.y, item.rect.bottom()) << "sheet " << s + 1;
        }
    }
    // One part per sheet. Together with the joined text matching the value, this means no
    // character is lost or repeated across sheets.
    EXPECT_EQ(parts, p.Count());
    EXPECT_EQ(printed, WithoutBlanks(value));
    int podSheet = -1;
    ASSERT_TRUE(FindItem(p, "pod", &podSheet));
    // pod follows the text in the band, so it lands on the last sheet only.
    EXPECT_EQ(podSheet, p.Count() - 1);
    // The page header repeats on every sheet the text spans.
    EXPECT_EQ(TextsOf(p, "hlavicka").size(), p.Count());
}

TEST(ReportWholeValue, ObjectsOnThePageKeepTheirPlaceAndTheTextRunsOn)
{
    TfrxReport report;
    // These memos sit on the page itself, outside any band.
    LoadTemplate(report, "<variables><vars>v</vars></variables><page name='Page1'>"
        "<memo name='pevne' x='0' y='100' w='40' h='6'>[v]</memo>"
        "<memo name='pod' x='0' y='110' w='40' h='6'>Pod</memo></page>");
    report.Variables().Set("v", QLatin1Char('\'') + Words(600) + QLatin1Char('\''));
    report.PrepareReport();
    const TPreparedItem* pevne = FindItem(report.PreparedPages(), "pevne");
    EXPECT_EQ(Printed(*pevne), WithoutBlanks(Words(600)));
    EXPECT_TRUE(pevne->fit & pfOverflow);
    EXPECT_GT(pevne->rect.height(), 6.0);
    // pod keeps its y of 110 plus the 10 mm offset even though pevne grew over it: objects placed
    // on the page do not move.
    EXPECT_DOUBLE_EQ(FindItem(report.PreparedPages(), "pod")->rect.top(), 120.0);
}

TEST(ReportWholeValue, LetterBoxesPrintEveryCharacter)
{
    struct Case
    {
        const char* value;
        bool boxes;      // one character per box, else the whole value over the row
        bool shrunk;
    };
    // With count 8, "12345678" and "1234" fit one character per box. The two longer values go into
    // one field over the whole row instead, and only the longest one shrinks.
    const std::vector<Case> cases = {
        {"12345678", true, false},
        {"1234", true, false},
        {"ATU12345678", false, false},
        {"L 18342 vedená u Městského soudu v Praze", false, true},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        SCOPED_TRACE(c.value);
        TfrxReport report;
        LoadTemplate(report, "<variables><vars>ico</vars></variables><page name='Page1'>"
            "<reportTitle height='20'>"
            "<boxes name='memIco' x='10' y='0' w='5' h='6' count='8' var='ico' size='9.5' bold='true'/>"
            "<boxes name='memDen' x='0' y='8' w='5' h='6' chars='1 2' var='ico'/>"
            "</reportTitle></page>");
        report.Variables().Set("ico", QLatin1Char('\'') + value + QLatin1Char('\''));
        report.PrepareReport();
        const TPreparedReport& p = report.PreparedPages();
        QString printed;
        // Boxes are named memIco1 to memIco8. FindItem returns null for one that was not printed,
        // and that box is skipped.
        for (int i = 1; i <= 8; ++i)
            if (const TPreparedItem* box = FindItem(p, QStringLiteral("memIco%1").arg(i)))
                printed += Printed(*box);
        const TPreparedItem* whole = FindItem(p, "memIcoCele");
        if (c.boxes) {
            EXPECT_EQ(printed, value);
            EXPECT_FALSE(whole);
        } else {
            EXPECT_TRUE(printed.isEmpty());
            ASSERT_TRUE(whole);
            EXPECT_EQ(Printed(*whole), WithoutBlanks(value));
            // The whole field covers the row: x 10 and y 0 plus the 10 mm offset, width 8 boxes of
            // 5 mm, and the boxes' height of 6.
            EXPECT_EQ(whole->rect, QRectF(20, 10, 40, 6));
            EXPECT_EQ(bool(whole->fit & pfShrunk), c.shrunk);
            EXPECT_EQ(whole->frameSides, quint8(ftAll));
        }
        // Boxes of chosen positions print those characters only.
        EXPECT_EQ(FindItem(p, "memDen2")->text, value.mid(1, 1));
        EXPECT_FALSE(FindItem(p, "memDenCele"));
    }
    // Code hiding the boxes hides the field too.
    TfrxReport report;
    LoadTemplate(report, "<variables><vars>ico</vars></variables><page name='Page1'><reportTitle height='20'>"
        "<boxes name='memIco' x='10' y='0' w='5' h='6' count='2' var='ico'/></reportTitle></page>");
    // "ATU123" is longer than the two boxes, so a whole field would be printed if the boxes were
    // visible.
    report.Variables().Set("ico", "'ATU123'");
    // The static_cast assumes memIco1 exists after loading and is a memo view.
    static_cast<TfrxMemoView*>(report.FindObject("memIco1"))->SetVisible(false);
    report.PrepareReport();
    EXPECT_FALSE(FindItem(report.PreparedPages(), "memIcoCele"));
}

TEST(ReportWholeValue, ListInASubreportBreaksAcrossSheetsWithItsHeads)
{
    TfrxReport report;
    // doublePass lets the header print the total sheet count, which is known only after a first
    // pass.
    LoadTemplate(report, "<report name='repSeznam' doublePass='true'><dataset name='obce' fields='NAZEV'/>"
        "<page name='Page1'>"
        "<pageHeader height='8'><memo name='hlavicka' x='0' y='0' w='100' h='6'>Strana [Page#] z [TotalPages#]</memo></pageHeader>"
        "<reportTitle height='150'><memo x='0' y='0' w='100' h='6'>Titul</memo></reportTitle>"
        "<masterData name='MasterObce' height='30' rowCount='1'>"
        "<memo name='nadpis' x='0' y='2' w='100' h='6'>5. Obce:</memo>"
        "<subreport name='subObce' x='5' y='10' w='180' h='8' page='Page2'/>"
        "<memo name='konec' x='0' y='22' w='100' h='6'>Konec seznamu</memo>"
        "</masterData><pageFooter height='10'><memo name='pata' x='0' y='2' w='100' h='6'>pata</memo></pageFooter></page>"
        "<page name='Page2'><masterData dataset='obce' height='5'>"
        "<header height='6' reprint='true'><memo name='hlavObce' x='0' y='0' w='100' h='6'>Obec</memo></header>"
        "<memo name='obec' x='0' y='0' w='100' h='5'>[Line]. [obce.\"NAZEV\"]</memo>"
        "</masterData></page></report>");
    ReportMemoryTable obce({"NAZEV"});
    // 74 rows of 5 mm under a 150 mm title cannot fit on one or two sheets, hence the check for at
    // least 3 below.
    for (int i = 1; i <= 74; ++i)
        obce.AppendRow({QStringLiteral("Obec %1").arg(i)});
    TfrxDBDataset ds("ds", "obce");
    ds.SetTable(&obce);
    report.AddDataset(&ds);
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    QStringList expected;
    for (int i = 1; i <= 74; ++i)
        expected.append(QStringLiteral("%1. Obec %1").arg(i));
    EXPECT_EQ(TextsOf(p, "obec"), expected);
    ASSERT_GE(p.Count(), 3);
    for (int s = 0; s < p.Count(); ++s) {
        const TPreparedPage& sheet = p.pages[s];
        const TPreparedItem* footer = nullptr;
        bool rows = false, heads = false;
        // firstRow starts high so the first row found always lowers it.
        double headsBottom = 0, firstRow = 1e9, lastRow = 0;
        for (const TPreparedItem& item : sheet.items) {
            if (item.name == "pata")
                footer = &item;
            if (item.name == "obec") {
                rows = true;
                firstRow = std::min(firstRow, item.rect.top());
                lastRow = std::max(lastRow, item.rect.bottom());
                EXPECT_DOUBLE_EQ(item.rect.left(), 15.0);   // at the subreport's left edge
            }
            if (item.name == "hlavObce") {
                heads = true;
                headsBottom = item.rect.bottom();
            }
        }
        ASSERT_TRUE(footer);
        // The reprinted head appears exactly on the sheets that carry rows, and on no others.
        EXPECT_EQ(heads, rows) << "sheet " << s + 1;
        if (rows) {
            EXPECT_LE(headsBottom, firstRow + 1e-6);
            // The last row on a sheet ends at least 2 mm above the footer's top.
            EXPECT_LE(lastRow, footer->rect.top() - 2 + 1e-6) << "sheet " << s + 1;
        }
        // Assumes the page header's text is the first item of each sheet, numbered against the
        // final sheet count.
        EXPECT_EQ(sheet.items.front().text, QStringLiteral("Strana %1 z %2").arg(s + 1).arg(p.Count()));
    }
    // What follows the subreport in its band comes after the last row.
    int konecSheet = -1;
    const TPreparedItem* konec = FindItem(p, "konec", &konecSheet);
    ASSERT_TRUE(konec);
    EXPECT_EQ(konecSheet, p.Count() - 1);
}

TEST(ReportWholeValue, ANumberNeverBreaksInsideItself)
{
    TfrxReport report;
    LoadTemplate(report, "<dataset name='t' fields='N'/><page name='Page1'>"
        "<masterData dataset='t' height='5' stretch='true'>"
        "<memo name='cislo' x='0' y='0' w='18' h='5' align='right'>[t.\"N\"]</memo>"
        "</masterData></page>");
    ReportMemoryTable t({"N"});
    // "12 345 678,1234" is too wide for 18 mm, yet its blanks must not be used as break points. It
    // shrinks onto one line instead, while "1 234" fits as it is.
    t.AppendRow({QStringLiteral("12 345 678,1234")});
    t.AppendRow({QStringLiteral("1 234")});
    TfrxDBDataset ds("ds", "t");
    ds.SetTable(&t);
    report.AddDataset(&ds);
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    int row = 0;
    for (const TPreparedItem& item : p.pages[0].items) {
        if (item.name != "cislo")
            continue;
        EXPECT_EQ(Lines(item), 1) << item.text.toStdString();
        EXPECT_EQ(Printed(item), WithoutBlanks(item.text));
        EXPECT_EQ(bool(item.fit & pfShrunk), row == 0);
        ++row;
    }
    // Exactly two rows print, one per table row.
    EXPECT_EQ(row, 2);
}

TEST(ReportWholeValue, HtmlStatesEverySheetsPaperAndOrientation)
{
    TfrxReport report;
    LoadTemplate(report, "<page name='Page1'><memo x='0' y='0' w='50' h='5'>na výšku</memo></page>"
        "<page name='Page2' orientation='landscape'><memo x='0' y='0' w='50' h='5'>na šířku</memo></page>"
        "<page name='Page3'><memo x='0' y='0' w='50' h='5'>zase na výšku</memo></page>");
    report.PrepareReport();
    QTemporaryDir dir;
    TfrxHTMLExport html;
    html.SetFileName(dir.filePath("a.html"));
    ASSERT_TRUE(report.Export(html));
    QFile file(dir.filePath("a.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The unnamed default rule is A4 portrait.
    EXPECT_TRUE(text.contains("@page{margin:0;size:A4 portrait}"));
    // The backreference makes both halves of the rule use the same name. That ties each named
    // @page to the class that selects it, and the map records that name's orientation.
    const auto named = QRegularExpression("@page (k\\d+)\\{margin:0;size:A4 (portrait|landscape)\\}\\.\\1\\{page:\\1\\}");
    QHash<QString, QString> orientation;
    for (auto it = named.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        orientation.insert(m.captured(1), m.captured(2));
    }
    QStringList sheets;
    // A sheet whose class has no named rule would get an empty orientation and fail the comparison
    // below.
    for (auto it = QRegularExpression("<div class=\"p (k\\d+)\" style=\"width:(\\d+)mm;height:(\\d+)mm").globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        sheets.append(orientation.value(m.captured(1)) + ' ' + m.captured(2) + 'x' + m.captured(3));
    }
    // The landscape sheet must swap its millimetre width and height, not just name its
    // orientation.
    EXPECT_EQ(sheets, QStringList({"portrait 210x297", "landscape 297x210", "portrait 210x297"}));
}

TEST(ReportWholeValue, LongValuePassFindsCharactersThatWouldBeLost)
{
    TfrxReport report;
    LoadTemplate(report, "<report name='repKraj'><variables><vars>v</vars></variables>"
        "<dataset name='t' fields='A'/>"
        "<page name='Page1'>"
        "<reportTitle height='20'><memo name='memVPasu' x='0' y='0' w='30' h='5'>[v]</memo></reportTitle>"
        "<masterData dataset='t' height='5'><memo name='memRadek' x='0' y='0' w='30' h='5'>[t.\"A\"]</memo></masterData>"
        "<memo name='memDole' x='0' y='270' w='20' h='5'>[v]</memo>"
        "</page></report>");
    // memVPasu in the title and memRadek in the data band give no problems. The check below
    // expects every problem to name memDole.
    const QStringList problems = CheckReportLongValues(report);
    // Only the object fixed at the foot of the sheet loses characters: off the paper.
    ASSERT_FALSE(problems.isEmpty());
    for (const QString& problem : problems)
        EXPECT_TRUE(problem.startsWith("repKraj: memDole (stránka Page1, list ")) << problem.toStdString();
    EXPECT_TRUE(problems.join('\n').contains("dlouhý text")) << problems.join('\n').toStdString();
}

TEST(ReportWholeValue, CellsOfAGridColumnShrinkAlike)
{
    // Column 1 holds one number too wide for its 8 pt: every cell of column 1 prints at the
    // size that number needs; column 2 keeps its size, and so does a lone row of headings.
    TfrxReport report;
    // Grid c names cell (row, col) by its variable v{row}{col}, so v11 is row 1, column 1. Grid h
    // is a single row of headings.
    LoadTemplate(report, "<variables><vars>v11 v21 v31 v12 v22 v32</vars></variables><page name='Page1'>"
        "<reportTitle height='40'>"
        "<grid name='h' x='0' y='0' rows='#1' cols='#2' colWidths='15' rowHeights='5' size='8' text='Sloupec {col}'/>"
        "<grid name='c' x='0' y='5' rows='#3' cols='#2' colWidths='15' rowHeights='5' size='8' align='right'"
        " text='[v{row}{col}]'/>"
        "</reportTitle></page>");
    const std::pair<const char*, const char*> values[] = {
        {"v11", "'12 345 678,1234'"}, {"v21", "'1,5'"}, {"v31", "'2'"}, {"v12", "'3'"}, {"v22", "'4'"}, {"v32", "'5'"}};
    for (const auto& [name, value] : values)
        report.Variables().Set(name, value);
    report.PrepareReport();
    const QString dump = report.PreparedPages().Dump();
    // Picks the row, column and size from each dump line of a shrunk c cell.
    const QRegularExpression shrunk(QStringLiteral("text c_(\\d)_(\\d) .* shrunk ([0-9.]+)"));
    QStringList sizes;
    for (const QString& line : dump.split('\n'))
        if (const auto m = shrunk.match(line); m.hasMatch())
            sizes << m.captured(1) + "/" + m.captured(2) + " " + m.captured(3);
    // Only the three cells of column 1 shrink. v21 and v31 would fit at 8 pt, but they take the
    // size v11 needs.
    ASSERT_EQ(sizes.size(), 3) << dump.toStdString();
    // The text after the blank, the size, from the first shrunk cell.
    const QString size = sizes[0].section(' ', 1);
    EXPECT_EQ(sizes, QStringList({"1/1 " + size, "2/1 " + size, "3/1 " + size})) << dump.toStdString();
    EXPECT_LT(size.toDouble(), 8);
    EXPECT_FALSE(dump.contains(QRegularExpression("text h_.*shrunk"))) << dump.toStdString();
}

TEST(ReportWholeValue, ANoteStartsInsideItsFrame)
{
    // A text area (framed, aligned to the top, three lines tall or more) keeps 1 mm from its
    // frame though its style asks for less; a one-line framed value keeps its own padding.
    TfrxReport report;
    LoadTemplate(report, "<style name='hodnota' size='8.5' frame='all' padding='0.5 0.3'/>"
        "<page name='Page1'><reportTitle height='60'>"
        "<memo name='poznamka' x='0' y='0' w='100' h='30' style='hodnota'>Vratné lahve a sudy</memo>"
        "<memo name='hodnota' x='0' y='40' w='100' h='5' style='hodnota'>Vratné lahve a sudy</memo>"
        "<memo name='bezRamu' x='0' y='50' w='100' h='30' size='8.5' padding='0.5 0.3'>Vratné lahve a sudy</memo>"
        "</reportTitle></page>");
    report.PrepareReport();
    // The first baseline sits one ascent of 8.5 pt below the top inset, converted to mm.
    const double ascent = ReportFonts::Instance().Ascent() * 8.5 * kMmPerPt;
    // poznamka is framed, 30 mm tall and aligned to the top, so it gets 1 mm on both sides.
    // hodnota is a one-line field, and bezRamu has no frame, so both keep padding 0.5 across and
    // 0.3 down.
    const std::pair<const char*, double> insets[] = {{"poznamka", 1.0}, {"hodnota", 0.5}, {"bezRamu", 0.5}};
    for (const auto& [name, inset] : insets) {
        const TPreparedItem* item = FindItem(report.PreparedPages(), name);
        ASSERT_TRUE(item && !item->runs.empty()) << name;
        // Run positions are measured from the item's own corner, so x equals the inset itself.
        EXPECT_NEAR(item->runs[0].x, inset, 1e-4) << name;
        EXPECT_NEAR(item->runs[0].y - ascent, inset == 1.0 ? 1.0 : 0.3, 1e-4) << name;
    }
}
