/*
 * Exercises TADBGrid bound through a TDataSource to an in-memory TClientDataSet. The areas covered
 * are defaults, the F3 find dialog, incremental search, row colours, column stretching and
 * dragging, clicks and the wheel, scroll bar policy, tooltips, the column manager and the debug
 * shortcuts. GridFixture builds the table, binds the source and grid, and sends keys straight to
 * the grid. A recording scope catches message boxes into a list the tests read back. FindAnswer
 * swaps the grid's dialog runner, so the find dialog is filled in and accepted without being
 * shown, and restores the previous runner when destroyed.
 */
#include "controls/ADBGrid.h"
#include "controls/fColumnManager.h"
#include "controls/fDebugWnd.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid over an in-memory table: N integer, NAZEV text, CENA float, DATUM date, VYBRANO.
struct GridFixture
{
    TClientDataSet table;
    TDataSource source;
    TADBGrid grid;
    // Declared before the scope, because members are constructed in declaration order and the
    // scope is built from the recorder. Reverse destruction ends the scope first, and the grid
    // goes before its source and table.
    RecordingMessageService messages;
    RecordingMessageService::Scope scope{messages};

    // Each tuple gives N, NAZEV, CENA, DATUM and VYBRANO for one record, in that order.
    explicit GridFixture(const std::vector<std::tuple<int, const char*, double, QDate, int>>& pRows)
    {
        table.FieldDefs().Add(QStringLiteral("N"), ftInteger);
        table.FieldDefs().Add(QStringLiteral("NAZEV"), ftString, 40);
        table.FieldDefs().Add(QStringLiteral("CENA"), ftFloat);
        table.FieldDefs().Add(QStringLiteral("DATUM"), ftDate);
        table.FieldDefs().Add(QStringLiteral("VYBRANO"), ftInteger);
        // Every field definition has to be added before the dataset is created, and Append needs
        // the created dataset.
        table.CreateDataSet();
        for (const auto& [n, nazev, cena, datum, vybrano] : pRows) {
            table.Append();
            table.Fields(0)->SetAsInteger(n);
            table.Fields(1)->SetAsString(QString::fromUtf8(nazev));
            table.Fields(2)->SetAsFloat(cena);
            table.Fields(3)->SetAsDate(datum);
            // A negative VYBRANO leaves the field null, which the colour test (record 3) and the
            // debug text ("<null>") rely on.
            if (vybrano >= 0)
                table.Fields(4)->SetAsInteger(vybrano);
            table.Post();
        }
        // Rewinding before binding makes every test start on record 1; RecNo is 1-based throughout
        // these tests.
        table.First();
        source.SetDataSet(&table);
        grid.SetDataSource(&source);
        grid.AddColumnsForFields();
        // A fixed size gives the stretching and dragging tests a known client width.
        grid.resize(500, 300);
    }
    // Makes a column the find column as a title click does without sorting.
    void FindIn(int pColumn)
    {
        // With sorting off, the find field and the title colour are the only effects, so no test
        // depends on record order changing.
        grid.ColumnsSort = false;
        grid.SetFindField(grid.Columns()[pColumn].FieldName);
        // Marks the title of the find column; the title-click test expects clBlue there and
        // clWindowText on the others.
        grid.ColorTitle(pColumn);
    }
    // Sends a press only, synchronously, with no release. pText carries the typed character for
    // the grid's text handling.
    void Key(int pKey, Qt::KeyboardModifiers pModifiers = Qt::NoModifier, const QString& pText = QString())
    {
        QKeyEvent press(QEvent::KeyPress, pKey, pModifiers, pText);
        QApplication::sendEvent(&grid, &press);
    }
    void Type(const QString& pText)
    {
        // Key code 0 leaves the character in the event text as the only thing the grid can act on.
        for (QChar c : pText)
            Key(0, Qt::NoModifier, QString(c));
    }
};

