/*
 * Tests the DA_ routines against a Firebird database built from kCoreDbSchema. They cover SQL
 * texts generated from a table's metadata, a TFIBDataSet driven by those texts, single values and
 * lists read with bound parameters, finding a query and its transaction, and saving a blob to a
 * file. One database serves the whole suite, so rows and transaction state carry over from test to
 * test, and TearDown restarts the default transaction whenever a test left it ended. Warnings
 * shown to the user are caught through a RecordingMessageService scope so that tests can count
 * them.
 */
#include "core/db/DAdata.h"
#include "core/db/DAdbfile.h"
#include "platform/firebird/FIBDataSet.h"
#include "platform/ui/MessageService.h"
#include "tests/core/db/CoreDbSchema.h"
#include "tests/support/firebird/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class DAdataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TestDatabase(QString::fromUtf8(kCoreDbSchema)); }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override
    {
        // Tests that commit, or whose wrappers end the transaction they started, would otherwise
        // hand the next test an inactive default transaction.
        if (!db->Transaction()->Active())
            db->Transaction()->StartTransaction();
    }
    static TestDatabase* db;
};
TestDatabase* DAdataTest::db = nullptr;

TEST_F(DAdataTest, TextsOfATableWithATwoFieldKeyAndAComputedField)
{
    QString select, refresh, insert, update, remove;
    // The table is found whatever the case of its name, but the generated texts use the name
    // exactly as passed.
    for (const QString& name : {QStringLiteral("DVA"), QStringLiteral("dva")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(DA_SqlDataSetSql(db->Database(), name, select, refresh, insert, update, remove, true));
        const QString fields = QStringLiteral("%1.A, %1.B, %1.C, %1.D").arg(name);
        // The computed column C is selected but left out of INSERT and UPDATE. ORDER BY and the
        // refresh condition use the key fields A and B, and UPDATE and DELETE find the row by the
        // OLD_ key values, so a changed key still matches.
        EXPECT_EQ(select, QStringLiteral("SELECT %1\r\nFROM %2\r\nORDER BY A,B").arg(fields, name));
        EXPECT_EQ(refresh, QStringLiteral("SELECT %1\r\nFROM %2\r\nWHERE (A=:A) AND (B=:B)").arg(fields, name));
        EXPECT_EQ(insert, QStringLiteral("INSERT INTO %1\r\n(A, B, D)\r\nVALUES\r\n(:A, :B, :D)").arg(name));
        EXPECT_EQ(update, QStringLiteral("UPDATE %1\r\nSET A=:A, B=:B, D=:D\r\nWHERE (A=:OLD_A) AND (B=:OLD_B)").arg(name));
        EXPECT_EQ(remove, QStringLiteral("DELETE FROM %1\r\nWHERE (A=:OLD_A) AND (B=:OLD_B)").arg(name));
    }
    QString keys, condition;
    EXPECT_TRUE(DA_SqlPrimaryKey(db->Database(), QStringLiteral("dva"), keys, condition));
    EXPECT_EQ(keys, QStringLiteral("A,B"));
    EXPECT_EQ(condition, QStringLiteral("(A=:A) AND (B=:B)"));

    // With no primary key only a SELECT without ORDER BY is made. Refresh, update and delete stay
    // empty, and DA_SqlPrimaryKey returns false.
    ASSERT_TRUE(DA_SqlDataSetSql(db->Database(), QStringLiteral("BEZKLICE"), select, refresh, insert, update, remove, true));
    EXPECT_EQ(select, QStringLiteral("SELECT BEZKLICE.X, BEZKLICE.Y\r\nFROM BEZKLICE"));
    EXPECT_TRUE(refresh.isEmpty() && update.isEmpty() && remove.isEmpty());
    EXPECT_FALSE(DA_SqlPrimaryKey(db->Database(), QStringLiteral("BEZKLICE"), keys, condition));

    // an unknown or crafted name gives no texts at all
    select = QStringLiteral("unchanged");
    // The whole text is taken as one table name, which does not exist, so the call returns false
    // and leaves the output strings untouched.
    EXPECT_FALSE(DA_SqlDataSetSql(db->Database(), QStringLiteral("DVA' or '1'='1"), select, refresh, insert, update, remove, false));
    EXPECT_EQ(select, QStringLiteral("unchanged"));
}

// After Post the refresh text reads C back from the server: 4 * 10 = 40. Changing A from 4 to 5
// reaches the row only because UPDATE matches on OLD_A, and Delete leaves the table empty again.
TEST_F(DAdataTest, GeneratedTextsDriveADataSet)
{
    QString select, refresh, insert, update, remove;
    ASSERT_TRUE(DA_SqlDataSetSql(db->Database(), QStringLiteral("DVA"), select, refresh, insert, update, remove, true));
    TFIBDataSet ds;
    ds.SetDatabase(db->Database());
    ds.SelectSQL() = QStringList{select};
    ds.RefreshSQL() = QStringList{refresh};
    ds.InsertSQL() = QStringList{insert};
    ds.UpdateSQL() = QStringList{update};
    ds.DeleteSQL() = QStringList{remove};
    ds.Open();
    ds.Append();
    ds.FieldByName(QStringLiteral("A"))->SetAsInteger(4);
    ds.FieldByName(QStringLiteral("B"))->SetAsString(QStringLiteral("b"));
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("C"))->AsInteger(), 40);
    ds.Edit();
    ds.FieldByName(QStringLiteral("A"))->SetAsInteger(5);
    ds.Post();
    // -1 is the value returned when no row comes back, as the ID_SUB = -1 case in the next test
    // shows.
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select count(*) from DVA where A = 5 and B = 'b'"), db->Database(), nullptr, -1), 1);
    ds.Delete();
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select count(*) from DVA"), db->Database(), nullptr, -1), 0);
}

