/*
 * Checks TFIBDataSet against a throwaway Firebird database built from kSchema. The first test sets
 * the select, refresh, insert, update and delete texts, opens the dataset, and posts, edits and
 * deletes through them, using the helper Count on a separate query to see what reached the table.
 * The second test shows how Conditions are merged into the select text by ApplyConditions and
 * removed by CancelConditions, then runs the merged text on the server.
 */
#include "platform/firebird/FIBDataSet.h"
#include "tests/support/firebird/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// DS has a two-column primary key, a computed column C = A * 2, and a trigger that sets ZMENENO on
// every insert and update. Values written by the server can therefore be checked after a post.
const char* const kSchema = R"(
create table DS (A integer not null, B varchar(10) not null, NAZEV varchar(40), C computed by (A * 2),
  ZMENENO varchar(10), constraint PK_DS primary key (A, B));
set term ^ ;
create trigger DS_BIU for DS before insert or update as begin new.ZMENENO = 'trigger'; end^
set term ; ^
insert into DS (A, B, NAZEV) values (1, 'x', 'první');
insert into DS (A, B, NAZEV) values (2, 'y', 'druhý');
)";

QStringList Lines(const char* text)
{
    // Splits only on '\n'. ReadySelectText later joins the lines with "\r\n".
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// Counts DS rows with a raw where clause through its own query, independent of the rows the
// dataset holds in memory.
int64_t Count(TestDatabase& db, const QString& where)
{
    TFIBQuery q;
    q.SetDatabase(db.Database());
    q.SetSQL(QStringLiteral("select count(*) from DS where ") + where);
    q.ExecQuery();
    return q.Fields(0).AsInt64();
}

TEST(FIBDataSet, PostsThroughItsTextsAndReadsTheRowBack)
{
    TestDatabase db{QString::fromUtf8(kSchema)};
    TFIBDataSet ds;
    ds.SetDatabase(db.Database());
    ds.SelectSQL() = Lines("SELECT DS.A, DS.B, DS.NAZEV, DS.C, DS.ZMENENO\nFROM DS\nWHERE DS.A >= :ODA\nORDER BY A");
    ds.RefreshSQL() = Lines("SELECT DS.A, DS.B, DS.NAZEV, DS.C, DS.ZMENENO\nFROM DS\nWHERE (A=:A) AND (B=:B)");
    ds.InsertSQL() = Lines("INSERT INTO DS\n(A, B, NAZEV, ZMENENO)\nVALUES\n(:A, :B, :NAZEV, :ZMENENO)");
    ds.UpdateSQL() = Lines("UPDATE DS\nSET A=:A, B=:B, NAZEV=:NAZEV, ZMENENO=:ZMENENO\nWHERE (A=:OLD_A) AND (B=:OLD_B)");
    ds.DeleteSQL() = Lines("DELETE FROM DS\nWHERE (A=:OLD_A) AND (B=:OLD_B)");
    // With ODA at 0, both rows are selected.
    ds.ParamByName(QStringLiteral("ODA")).SetAsInteger(0);
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.ServerRecordCount(), 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("první"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("B"))->Size(), 10);
    // Field 3 is the computed column C. It is reported as belonging to DS with kind BigInt, while
    // A has kind Integer.
    EXPECT_EQ(ds.FieldOrigin(3).Relation, QStringLiteral("DS"));
    EXPECT_EQ(ds.FieldOrigin(3).Kind, TFIBFieldKind::BigInt);
    EXPECT_EQ(ds.FieldOrigin(0).Kind, TFIBFieldKind::Integer);

    ds.Append();
    ds.FieldByName(QStringLiteral("A"))->SetAsInteger(3);
    ds.FieldByName(QStringLiteral("B"))->SetAsString(QStringLiteral("O'Neil"));
    ds.FieldByName(QStringLiteral("NAZEV"))->SetAsString(QStringLiteral("třetí"));
    // Post runs InsertSQL and then the refresh. B contains a quote, and Count confirms it was
    // stored as written.
    ds.Post();
    // the refresh brought the computed column and the trigger's value
    EXPECT_EQ(ds.FieldByName(QStringLiteral("C"))->AsInteger(), 6);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ZMENENO"))->AsString(), QStringLiteral("trigger"));
    EXPECT_EQ(Count(db, QStringLiteral("B = 'O''Neil' and NAZEV = 'třetí'")), 1);

    // a changed key is found by its old value
    ASSERT_TRUE(ds.Locate(QStringLiteral("A;B"), QVariantList{1, QStringLiteral("x")}));
    ds.Edit();
    ds.FieldByName(QStringLiteral("B"))->SetAsString(QStringLiteral("z"));
    ds.Post();
    EXPECT_EQ(Count(db, QStringLiteral("A = 1 and B = 'z'")), 1);
    EXPECT_EQ(Count(db, QStringLiteral("A = 1 and B = 'x'")), 0);

    ASSERT_TRUE(ds.Locate(QStringLiteral("NAZEV"), QStringLiteral("druhý")));
    ds.Delete();
    EXPECT_EQ(Count(db, QStringLiteral("A = 2")), 0);
    // Deleting druhý leaves the edited row 1 and the new row 3.
    EXPECT_EQ(ds.RecordCount(), 2);

    // a refused row stays out of the table as well
    ds.Append();
    ds.FieldByName(QStringLiteral("A"))->SetAsInteger(3);
    ds.FieldByName(QStringLiteral("B"))->SetAsString(QStringLiteral("O'Neil"));
    try {
        // The key (3, O'Neil) already exists, so the insert breaks PK_DS, and EFIBError names that
        // constraint.
        ds.Post();
        FAIL() << "posted a duplicate key";
    } catch (const EFIBError& e) {
        EXPECT_EQ(e.ConstraintName(), QStringLiteral("PK_DS"));
    }
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 2);
    // After Cancel the count is still 2, both locally and after a full reload from the server.
    ds.FullRefresh();
    EXPECT_EQ(ds.RecordCount(), 2);
}

} // namespace