// Answers the find dialog with a text and the full-text choice; counts the dialogs.
struct FindAnswer
{
    int shown = 0;
    TGridDialogRunner previous;
    // pText fills edtText and pFullText fills chkFullText.
    FindAnswer(const QString& pText, bool pFullText)
    {
        // The runner captures this, so a FindAnswer has to stay alive while the grid can run
        // dialogs; shown counts every dialog the grid asked for.
        previous = SetGridDialogRunner([this, pText, pFullText](QDialog& dialog) {
            ++shown;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hledání"));
            dialog.findChild<QLineEdit*>(QStringLiteral("edtText"))->setText(pText);
            dialog.findChild<QCheckBox*>(QStringLiteral("chkFullText"))->setChecked(pFullText);
            return int(QDialog::Accepted);
        });
    }
    // When instances nest, as at the second and third in the find test, reverse destruction puts
    // the runners back in order.
    ~FindAnswer() { SetGridDialogRunner(previous); }
};

// One date shared by the rows whose date no test looks at.
const QDate d0(2023, 1, 1);

TEST(DataGrid, StartsWithItsDefaults)
{
    TADBGrid grid;
    // A bare grid with no data source, so only constructor values are seen.
    EXPECT_TRUE(grid.ColumnsResize() && grid.ColumnsSort && grid.DoLocate && grid.DblClickOnTitle
                && grid.ColumnsWidthChanging && grid.HotFind && grid.Find && grid.AllowShortCutF
                && grid.AllowColumnManager && grid.FetchAllAfterSort && grid.AutoAlignTitle);
    EXPECT_FALSE(grid.FastSort || grid.ColumnWidthChangedByUser || grid.AllowAutosizeShortcut || grid.ColorFocus());
    EXPECT_EQ(grid.AlternateRowColor(), clNone);
    EXPECT_EQ(grid.ColorActive, clWindow);
    EXPECT_EQ(grid.ColorInactive, clBtnFace);
    EXPECT_EQ(grid.SortIndex(), -1);
    EXPECT_EQ(grid.PrevRecNo(), -1);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(grid.verticalHeader()->isVisible());
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
    // The arrow width and image sizes are checked as plain numbers.
    EXPECT_EQ(gArrowWidth, 13);
    EXPECT_EQ(grid.ImageListSipka()->Height(), 8);
    EXPECT_EQ(grid.ImageListSponka()->Width(), 16);
    EXPECT_TRUE(grid.ImageListSipka()->HasPicture(1));
}