TEST_F(DAdataTest, RoutinesWithBoundValues)
{
    TFIBDatabase* d = db->Database();
    // The name with an apostrophe goes in as the bound value of :N, so the text itself needs no
    // quoting.
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select NAZEV1 from SUBJEKT where NAZEV1 = :N"), d, QStringLiteral("?"), nullptr,
                              {{QStringLiteral("N"), QStringLiteral("Firma O'Neil")}}),
              QStringLiteral("Firma O'Neil"));
    // No row matches, so the given default "nic" comes back.
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select NAZEV1 from SUBJEKT where ID_SUB = -1"), d, QStringLiteral("nic")),
              QStringLiteral("nic"));
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select ICO from SUBJEKT where ID_SUB = :ID"), d, nullptr, -1,
                             {{QStringLiteral("ID"), 7}}),
              4321);
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select ICO from SUBJEKT where ID_SUB = -1"), d, nullptr, -1), -1);
    // A text column read as an integer throws EConvertError instead of returning the default.
    EXPECT_THROW(DA_SqlGetInt64(QStringLiteral("select NAZEV1 from SUBJEKT"), d, nullptr, -1), EConvertError);

    // an update that matches nothing: False, and the transaction the wrapper started ends
    db->Transaction()->Commit();
    // The commit above ended the default transaction, so DA_SqlExec starts one itself and ends it
    // again in both cases. It returns false when no row was updated and true when one was, even if
    // the value did not change.
    EXPECT_FALSE(DA_SqlExec(QStringLiteral("update STAT set NAZEV = :N where KOD_STAT = 'XX'"), d,
                            {{QStringLiteral("N"), QStringLiteral("x")}}));
    EXPECT_FALSE(db->Transaction()->Active());
    EXPECT_TRUE(DA_SqlExec(QStringLiteral("update STAT set NAZEV = NAZEV where KOD_STAT = :K"), d,
                           {{QStringLiteral("K"), QStringLiteral("AT")}}));
    EXPECT_FALSE(db->Transaction()->Active());

    QStringList list{QStringLiteral("old")};
    // With the last argument false the list is cleared first, so "old" is gone even though the
    // query gives no rows and the call returns false. With true, rows are appended, and ' CZ ' is
    // trimmed to "CZ".
    EXPECT_FALSE(DA_SqlGetList(QStringLiteral("select KOD_STAT from STAT where 1 = 0"), d, &list, false));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(DA_SqlGetList(QStringLiteral("select KOD_STAT from STAT order by KOD_STAT"), d, &list, true));
    EXPECT_TRUE(DA_SqlGetList(QStringLiteral("select ' CZ ' from RDB$DATABASE"), d, &list, true));
    EXPECT_EQ(list, (QStringList{"AT", "CZ", "CZ"}));
    // With no list to fill, the call returns false even though STAT has rows.
    EXPECT_FALSE(DA_SqlGetList(QStringLiteral("select 1 from STAT"), d, nullptr, false));

    QObject other;
    // A plain QObject as the target makes DA_SqlExec throw Exception.
    EXPECT_THROW(DA_SqlExec(QStringLiteral("select 1 from RDB$DATABASE"), &other), Exception);
}

