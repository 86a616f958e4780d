/*
 * Exercises the cursor of TClientDataSet: moving over rows, finding fields by name, and the
 * insert, edit, post, cancel and delete cycle, with bookmarks, required fields and reading rows by
 * number. Each test builds its own table, most through Numbers, so no state passes between tests.
 * The expectations fix the cursor rules: RecNo starts at 1, is 0 on an empty table and -1 on an
 * unposted inserted row, and Eof and Bof are both true when no rows are visible.
 */
#include "TestTable.h"

#include <gtest/gtest.h>

namespace
{
// Makes the table N, T and adds pCount rows numbered from 1, so 3 gives (1, r1), (2, r2), (3, r3);
// a pCount of 0 leaves the table open but empty.
void Numbers(TClientDataSet& t, int pCount)
{
    MakeTable(t, {{"N", ftInteger, 0}, {"T", ftString, 10}});
    for (int i = 1; i <= pCount; ++i)
        AddRow(t, {i, QStringLiteral("r%1").arg(i)});
}
} // namespace

TEST(Cursor, WalksForwardAndBackWithEofAndBof)
{
    TClientDataSet t;
    Numbers(t, 3);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(Column(t, "N"), L({"1", "2", "3"}));
    EXPECT_TRUE(t.Eof());
    // Eof is set yet RecNo is still 3, so stepping past the last row sets Eof without leaving that
    // row.
    EXPECT_EQ(t.RecNo(), 3) << "Next at the last row stays on it";
    t.Last();
    EXPECT_TRUE(t.Eof());
    QStringList back;
    // Prior on the first row sets Bof, so the loop reads 3, 2, 1 and stops; the lowercase name
    // also relies on lookup ignoring case.
    for (t.Last(); !t.Bof(); t.Prior())
        back << t.FieldByName(QStringLiteral("n"))->AsString();
    EXPECT_EQ(back, L({"3", "2", "1"}));
    t.SetRecNo(2);
    EXPECT_EQ(t.FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("r2"));
    // MoveBy returns the distance actually moved: from row 2 a request of 5 stops at row 3, so the
    // result is 1.
    EXPECT_EQ(t.MoveBy(5), 1);
    EXPECT_EQ(t.RecNo(), 3);
}

TEST(Cursor, EmptyTableIsBothEofAndBof)
{
    TClientDataSet t;
    Numbers(t, 0);
    t.First();
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("N"))->IsNull());
    // On an empty table Delete raises instead of doing nothing.
    EXPECT_THROW(t.Delete(), EDatabaseError);
}

TEST(Cursor, TableWithoutFieldsOpensEmpty)
{
    TClientDataSet t;
    t.CreateDataSet();
    EXPECT_TRUE(t.Active());
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.FieldCount(), 0);
    EXPECT_EQ(t.FindField(QStringLiteral("X")), nullptr);
}

TEST(Cursor, FieldByNameIgnoresCaseAndNamesAMissingField)
{
    TClientDataSet t;
    t.setObjectName(QStringLiteral("tabOdpady"));
    Numbers(t, 1);
    // Both lookups must return the same TField object, so names match without regard to case.
    EXPECT_EQ(t.FieldByName(QStringLiteral("t")), t.FindField(QStringLiteral("T")));
    try {
        t.FieldByName(QStringLiteral("KOD"));
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Pole 'KOD' nebylo v tabulce 'tabOdpady' nalezeno."));
    }
}

TEST(Cursor, InsertPutsTheRowBeforeTheCurrentOne)
{
    TClientDataSet t;
    Numbers(t, 3);
    t.SetRecNo(2);
    t.Insert();
    // An unposted inserted row has RecNo -1; after Post it takes position 2, where the current row
    // was, pushing the old row 2 down.
    EXPECT_EQ(t.RecNo(), -1);
    t.FieldByName(QStringLiteral("N"))->SetAsInteger(9);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("N"))->AsInteger(), 9);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(Column(t, "N"), L({"1", "9", "2", "3"}));
}

TEST(Cursor, EditPostCancelAndDelete)
{
    TClientDataSet t;
    Numbers(t, 3);
    t.SetRecNo(2);
    t.Edit();
    EXPECT_EQ(t.State(), dsEdit);
    t.FieldByName(QStringLiteral("T"))->SetAsString(QStringLiteral("změna"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("změna"));
    t.Cancel();
    EXPECT_EQ(t.FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("r2"));
    t.Edit();
    t.FieldByName(QStringLiteral("T"))->SetAsString(QStringLiteral("změna"));
    t.Post();
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(Column(t, "T"), L({"r1", "změna", "r3"}));

    t.SetRecNo(2);
    t.Delete();
    // Deleting row 2 of three leaves the cursor on the row that followed, now at position 2 with N
    // = 3.
    EXPECT_EQ(t.RecNo(), 2) << "the cursor moves to the row after the deleted one";
    EXPECT_EQ(t.FieldByName(QStringLiteral("N"))->AsInteger(), 3);
    t.Delete();
    EXPECT_EQ(t.RecNo(), 1) << "deleting the last row moves to the new last";
    EXPECT_EQ(Column(t, "N"), L({"1"}));
}

TEST(Cursor, MovingPostsAChangedNewRowAndDropsAnUntouchedOne)
{
    TClientDataSet t;
    Numbers(t, 1);
    t.Append();
    t.First();
    // Moving off an appended row that had no field set discards it instead of posting an empty
    // row.
    EXPECT_EQ(t.RecordCount(), 1) << "an untouched new row is dropped";
    t.Append();
    t.FieldByName(QStringLiteral("N"))->SetAsInteger(2);
    t.Append();  // posts the first and starts another
    t.FieldByName(QStringLiteral("N"))->SetAsInteger(3);
    t.First();
    EXPECT_EQ(Column(t, "N"), L({"1", "2", "3"}));
    t.Cancel();
    t.Append();
    t.Cancel();
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.RecNo(), 3) << "cancelling a new row returns to the row it started from";
}