TEST(DataGrid, FindsIntegersWithoutLeadingZerosAndRepeatsFullTextFindsRoundTheTable)
{
    GridFixture f({{7, "jablko", 1, d0, 0}, {70, "hruška", 1, d0, 0}, {3, "jablečník", 1, d0, 0},
                   {4, "švestka", 1, d0, 0}, {5, "Jablonec", 1, d0, 0}});
    // Column 0 is the integer N column.
    f.FindIn(0);
    {
        // "007" is kept as "7". From the last record the find lands on record 1 (N = 7), not on
        // record 2 (N = 70), so a non-full-text find on an integer does not match by prefix.
        FindAnswer answer(QStringLiteral("007"), false);
        f.table.Last();
        f.Key(Qt::Key_F3);
        EXPECT_EQ(f.grid.FindString(), QStringLiteral("7"));
        EXPECT_EQ(f.table.RecNo(), 1);
    }
    f.FindIn(1);
    f.table.SetRecNo(2);
    // Full text on NAZEV: the matches are records 1 (jablko), 3 (jablečník) and 5 (Jablonec), so
    // the capital J in Jablonec still matches.
    FindAnswer answer(QStringLiteral("jabl"), true);
    f.Key(Qt::Key_F3);
    EXPECT_EQ(f.table.RecNo(), 3) << "a new find starts at the current record and moves to the first match";
    // Ctrl+F3 repeats the last find without a dialog: 3 goes to 5, then wraps to 1.
    f.Key(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(f.table.RecNo(), 5);
    f.Key(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(f.table.RecNo(), 1) << "wraps to the first match";
    f.Key(Qt::Key_F3);  // the dialog with the same text moves on as well
    EXPECT_EQ(f.table.RecNo(), 3);
    // Two dialogs: the first F3 and the one at the end; the Ctrl+F3 repeats open none.
    EXPECT_EQ(answer.shown, 2);
    EXPECT_TRUE(f.messages.calls.empty());

    // A text no record holds gives one warning through the message service and leaves the record
    // where it was.
    FindAnswer missing(QStringLiteral("kiwi"), true);
    f.Key(Qt::Key_F3);
    ASSERT_EQ(f.messages.calls.size(), 1u);
    EXPECT_EQ(f.messages.calls[0].text, QStringLiteral("Hledaný text nebyl nalezen."));
    EXPECT_EQ(f.messages.calls[0].caption, QStringLiteral("Upozornění"));
    EXPECT_EQ(f.table.RecNo(), 3);

    // With no find field, F3 reports that the column is missing instead of searching.
    f.grid.SetFindField(QString());
    f.Key(Qt::Key_F3);
    EXPECT_EQ(f.messages.calls.back().text, QStringLiteral("Není nastaven sloupec pro třídění!"));
}

TEST(DataGrid, IncrementalSearchByNumberAndByShownDate)
{
    GridFixture f({{1, "a", 3.5, QDate(2023, 2, 1), 0}, {2, "b", 12.5, QDate(2023, 3, 1), 0},
                   {3, "c", 12.75, QDate(2023, 3, 1), 0}, {4, "d", 1, QDate(2024, 3, 1), 0}});
    // Column 2 is the float CENA column; the caption is saved to check it is put back later.
    f.FindIn(2);
    const QString caption = f.grid.Columns()[2].Caption;
    // The typed point is shown as the decimal comma, and 12,5 is found on record 2 ahead of record
    // 3 (12.75).
    f.Type(QStringLiteral("12.5"));
    EXPECT_EQ(f.grid.HotText(), QStringLiteral("12,5"));
    EXPECT_EQ(f.grid.Columns()[2].Caption, QStringLiteral("12,5")) << "the title shows the typed text";
    EXPECT_EQ(f.table.RecNo(), 2);
    // DoHotFind returns false for a refused character and leaves the text unchanged.
    EXPECT_FALSE(f.grid.DoHotFind(QLatin1Char('.'))) << "a second decimal point is refused";
    EXPECT_FALSE(f.grid.DoHotFind(QLatin1Char('x')));
    EXPECT_EQ(f.grid.HotText(), QStringLiteral("12,5"));
    // Three backspaces take "12,5" down to "1", which lands on record 4 (CENA 1) rather than on
    // records 2 or 3.
    for (int k = 0; k < 3; ++k)
        f.Key(Qt::Key_Backspace);
    EXPECT_EQ(f.grid.HotText(), QStringLiteral("1"));
    EXPECT_EQ(f.table.RecNo(), 4) << "1 is sought";
    // The record is moved away first to show that erasing the last character does not seek.
    f.table.SetRecNo(3);
    f.Key(Qt::Key_Backspace);
    EXPECT_EQ(f.grid.HotText(), QString());
    EXPECT_EQ(f.grid.Columns()[2].Caption, caption);
    EXPECT_EQ(f.table.RecNo(), 3) << "backspace to nothing leaves the record";
    // A backspace with nothing typed is refused.
    EXPECT_FALSE(f.grid.DoHotFind(QLatin1Char('\b')));

    f.FindIn(3);
    // The typed text has no leading zeros, yet it still reaches the date shown as 01.03.2023
    // (record 2). Going on to "1.3.2024" reaches record 4.
    f.Type(QStringLiteral("1.3.20"));
    EXPECT_EQ(f.table.RecNo(), 2) << "1.3.20 finds 01.03.2023";
    f.Type(QStringLiteral("24"));
    EXPECT_EQ(f.table.RecNo(), 4);
    EXPECT_FALSE(f.grid.DoHotFind(QLatin1Char('a')));
    // Escape and Return both drop the typed text and put back the plain field name as the title;
    // each round types "1" first, so there is text to drop.
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        f.Type(QStringLiteral("1"));
        EXPECT_EQ(f.grid.Columns()[3].Caption, f.grid.HotText());
        f.Key(key);
        EXPECT_EQ(f.grid.HotText(), QString());
        EXPECT_EQ(f.grid.Columns()[3].Caption, QStringLiteral("DATUM"));
    }
}

TEST(DataGrid, RowColoursAsComputedValues)
{
    // VYBRANO is 0, 1, null and 5 on records 1 to 4.
    GridFixture f({{1, "a", 1, d0, 0}, {2, "b", 1, d0, 1}, {3, "c", 1, d0, -1}, {4, "d", 1, d0, 5}});
    TSelectionProperties& marking = f.grid.SelectionProperties();
    marking.SloupecOznacujiciVyber = QStringLiteral("VYBRANO");
    // use turns marking on or off; selected says the row is drawn as the selected one.
    struct Case { bool use; int recNo; bool selected; TColor brush; TColor font; };
    // With marking off, record 2 takes the alternate colour and record 1 keeps clWindow.
    f.grid.SetAlternateRowColor(0x00EEEEEE);
    // With marking on, any non-zero VYBRANO paints gSelectionColor. A marked selected row keeps
    // clHighlight but writes in gSelectionColor, and an unmarked selected row gets the usual
    // highlight text.
    const std::vector<Case> cases = {
        {false, 2, false, 0x00EEEEEE, clWindowText},  // marking off: the alternate colour
        {false, 1, false, clWindow, clWindowText},
        {true, 2, false, gSelectionColor, clWindowText},
        {true, 2, true, clHighlight, gSelectionColor},
        {true, 1, false, clWindow, clWindowText},     // 0 is not marked
        {true, 3, false, clWindow, clWindowText},     // null is not marked
        {true, 4, false, gSelectionColor, clWindowText},
        {true, 3, true, clHighlight, clHighlightText},
    };
    for (const Case& c : cases) {
        marking.Pouzij = c.use;
        // Asks for column 1 of the given record; the current record is not moved for this.
        const TADBGrid::TCellLook look = f.grid.CellLook(c.recNo, 1, c.selected);
        EXPECT_EQ(look.Brush, c.brush) << c.use << " " << c.recNo << " " << c.selected;
        EXPECT_EQ(look.Font, c.font) << c.use << " " << c.recNo << " " << c.selected;
    }
    // the current record's marking, as the column's field sees it
    marking.Pouzij = true;
    // Without a record number, IsSelected reads the dataset's current record.
    f.table.SetRecNo(2);
    EXPECT_TRUE(marking.IsSelected(f.grid.ColumnField(0)));
    f.table.SetRecNo(1);
    EXPECT_FALSE(marking.IsSelected(f.grid.ColumnField(0)));
    // A column name the table lacks means no record is marked.
    marking.SloupecOznacujiciVyber = QStringLiteral("NENI");
    EXPECT_FALSE(marking.IsSelected(f.grid.ColumnField(0), 2));
    // gSelectionEnabled is global, so it is switched back on so it cannot leak into other tests.
    gSelectionEnabled = false;
    marking.SloupecOznacujiciVyber = QStringLiteral("VYBRANO");
    EXPECT_FALSE(marking.IsSelected(f.grid.ColumnField(0), 2));
    gSelectionEnabled = true;
}

TEST(DataGrid, ColumnsStretchToTheGridAndTitleClicksChooseTheFindColumn)
{
    GridFixture f({{1, "a", 1, d0, 0}});
    f.grid.show();
    f.grid.StretchColumns();
    int sum = 0;
    for (const TGridColumn& c : f.grid.Columns())
        sum += c.Width;
    // After stretching, the widths add up to the client width less 6.
    EXPECT_EQ(sum, f.grid.ClientWidth() - 5 - 1);
    EXPECT_EQ(f.grid.horizontalHeader()->sectionSize(0), f.grid.Columns()[0].Width);
    // The table holds one record, and one is buffered.
    EXPECT_EQ(f.grid.BufferedRecordCount(), 1);

    // the layout lock holds stretching back
    f.grid.SetColumnWidth(0, 10);
    // Between BeginLayout and EndLayout, stretching leaves the 10-pixel width alone; after
    // EndLayout it widens column 0 again.
    f.grid.BeginLayout();
    f.grid.StretchColumns();
    EXPECT_EQ(f.grid.Columns()[0].Width, 10);
    f.grid.EndLayout();
    f.grid.StretchColumns();
    EXPECT_GT(f.grid.Columns()[0].Width, 22);

    // cells from points: the title row is row 0, a boundary is a sizing position
    const QPoint titleOrigin = f.grid.horizontalHeader()->geometry().topLeft();
    const int boundary = f.grid.horizontalHeader()->sectionViewportPosition(1);
    const QPoint onTitle = titleOrigin + QPoint(boundary + 10, 3);
    EXPECT_EQ(f.grid.MouseCoord(onTitle).Y, 0);
    EXPECT_EQ(f.grid.MouseCoord(onTitle).X, 1);
    EXPECT_FALSE(f.grid.IsSizingPosition(onTitle));
    EXPECT_TRUE(f.grid.IsSizingPosition(titleOrigin + QPoint(boundary - 1, 3)));
    // visualRect is in viewport coordinates, so it is mapped to the grid. Data rows start at Y 1
    // because the title row is Y 0.
    const QPoint firstRow = f.grid.viewport()->mapTo(&f.grid, f.grid.visualRect(f.grid.model()->index(0, 2)).center());
    EXPECT_EQ(f.grid.MouseCoord(firstRow).Y, 1);
    EXPECT_EQ(f.grid.MouseCoord(firstRow).X, 2);
    EXPECT_FALSE(f.grid.IsSizingPosition(firstRow));

    // without a database dataset a title click only chooses where to find
    f.grid.ColumnsSort = false;
    const QRect title = f.grid.horizontalHeader()->geometry();
    const int x = f.grid.horizontalHeader()->sectionViewportPosition(1) + 10;
    // The click is in header-viewport coordinates, halfway down the title.
    QTest::mouseClick(f.grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, title.height() / 2));
    EXPECT_EQ(f.grid.FindField(), QStringLiteral("NAZEV"));
    EXPECT_EQ(f.grid.Columns()[1].TitleFontColor, clBlue);
    EXPECT_EQ(f.grid.Columns()[0].TitleFontColor, clWindowText);
    EXPECT_TRUE(f.grid.TitleClicked());
}