// GetQuery hands back a TpFIBQuery unchanged, with created false. For a plain TFIBQuery it makes a
// new TpFIBQuery on the same transaction, sets created to true and leaves the new query to the
// caller to delete.
TEST_F(DAdataTest, QueryObjectsFindTheirQueryAndTransaction)
{
    TpFIBQuery own;
    own.SetDatabase(db->Database());
    own.SetTransaction(db->Transaction());
    bool created = true;
    EXPECT_EQ(TDASqlQry::GetQuery(&own, nullptr, created), &own);
    EXPECT_FALSE(created);
    TFIBQuery plain;
    plain.SetDatabase(db->Database());
    plain.SetTransaction(db->Transaction());
    TFIBQuery* made = TDASqlQry::GetQuery(&plain, nullptr, created);
    EXPECT_TRUE(created);
    EXPECT_EQ(made->Transaction(), db->Transaction());
    EXPECT_NE(qobject_cast<TpFIBQuery*>(made), nullptr);
    delete made;
    // the caller's extended query runs the command itself and stays the caller's
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select NAZEV from STAT where KOD_STAT = 'CZ'"), &own),
              QStringLiteral("Česká republika"));
    EXPECT_EQ(own.SQLText(), QStringLiteral("select NAZEV from STAT where KOD_STAT = 'CZ'"));
}

// A connection with no default transaction makes DA_SqlPrimaryKey clear both outputs, return false
// and show exactly one warning with the checked text and caption.
TEST_F(DAdataTest, ConnectionWithoutDefaultTransactionWarns)
{
    TFIBDatabase bare;
    bare.SetDBName(db->Path());
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    QString keys = QStringLiteral("x"), condition = QStringLiteral("y");
    EXPECT_FALSE(DA_SqlPrimaryKey(&bare, QStringLiteral("DVA"), keys, condition));
    EXPECT_TRUE(keys.isEmpty() && condition.isEmpty());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Databáze nemá nastavenou transakci!"));
    EXPECT_EQ(recorder.calls[0].caption, QStringLiteral("Upozornění"));
}

// The parameter bytes include a zero, 0xFF and a CR LF pair, and the explicit length 8 keeps the
// bytes after the zero. Reading the file back unchanged shows the blob is written as raw bytes. A
// path in a folder that does not exist makes p_SaveToFile return false and show one message.
TEST_F(DAdataTest, BlobColumnSavedToFile)
{
    TFIBQuery q;
    q.SetDatabase(db->Database());
    q.SetSQL(QStringLiteral("select cast(:B as blob sub_type binary) from RDB$DATABASE"));
    const QByteArray bytes("\x00\x01\xff\r\nPDF", 8);
    q.ParamByName(QStringLiteral("B")).SetAsBytes(bytes);
    q.ExecQuery();
    const QString file = db->Folder() + QStringLiteral("/priloha.bin");
    ASSERT_TRUE(p_SaveToFile(file, q.Fields(0)));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), bytes);

    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    EXPECT_FALSE(p_SaveToFile(db->Folder() + QStringLiteral("/chybi/x.bin"), q.Fields(0)));
    EXPECT_EQ(recorder.calls.size(), 1u);
}

} // namespace