TEST(Cursor, EditOnAnEmptyTableStartsANewRow)
{
    TClientDataSet t;
    Numbers(t, 0);
    // Edit with no row to edit switches to dsInsert instead of raising.
    t.Edit();
    EXPECT_EQ(t.State(), dsInsert);
}

TEST(Cursor, ClosedTableRefusesWorkAndCloseDropsTheRows)
{
    TClientDataSet t;
    Numbers(t, 2);
    t.Close();
    EXPECT_THROW(t.First(), EDatabaseError);
    EXPECT_THROW(t.Append(), EDatabaseError);
    // Close drops the rows too, so RecordCount is 0 even though First and Append raise; reopening
    // gives an empty table that keeps both fields.
    EXPECT_EQ(t.RecordCount(), 0);
    t.Open();
    EXPECT_TRUE(t.IsEmpty());
    AddRow(t, {5, QStringLiteral("x")});
    t.EmptyDataSet();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.FieldCount(), 2);
}

TEST(Cursor, BookmarksFollowTheRowAcrossChanges)
{
    TClientDataSet t;
    Numbers(t, 3);
    t.SetRecNo(3);
    // The bookmark follows the row, not its position: after the first row is deleted, N = 3 sits
    // at position 2 and GotoBookmark still finds it.
    const qint64 mark = t.Bookmark();
    t.First();
    t.Delete();
    t.GotoBookmark(mark);
    EXPECT_EQ(t.FieldByName(QStringLiteral("N"))->AsInteger(), 3);
    t.Delete();
    EXPECT_FALSE(t.BookmarkValid(mark));
    EXPECT_THROW(t.GotoBookmark(mark), EDatabaseError);
}

TEST(Cursor, RequiredFieldMustBeFilled)
{
    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("ID"), ftInteger, 0, true);
    t.CreateDataSet();
    t.Append();
    EXPECT_THROW(t.Post(), EDatabaseError);
    EXPECT_EQ(t.State(), dsInsert);
    t.FieldByName(QStringLiteral("ID"))->SetAsInteger(1);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST(Cursor, RowsAreReadByNumberWithoutMovingTheCursor)
{
    TClientDataSet t;
    MakeTable(t, {{"N", ftInteger, 0}, {"D", ftDate, 0}, {"F", ftFloat, 0}});
    AddRow(t, {1, QDate(2023, 3, 1), 2.5});
    AddRow(t, {2, QVariant(), QVariant()});
    t.SetRecNo(1);
    // Rows are counted from 1 and fields from 0; the expected texts use day.month.year and a
    // decimal comma.
    EXPECT_EQ(t.DisplayTextAt(1, 1), QStringLiteral("01.03.2023"));
    EXPECT_EQ(t.DisplayTextAt(1, 2), QStringLiteral("2,5"));
    EXPECT_EQ(t.ValueAt(2, 0), QVariant(2));
    EXPECT_TRUE(t.ValueAt(2, 1).isNull());
    EXPECT_TRUE(t.ValueAt(3, 0).isNull()) << "outside the rows";
    EXPECT_TRUE(t.ValueAt(1, 7).isNull()) << "no such field";
    EXPECT_EQ(t.RecNo(), 1);
    // the row being edited shows its buffer
    t.SetRecNo(2);
    t.Edit();
    t.Fields(0)->SetAsInteger(20);
    // The row being edited shows its unposted value 20, while other rows show what is stored.
    EXPECT_EQ(t.DisplayTextAt(2, 0), QStringLiteral("20"));
    EXPECT_EQ(t.DisplayTextAt(1, 0), QStringLiteral("1"));
}

// Edits posted while walking a table in the order rows were added keep every row in its
// place, also for a later append, an index made current and a filter.
TEST(Cursor, EditingEachRowOfAWalkKeepsPositions)
{
    TClientDataSet t;
    Numbers(t, 5);
    // byN is added but not made current, so the walk runs in the added order and changing N must
    // not reorder it.
    t.AddIndex(QStringLiteral("byN"), QStringLiteral("N"));
    int visited = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        ++visited;
        EXPECT_EQ(t.RecNo(), visited);
        t.Edit();
        // N becomes 10 minus N, turning 1 to 5 into 9 to 5, so positions must stay equal to
        // visited.
        t.FieldByName(QStringLiteral("N"))->SetAsInteger(10 - t.FieldByName(QStringLiteral("N"))->AsInteger());
        t.Post();
        EXPECT_EQ(t.RecNo(), visited);
    }
    EXPECT_EQ(visited, 5);
    AddRow(t, {0});
    EXPECT_EQ(t.RecNo(), 6);
    EXPECT_EQ(Column(t, "N"), L({"9", "8", "7", "6", "5", "0"}));
    t.SetIndexName(QStringLiteral("byN"));
    EXPECT_EQ(Column(t, "N"), L({"0", "5", "6", "7", "8", "9"}));
    t.SetIndexName(QString());
    // Only 9, 8 and 7 exceed 6, and they keep the added order because the index was cleared.
    t.SetFilter(QStringLiteral("N > 6"));
    t.SetFiltered(true);
    EXPECT_EQ(Column(t, "N"), L({"9", "8", "7"}));
}