// A drag on a title boundary with the mouse, as the user does it: the header resizes the
// column and the grid balances its right neighbour.
TEST(DataGrid, DraggingATitleBoundaryBalancesTheNeighbour)
{
    struct Drag { int column; int distance; };
    // Column 1 is widened and then narrowed, and column 3 is widened; each drag gets a fresh grid
    // so the widths start equal.
    for (const Drag d : {Drag{1, 30}, Drag{1, -20}, Drag{3, 40}}) {
        GridFixture f({{1, "a", 1, d0, 0}});
        f.grid.show();
        f.grid.StretchColumns();
        QVector<int> before;
        for (const TGridColumn& c : f.grid.Columns())
            before << c.Width;
        QWidget* header = f.grid.horizontalHeader()->viewport();
        const int y = header->height() / 2;
        // The last pixel of the column, where the header starts a resize.
        const int edge = f.grid.horizontalHeader()->sectionViewportPosition(d.column) + before[d.column] - 1;
        // Moves report no changing button but list the held buttons; the release lists none, as a
        // real mouse does.
        const auto send = [header](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(x, y), header->mapToGlobal(QPointF(x, y)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(header, &e);
        };
        // Press, move halfway, move the full distance, release: a drag in two steps.
        send(QEvent::MouseButtonPress, edge, y, Qt::LeftButton);
        send(QEvent::MouseMove, edge + d.distance / 2, y, Qt::LeftButton);
        send(QEvent::MouseMove, edge + d.distance, y, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, edge + d.distance, y, Qt::NoButton);

        QVector<int> after;
        for (const TGridColumn& c : f.grid.Columns())
            after << c.Width;
        // Only a drag on the last column expects the widths unchanged.
        if (d.column == int(before.size()) - 1) {
            EXPECT_EQ(after, before) << "the last column cannot be dragged";
        } else {
            // The neighbour gives up exactly what the dragged column gains: dragging column 1 by
            // 30 makes column 2 30 narrower, so the total stays; column 0 is untouched.
            EXPECT_EQ(after[d.column], before[d.column] + d.distance) << d.distance;
            EXPECT_EQ(after[d.column + 1], before[d.column + 1] - d.distance) << d.distance;
            EXPECT_EQ(after[0], before[0]);
        }
        EXPECT_TRUE(f.grid.ColumnWidthChangedByUser);
        // The header section is set to the balanced width, not left at the raw drag.
        EXPECT_EQ(f.grid.horizontalHeader()->sectionSize(d.column), after[d.column]) << "the header follows the rule";
    }
}

TEST(DataGrid, ClicksOnTheCurrentRowAndTheWheelWithoutFocus)
{
    std::vector<std::tuple<int, const char*, double, QDate, int>> rows;
    // Forty rows, so the view can scroll.
    for (int n = 1; n <= 40; ++n)
        rows.emplace_back(n, "x", 1, d0, 0);
    GridFixture f(rows);
    f.grid.show();
    QWidget* view = f.grid.viewport();
    const auto rowPoint = [&f](int row) { return f.grid.visualRect(f.grid.model()->index(row, 0)).center(); };
    int hints = 0;
    f.grid.SetOnHintFormShow([&](QObject* pSender) {
        EXPECT_EQ(pSender, &f.grid);
        ++hints;
    });
    struct Click { int row; Qt::MouseButton button; bool onSelection; };
    // Row indexes are view rows, so row 1 is record 2. A right click never counts as a click on
    // the selection, and the left click after it on the same row does.
    const std::vector<Click> clicks = {
        {1, Qt::LeftButton, false},  // the first click: nothing remembered yet
        {1, Qt::LeftButton, true},
        {2, Qt::LeftButton, false},
        {2, Qt::RightButton, false},
        {2, Qt::LeftButton, true},
    };
    for (const Click& c : clicks) {
        const int hintsBefore = hints;
        QTest::mouseClick(view, c.button, {}, rowPoint(c.row));
        EXPECT_EQ(f.grid.ClickOnSelection(), c.onSelection) << c.row << " " << c.button;
        EXPECT_EQ(hints - hintsBefore, c.onSelection ? 1 : 0) << "the hint form shows on a click on the current row";
        // PrevRecNo holds the record under the click, one more than the view row; the right click
        // still moves it.
        EXPECT_EQ(f.grid.PrevRecNo(), c.row + 1) << "the current record after the click";
        EXPECT_FALSE(f.grid.TitleClicked());
    }
    EXPECT_EQ(f.table.RecNo(), 3);

    const int top = f.grid.verticalScrollBar()->value();
    // One notch down (angle delta -120) sent to the viewport.
    QWheelEvent wheel(QPointF(10, 10), f.grid.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The check needs the grid unfocused, so the test stops if a click gave it focus.
    ASSERT_FALSE(f.grid.hasFocus());
    QApplication::sendEvent(view, &wheel);
    // Without focus the wheel does not scroll.
    EXPECT_EQ(f.grid.verticalScrollBar()->value(), top);
}

TEST(DataGrid, VerticalScrollBarShowsForMoreThanOneRecordOnScreen)
{
    // Zero, one, two and forty records. The bar is forced on only with more than one record, and a
    // closed dataset switches it off after the resize.
    for (const int records : {0, 1, 2, 40}) {
        std::vector<std::tuple<int, const char*, double, QDate, int>> rows;
        for (int n = 1; n <= records; ++n)
            rows.emplace_back(n, "x", 1, d0, 0);
        GridFixture f(rows);
        f.grid.show();
        EXPECT_EQ(f.grid.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, records > 1) << records << " records";
        f.table.Close();
        f.grid.resize(480, 300);
        EXPECT_EQ(f.grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "a closed dataset, " << records;
    }
}

TEST(DataGrid, TooltipsFocusColoursAndAutosize)
{
    GridFixture f({{1, "a", 1, d0, 0}, {2, "druhý", 1, d0, 0}});
    f.grid.show();
    f.grid.CustomHintColumnsAdd(QStringLiteral("NAZEV"));
    // The callback gets the grid and the field name and writes the hint by reference.
    f.grid.SetOnCustomHint([](TAVulDbGrid* grid, const QString& field, QString& hint) {
        hint = field + QStringLiteral(": ") + grid->DataSet()->FieldByName(field)->AsString();
    });
    const auto cellPoint = [&f](int row, int column) {
        return f.grid.viewport()->mapTo(&f.grid, f.grid.visualRect(f.grid.model()->index(row, column)).center());
    };
    // Hovering row 1 reads record 2 for the hint, then the current record returns to 1.
    f.grid.UpdateCustomHint(cellPoint(1, 1));
    EXPECT_EQ(f.grid.CurrentHint(), QStringLiteral("NAZEV: druhý"));
    EXPECT_EQ(f.table.RecNo(), 1) << "the record goes back";
    // Column 0 (N) was not added to the hint columns, so no hint is shown.
    f.grid.UpdateCustomHint(cellPoint(1, 0));
    EXPECT_EQ(f.grid.CurrentHint(), QString()) << "a column without tooltips";

    const auto base = [&f] { return f.grid.palette().color(QPalette::Base); };
    // These are the defaults of ColorInactive and ColorActive checked in the first test.
    f.grid.SetColorFocus(true);
    EXPECT_EQ(base(), ColorToQColor(clBtnFace, QApplication::palette()));
    f.grid.SetColorFocus(false);
    EXPECT_EQ(base(), ColorToQColor(clWindow, QApplication::palette()));

    // the autosize shortcut gives each column its widest text seen, at least its title's
    // (nothing is painted offscreen)
    f.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(f.grid.ColumnWidthChangedByUser) << "not allowed by default";
    f.grid.AllowAutosizeShortcut = true;
    // Column resizing is switched off first to show the autosize leaves it off.
    f.grid.SetColumnsResize(false);
    f.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(f.grid.ColumnWidthChangedByUser);
    const QFontMetrics titles = f.grid.horizontalHeader()->fontMetrics();
    // Each width equals the header font's advance of its title: "N" for column 0, "NAZEV" for
    // column 1.
    EXPECT_EQ(f.grid.Columns()[0].Width, titles.horizontalAdvance(QStringLiteral("N")));
    EXPECT_EQ(f.grid.Columns()[1].Width, titles.horizontalAdvance(QStringLiteral("NAZEV")));
    EXPECT_FALSE(f.grid.ColumnsResize());
}

TEST(DataGrid, ColumnManagerRebuildsTheColumns)
{
    GridFixture f({{1, "a", 1, d0, 0}});
    // Column 1 gets its own caption, column 2 is hidden with width 40, and column 4 (VYBRANO) is
    // removed before the manager reads the grid.
    f.grid.Columns()[1].Caption = QStringLiteral("Název");
    f.grid.Columns()[2].Visible = false;
    f.grid.Columns()[2].Width = 40;
    f.grid.Columns().removeAt(4);
    f.grid.ColumnsChanged();
    TfrmColumnManager manager(&f.grid, &f.grid);
    // ListAll lists all five fields, and ListVis the three visible columns N, NAZEV and DATUM. A
    // caption that differs from the field shows as "caption (field)".
    ASSERT_EQ(manager.ListAll()->count(), 5);
    ASSERT_EQ(manager.ListVis()->count(), 3);
    EXPECT_EQ(manager.ListVis()->item(1)->text(), QStringLiteral("Název (NAZEV)"));

    manager.ListVis()->setCurrentRow(0);
    manager.btnUpClick();
    EXPECT_EQ(manager.ListVis()->currentRow(), 0) << "Up on the first entry does nothing";
    manager.ListVis()->setCurrentRow(2);
    manager.btnDownClick();
    EXPECT_EQ(manager.ListVis()->currentRow(), 2) << "Down on the last entry does nothing";
    // Up from row 2 gives N, DATUM, NAZEV.
    manager.btnUpClick();
    EXPECT_EQ(manager.ListVis()->item(1)->text(), QStringLiteral("DATUM"));
    manager.ListVis()->setCurrentRow(0);
    manager.btnRemClick();  // N goes
    // Removing N leaves DATUM, NAZEV and no current row.
    EXPECT_EQ(manager.ListVis()->currentRow(), -1);
    manager.ListAll()->setCurrentRow(2);  // CENA, hidden in the grid
    manager.btnAddClick();
    manager.ListAll()->setCurrentRow(4);  // VYBRANO twice
    manager.btnAddClick();
    manager.btnAddClick();
    manager.ListAll()->setCurrentRow(1);
    manager.btnAddClick();                // NAZEV twice: the copy serves both
    // The visible list is now DATUM, NAZEV, CENA, VYBRANO, VYBRANO, NAZEV. The hidden CENA column
    // stays after them, marked "-" below.
    manager.accept();

    QStringList shown;
    for (const TGridColumn& c : f.grid.Columns())
        shown << c.FieldName + (c.Visible ? QString() : QStringLiteral("-"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("DATUM"), QStringLiteral("NAZEV"), QStringLiteral("CENA"),
                                  QStringLiteral("VYBRANO"), QStringLiteral("VYBRANO"), QStringLiteral("NAZEV"),
                                  QStringLiteral("CENA-")}));
    EXPECT_EQ(f.grid.Columns()[1].Caption, QStringLiteral("Název"));
    EXPECT_EQ(f.grid.Columns()[5].Caption, QStringLiteral("Název"));
    // The CENA added from the list is built from the field, while the hidden one keeps its width
    // of 40 and the NAZEV copies share the caption.
    EXPECT_EQ(f.grid.Columns()[2].Alignment, taRightJustify) << "built from the field";
    EXPECT_EQ(f.grid.Columns()[6].Width, 40) << "the hidden copy keeps its settings";

    // the default layout: the columns stay, the grid is told to drop the stored one
    TfrmColumnManager second(&f.grid, &f.grid);
    // The recorder answers the next question with Yes.
    f.messages.answers = {MessageBoxResults::IDYES};
    second.btnDefaultClick();
    EXPECT_TRUE(second.Default());
    // After a Yes the dialog ends as rejected with Default set and leaves the grid's seven columns
    // as they were. The question is Yes/No with the second button as default.
    EXPECT_EQ(second.result(), int(QDialog::Rejected));
    EXPECT_EQ(f.grid.Columns().size(), 7);
    EXPECT_EQ(f.messages.calls.back().caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(f.messages.calls.back().flags, MessageBoxFlags::MB_YESNO | MessageBoxFlags::MB_ICONQUESTION | MessageBoxFlags::MB_DEFBUTTON2);
}

TEST(DataGrid, DeveloperShortcutsAndTheDebugWindow)
{
    GridFixture f({{1, "a'b", 1, d0, -1}});
    // Ctrl+Shift+Alt+F text: one "field: value" line per field, each preceded by CR LF; a date is
    // dd.MM.yyyy and null is "<null>".
    EXPECT_EQ(f.grid.DebugText(Qt::Key_F),
              QStringLiteral("\r\nN: 1\r\nNAZEV: a'b\r\nCENA: 1\r\nDATUM: 01.01.2023\r\nVYBRANO: <null>"));
    EXPECT_EQ(f.grid.DebugText(Qt::Key_Q), QString()) << "no query behind an in-memory table";
    // The O text puts three tabs after each field name.
    EXPECT_TRUE(f.grid.DebugText(Qt::Key_O).startsWith(QStringLiteral("\r\nN: \t\t\t\r\nNAZEV: \t\t\t")));
    f.grid.AllowShortCutF = false;
    EXPECT_EQ(f.grid.DebugText(Qt::Key_F), QString());

    QString shownText;
    // The runner assumes the only dialog opened here is the debug window.
    const TGridDialogRunner previous = SetGridDialogRunner([&shownText](QDialog& dialog) {
        auto& window = static_cast<TfrmDebugWnd&>(dialog);
        shownText = window.Memo()->toPlainText();
        window.Memo()->setPlainText(QStringLiteral("a'b\nc"));
        // Ctrl+Shift+C copies the memo as quoted lines joined by + #13#10 +, with each apostrophe
        // doubled.
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("' a''b ' + #13#10 + \r\n' c '\r\n"));
        EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Bremlix s.r.o. DEBUG WINDOW  - ")));
        // Ctrl+Shift+V keeps what lies between the outer quotes, turning '' back into one
        // apostrophe, and takes a line without quotes as it is.
        QApplication::clipboard()->setText(QStringLiteral("x := 'it''s' + y;\nplain"));
        QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(window.Memo()->toPlainText(), QStringLiteral("it's\nplain"));
        QTest::keyClick(window.Memo(), Qt::Key_C, Qt::ControlModifier);  // the whole text, nothing selected
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("it's\nplain"));
        return int(QDialog::Rejected);
    });
    // There is no ID field, so shownText stays empty.
    f.Key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(shownText, QString()) << "no ID field: nothing shown";
    f.Key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(shownText.contains(QStringLiteral("NAZEV: \t\t\t")));
    // The dialog runner is global, so the previous one is put back.
    SetGridDialogRunner(previous);
}

} // namespace