TEST(FIBDataSet, ConditionsAreJoinedToTheSelectWhileApplied)
{
    TFIBDataSet ds;
    ds.SelectSQL() = Lines("SELECT A, B FROM DS\nWHERE A > 0 OR B = 'x'\nORDER BY A");
    ds.Conditions() = QStringList{QStringLiteral("B <> 'ORDER BY'"), QStringLiteral("A < (SELECT MAX(A) FROM DS)")};
    // Before ApplyConditions, the ready text is the select as written, with its lines joined by
    // CRLF.
    EXPECT_EQ(ds.ReadySelectText(), QStringLiteral("SELECT A, B FROM DS\r\nWHERE A > 0 OR B = 'x'\r\nORDER BY A"));
    ds.ApplyConditions();
    // Applying puts the existing WHERE condition in parentheses and adds each condition in its own
    // parentheses with AND, before ORDER BY. The words ORDER BY inside a string literal are not
    // taken for the clause.
    EXPECT_EQ(ds.ReadySelectText(), QStringLiteral("SELECT A, B FROM DS\r\nWHERE (A > 0 OR B = 'x') AND (B <> 'ORDER BY') "
                                                   "AND (A < (SELECT MAX(A) FROM DS))\r\nORDER BY A"));
    ds.SelectSQL() = Lines("SELECT A FROM DS");
    // A select without WHERE gets one appended after a space. Replacing the select while
    // conditions are applied still merges them into the new text.
    EXPECT_EQ(ds.ReadySelectText(), QStringLiteral("SELECT A FROM DS WHERE (B <> 'ORDER BY') AND (A < (SELECT MAX(A) FROM DS))"));
    ds.CancelConditions();
    EXPECT_EQ(ds.ReadySelectText(), QStringLiteral("SELECT A FROM DS"));

    // the server runs the text as sent and counts it
    TestDatabase db{QString::fromUtf8(kSchema)};
    ds.SetDatabase(db.Database());
    ds.SelectSQL() = Lines("SELECT DS.A, DS.NAZEV FROM DS\nORDER BY A");
    ds.Conditions() = QStringList{QStringLiteral("DS.A > 1")};
    ds.ApplyConditions();
    // Only row 2 passes DS.A > 1, and ServerRecordCount counts the merged text as well.
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.ServerRecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("druhý"));
}
