/*
 * Checks TFIBQuery parameters and fields, transactions, error details, the FIBMeta look-ups and
 * the loading of the Firebird client library. The fixture creates one database for the whole suite
 * from kSchema. After each test it rolls back whatever is active and starts a fresh transaction,
 * so uncommitted rows do not carry over. Tests that commit use separate ID ranges (100s, 200s,
 * 300s). The last test starts the binary again as a child process to check that the client library
 * is mapped only by the first connection.
 */
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"
#include "tests/support/firebird/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <limits>

namespace {

// T has one column per type under test, keyed by ID, and GEN_T is the generator that GenId steps.
const char* const kSchema = R"(
create table T (
  ID bigint not null primary key,
  I bigint,
  N integer,
  S smallint,
  M numeric(18,4),
  D double precision,
  TXT varchar(100),
  CH char(10),
  DT date,
  TS timestamp,
  B boolean,
  MEMO blob sub_type text,
  BIN blob sub_type binary
);
create generator GEN_T;
)";

class FIBQueryTest : public ::testing::Test
{
protected:
    // The database is created once for all tests in the suite and deleted in TearDownTestSuite.
    static void SetUpTestSuite() { db = new TestDatabase(QString::fromUtf8(kSchema)); }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void TearDown() override
    {
        // Rows a test did not commit are rolled back. StartTransaction then leaves an active
        // transaction for the next test.
        if (db->Transaction()->Active())
            db->Transaction()->Rollback();
        db->Transaction()->StartTransaction();
    }
    static TestDatabase* db;

    // The query uses the shared database and transaction, and as a child of owner it is freed with
    // the fixture.
    TFIBQuery* NewQuery(const QString& sql)
    {
        auto* q = new TFIBQuery(&owner);
        q->SetDatabase(db->Database());
        q->SetTransaction(db->Transaction());
        q->SetSQL(sql);
        return q;
    }
    QObject owner;
};
TestDatabase* FIBQueryTest::db = nullptr;

TEST_F(FIBQueryTest, ParametersRoundTripThroughEveryType)
{
    struct Case
    {
        const char* column;
        std::function<void(TFIBParam&)> set;
        std::function<void(const TFIBXSQLVAR&)> check;
    };
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    // A 1 MiB binary value for the BIN case, built from each byte's index.
    const QByteArray bigBlob = [] {
        QByteArray b(1024 * 1024, '\0');
        for (int i = 0; i < b.size(); ++i)
            b[i] = char(i * 7 + i / 251);
        return b;
    }();
    // Each case names a column, sets parameter V, and checks the value read back. Clear gives
    // null, whose AsString is empty. Numeric text is accepted with a comma or a dot and with
    // surrounding spaces. CHAR(10) reads back as "ab" without padding, dates print as dd.MM.yyyy,
    // and a boolean prints as "True".
    const std::vector<Case> cases = {
        {"I", [](TFIBParam& p) { p.Clear(); }, [](const TFIBXSQLVAR& v) { EXPECT_TRUE(v.IsNull()); EXPECT_EQ(v.AsString(), ""); }},
        {"I", [](TFIBParam& p) { p.SetAsInt64(std::numeric_limits<qint64>::max()); },
         [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsInt64(), std::numeric_limits<qint64>::max()); }},
        {"I", [](TFIBParam& p) { p.SetAsInt64(std::numeric_limits<qint64>::min()); },
         [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsInt64(), std::numeric_limits<qint64>::min()); }},
        {"N", [](TFIBParam& p) { p.SetAsInteger(-42); }, [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsInteger(), -42); }},
        {"M", [](TFIBParam& p) { p.SetAsCurrency(TCurrency::FromDouble(1000.5)); },
         [](const TFIBXSQLVAR& v) {
             // M is numeric(18,4), and the currency Value counts units of 0.0001. So 1000.5 is
             // 10005000, "12,3456" is 123456 and -0.0001 is -1, and AsString prints a decimal
             // comma.
             EXPECT_EQ(v.AsCurrency().Value, 10005000);
             EXPECT_EQ(v.AsString(), "1000,5");
         }},
        {"M", [](TFIBParam& p) { p.SetAsString(QStringLiteral("12,3456")); },
         [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsCurrency().Value, 123456); }},
        {"M", [](TFIBParam& p) { p.SetAsString(QStringLiteral(" -0.0001 ")); },
         [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsCurrency().Value, -1); }},
        {"D", [](TFIBParam& p) { p.SetAsString(QStringLiteral("2,5")); }, [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsDouble(), 2.5); }},
        {"D", [](TFIBParam& p) { p.SetAsDouble(0.1); }, [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsDouble(), 0.1); }},
        {"S", [](TFIBParam& p) { p.SetAsString(QStringLiteral("17")); }, [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsInt64(), 17); }},
        {"TXT", [czech](TFIBParam& p) { p.SetAsString(czech); }, [czech](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsString(), czech); }},
        {"TXT", [](TFIBParam& p) { p.SetAsString(QStringLiteral("O'Neil")); }, [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsString(), "O'Neil"); }},
        {"CH", [](TFIBParam& p) { p.SetAsString(QStringLiteral("ab")); }, [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsString(), "ab"); }},
        {"DT", [](TFIBParam& p) { p.SetAsDate(QDate(1901, 2, 28)); },
         [](const TFIBXSQLVAR& v) {
             EXPECT_EQ(v.AsDateTime(), QDateTime(QDate(1901, 2, 28), QTime(0, 0)));
             EXPECT_EQ(v.AsString(), "28.02.1901");
         }},
        {"TS", [](TFIBParam& p) { p.SetAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123))); },
         [](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123))); }},
        {"B", [](TFIBParam& p) { p.SetAsBoolean(true); }, [](const TFIBXSQLVAR& v) { EXPECT_TRUE(v.AsBoolean()); EXPECT_EQ(v.AsString(), "True"); }},
        {"MEMO", [czech](TFIBParam& p) { p.SetAsString(czech.repeated(3000)); },
         [czech](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsString(), czech.repeated(3000)); }},
        {"BIN", [bigBlob](TFIBParam& p) { p.SetAsBytes(bigBlob); }, [bigBlob](const TFIBXSQLVAR& v) { EXPECT_EQ(v.AsBytes(), bigBlob); }},
    };
    TFIBQuery* select = NewQuery(QStringLiteral("select * from T where ID = :ID"));
    // Each case inserts its own ID k, so the reused select finds exactly that row. The select is
    // closed after each read.
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(std::string(cases[k].column) + " case " + std::to_string(k));
        TFIBQuery* insert = NewQuery(QStringLiteral("insert into T (ID, %1) values (:ID, :V)").arg(QLatin1String(cases[k].column)));
        // The lower-case "id" finds :ID, because parameter names are matched without regard to
        // case.
        insert->ParamByName(QStringLiteral("id")).SetAsInt64(qint64(k));
        cases[k].set(insert->ParamByName(QStringLiteral("V")));
        insert->ExecQuery();
        EXPECT_EQ(insert->RowsAffected(), 1);
        select->ParamByName(QStringLiteral("ID")).SetAsInt64(qint64(k));
        select->ExecQuery();
        ASSERT_FALSE(select->Eof());
        cases[k].check(select->FieldByName(QLatin1String(cases[k].column)));
        select->Close();
    }
}

TEST_F(FIBQueryTest, TextIntoNumbersIsRefusedWhenNoNumber)
{
    TFIBQuery* insert = NewQuery(QStringLiteral("insert into T (ID, M) values (1, :V)"));
    // Each text must be refused as a numeric value, and the EConvertError comes from ExecQuery,
    // not from SetAsString. The texts are a thousands separator, trailing letters, an empty string
    // and exponent form.
    for (const char* bad : {"1.000,5", "12a", "", "1e5"}) {
        insert->ParamByName(QStringLiteral("V")).SetAsString(QString::fromLatin1(bad));
        EXPECT_THROW(insert->ExecQuery(), EConvertError) << bad;
    }
}

TEST(FIBParamParsing, NamesOutsideLiteralsAndComments)
{
    // Colons inside string literals, quoted identifiers, line comments and block comments are not
    // parameters. An unquoted name is upper-cased, and a quoted name keeps its case. Each
    // occurrence, repeats included, is listed in order and replaced by ?, and a::b is left alone.
    const TFIBParsedSql parsed = ParseSqlParams(QStringLiteral(
        "select ':a', \":b\", x from T -- :c\r\n where y = :Name /* :d */ and z = :name and w=:\"Mixed\" and v = a::b"));
    EXPECT_EQ(parsed.Names, (QStringList{QStringLiteral("NAME"), QStringLiteral("NAME"), QStringLiteral("Mixed")}));
    EXPECT_EQ(parsed.Sql, QStringLiteral("select ':a', \":b\", x from T -- :c\r\n where y = ? /* :d */ and z = ? and w=? and v = a::b"));
    // The doubled quote does not end the literal, so :x stays inside it and only Y is a parameter.
    const TFIBParsedSql quoted = ParseSqlParams(QStringLiteral("select 'it''s :x' from T where a = :y"));
    EXPECT_EQ(quoted.Names, QStringList{QStringLiteral("Y")});
}

TEST_F(FIBQueryTest, RepeatedNameTakesOneValueAndUnknownNameRaises)
{
    TFIBQuery* insert = NewQuery(QStringLiteral("insert into T (ID, I, N) values (:v, :V, :v)"));
    EXPECT_EQ(insert->ParamCount(), 1);
    insert->ParamByName(QStringLiteral("v")).SetAsInt64(77);
    insert->ExecQuery();
    TFIBQuery* select = NewQuery(QStringLiteral("select I + N from T where ID = 77"));
    select->ExecQuery();
    EXPECT_EQ(select->Fields(0).AsInt64(), 154);
    try {
        // An unknown name makes ParamByName throw with a Czech message, while FindParam returns
        // nullptr.
        insert->ParamByName(QStringLiteral("W"));
        FAIL() << "no error";
    } catch (const EFIBError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Parametr 'W' nebyl nalezen."));
    }
    EXPECT_EQ(insert->FindParam(QStringLiteral("w")), nullptr);
}

TEST_F(FIBQueryTest, PreparedOnceRunsManyTimes)
{
    TFIBQuery* insert = NewQuery(QStringLiteral("insert into T (ID, TXT) values (:ID, :TXT)"));
    // The statement is prepared once and then run ten times with new values. IDs 100 to 109 store
    // their own numbers as text, which sum to 1045.
    insert->Prepare();
    for (int k = 100; k < 110; ++k) {
        insert->ParamByName(QStringLiteral("ID")).SetAsInteger(k);
        insert->ParamByName(QStringLiteral("TXT")).SetAsString(QString::number(k));
        insert->ExecQuery();
    }
    TFIBQuery* select = NewQuery(QStringLiteral("select count(*), sum(cast(TXT as integer)) from T where ID between 100 and 109"));
    select->ExecQuery();
    EXPECT_EQ(select->Fields(0).AsInt64(), 10);
    EXPECT_EQ(select->Fields(1).AsInt64(), 1045);
}

TEST_F(FIBQueryTest, RetainingCommitKeepsAnOpenCursorAndHardCommitClosesIt)
{
    TFIBQuery* insert = NewQuery(QStringLiteral("insert into T (ID) values (:ID)"));
    for (int k = 200; k < 203; ++k) {
        insert->ParamByName(QStringLiteral("ID")).SetAsInteger(k);
        insert->ExecQuery();
    }
    TFIBQuery* select = NewQuery(QStringLiteral("select ID from T where ID >= 200 and ID < 300 order by ID"));
    select->ExecQuery();
    EXPECT_EQ(select->Fields(0).AsInt64(), 200);
    // CommitRetaining keeps the open select cursor, so the next fetch still gives 201.
    db->Transaction()->CommitRetaining();
    select->Next();
    ASSERT_FALSE(select->Eof());
    EXPECT_EQ(select->Fields(0).AsInt64(), 201);
    // A hard Commit closes the cursor, and the query then reports itself closed and at Eof.
    db->Transaction()->Commit();
    EXPECT_FALSE(select->Open());
    EXPECT_TRUE(select->Eof());
    // committed: another connection sees the rows
    TFIBDatabase other;
    other.SetDBName(db->Path());
    TFIBTransaction t;
    other.SetDefaultTransaction(&t);
    TFIBQuery count;
    count.SetDatabase(&other);
    count.SetSQL(QStringLiteral("select count(*) from T where ID >= 200 and ID < 300"));
    count.ExecQuery();
    EXPECT_EQ(count.Fields(0).AsInt64(), 3);
}

TEST_F(FIBQueryTest, WorkScopeHoldsBackInnerCommitsAndRollsBackOnFailure)
{
    TFIBTransaction* t = db->Transaction();
    TFIBQuery* insert = NewQuery(QStringLiteral("insert into T (ID) values (:ID)"));
    auto count = [&] {
        TFIBQuery* q = NewQuery(QStringLiteral("select count(*) from T where ID >= 300 and ID < 400"));
        q->ExecQuery();
        return q->Fields(0).AsInt64();
    };
    try {
        // Inside a TFIBWorkScope, CommitRetaining and Commit leave the transaction active and hold
        // the work back. The fifth insert repeats ID 304 and fails. The scope then ends without
        // Success, so none of IDs 300 to 304 remains.
        TFIBWorkScope scope(t);
        for (int k = 300; k < 305; ++k) {
            insert->ParamByName(QStringLiteral("ID")).SetAsInteger(k);
            insert->ExecQuery();
            t->CommitRetaining();
            t->Commit();
        }
        EXPECT_TRUE(t->Active());
        insert->ExecQuery();  // the same key again: a failure
        scope.Success();
    } catch (const EFIBError& e) {
        // The primary key on T was declared without a name, so the server-generated name starting
        // with INTEG_ is expected.
        EXPECT_EQ(e.ConstraintName().left(6), QStringLiteral("INTEG_"));
    }
    EXPECT_EQ(count(), 0);
    {
        TFIBWorkScope scope(t);
        {
            TFIBWorkScope inner(t);
            insert->ParamByName(QStringLiteral("ID")).SetAsInteger(310);
            insert->ExecQuery();
            // Both scopes call Success, so row 310 is kept.
            inner.Success();
        }
        scope.Success();
    }
    EXPECT_EQ(count(), 1);
    {
        TFIBWorkScope scope(t);
        {
            // The inner scope ends without Success, so row 311 is not kept even though the outer
            // scope calls Success.
            TFIBWorkScope inner(t);  // fails: no Success
            insert->ParamByName(QStringLiteral("ID")).SetAsInteger(311);
            insert->ExecQuery();
        }
        scope.Success();
    }
    EXPECT_EQ(count(), 1);
    t->Rollback();
    // A plain Rollback afterwards does not undo row 310, which the outer scope committed.
    EXPECT_EQ(count(), 1);  // what the scope committed stays
}

TEST_F(FIBQueryTest, ErrorsAreRecognisedByName)
{
    // Exec runs several statements, including the set term lines around the trigger.
    // CommitRetaining then commits the new objects and keeps the transaction open for the cases.
    db->Exec(QStringLiteral(
        "create table PARENT (K integer not null, KOD varchar(5), constraint PK_PARENT primary key (K),"
        " constraint UQ_PARENT_KOD unique (KOD));"
        "create table CHILD (K integer, Q integer, constraint FK_CHILD_PARENT foreign key (K) references PARENT (K),"
        " constraint CHK_CHILD_Q check (Q > 0));"
        "create exception E_TEST_PART 'Partner nesmí být evidující.';"
        "set term ^ ;"
        "create trigger CHILD_BI for CHILD before insert as begin if (new.Q = 13) then exception E_TEST_PART; end^"
        "set term ; ^"));
    db->Transaction()->CommitRetaining();
    struct Case
    {
        const char* sql;
        const char* constraint;
        const char* exception;
    };
    // An empty constraint name and an empty exception name mean the statement must succeed. The
    // first row is needed by the primary key, unique and foreign key cases that follow.
    const Case cases[] = {
        {"insert into PARENT values (1, 'a')", "", ""},
        {"insert into PARENT values (1, 'b')", "PK_PARENT", ""},
        {"insert into PARENT values (2, 'a')", "UQ_PARENT_KOD", ""},
        {"insert into CHILD values (2, 1)", "FK_CHILD_PARENT", ""},
        {"insert into CHILD values (1, -1)", "CHK_CHILD_Q", ""},
        {"insert into CHILD values (1, 13)", "", "E_TEST_PART"},
    };
    for (const Case& c : cases) {
        TFIBQuery* q = NewQuery(QString::fromLatin1(c.sql));
        if (!*c.constraint && !*c.exception) {
            q->ExecQuery();
            continue;
        }
        try {
            q->ExecQuery();
            ADD_FAILURE() << c.sql;
        } catch (const EFIBError& e) {
            // In each failure only the matching name is filled and the other is empty. Every error
            // must also carry a non-zero SQLCode and a non-empty SQLState.
            EXPECT_EQ(e.ConstraintName(), QLatin1String(c.constraint)) << c.sql << " " << e.what();
            EXPECT_EQ(e.ExceptionName(), QLatin1String(c.exception)) << c.sql << " " << e.what();
            EXPECT_NE(e.SQLCode(), 0);
            EXPECT_FALSE(e.SQLState().isEmpty());
            if (*c.exception) {
                // For the user exception, the message also contains the exception's own text.
                EXPECT_TRUE(e.Message().contains(QStringLiteral("Partner nesmí být evidující."))) << e.what();
            }
        }
    }
}

TEST_F(FIBQueryTest, SystemTableLookUps)
{
    // The table name is quoted lower case, and its primary key lists B before A.
    db->Exec(QStringLiteral("create table \"low\" (A integer not null, B varchar(5) not null, C computed by (A + 1),"
                            " constraint PK_LOW primary key (B, A));"));
    EXPECT_TRUE(FIBMeta::TableExists(db->Database(), QStringLiteral("T")));
    EXPECT_TRUE(FIBMeta::TableExists(db->Database(), QStringLiteral("low")));
    // A name containing quotes is looked up as a plain name, and no such table exists.
    EXPECT_FALSE(FIBMeta::TableExists(db->Database(), QStringLiteral("T' or '1'='1")));
    // Primary key fields come back in key order (B, A), not in column order.
    EXPECT_EQ(FIBMeta::PrimaryKeyFields(db->Database(), QStringLiteral("low")), (QStringList{"B", "A"}));
    // The computed column C is the third relation field and is flagged as computed.
    const auto fields = FIBMeta::RelationFields(db->Database(), QStringLiteral("low"));
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[2].Name, "C");
    EXPECT_TRUE(fields[2].Computed);
    EXPECT_FALSE(fields[0].Computed);
    const qint64 first = FIBMeta::GenId(db->Database(), QStringLiteral("GEN_T"));
    // GenId with a step of 5 returns the previous value plus 5.
    EXPECT_EQ(FIBMeta::GenId(db->Database(), QStringLiteral("GEN_T"), 5), first + 5);
    // A generator name containing a quote and a semicolon raises EFIBError.
    EXPECT_THROW(FIBMeta::GenId(db->Database(), QStringLiteral("GEN_T\"; drop table T; --")), EFIBError);
    // QuoteIdentifier doubles each inner double quote and wraps the name in double quotes.
    EXPECT_EQ(FIBMeta::QuoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

TEST(FIBClientLibrary, MissingLibraryIsACzechError)
{
    const QString previous = FIBClient::LibraryName();
    // A library name that cannot be loaded makes Open fail with a Czech message that names the
    // library. ADD_FAILURE does not stop the test, so the previous name is always restored at the
    // end.
    FIBClient::SetLibraryName(QStringLiteral("libfbclient-missing.so.9"));
    TFIBDatabase database;
    database.SetDBName(QStringLiteral("/nonexistent/x.fdb"));
    try {
        database.Open();
        ADD_FAILURE() << "opened";
    } catch (const EFIBError& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Nepodařilo se načíst klientskou knihovnu databáze Firebird (libfbclient-missing.so.9).")))
            << e.what();
    }
    FIBClient::SetLibraryName(previous);
}

} // namespace

namespace {

bool ClientMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // True when the process's memory map lists a file whose path contains libfbclient.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libfbclient");
}

// Runs in a process of its own (started by the test below), so nothing loaded the
// client before it.
TEST(FIBClientLibrary, LoadedOnlyAtTheFirstConnection_Child)
{
    // Without the variable this test is skipped, so in a normal run only the parent test below
    // starts it.
    if (qEnvironmentVariableIsEmpty("TRALVIN_FIB_CHILD"))
        GTEST_SKIP() << "runs as a child of LoadedOnlyAtTheFirstConnection";
    TFIBDatabase database;
    TFIBTransaction transaction;
    database.SetDefaultTransaction(&transaction);
    TFIBQuery query;
    query.SetDatabase(&database);
    query.SetSQL(QStringLiteral("select 1 from RDB$DATABASE where 1 = :X"));
    // Creating the database, transaction and query objects and parsing the parameters must not
    // load the client library. Only the connection that TestDatabase opens may map it.
    EXPECT_EQ(query.ParamCount(), 1);
    EXPECT_FALSE(ClientMapped());
    TestDatabase db;
    EXPECT_TRUE(ClientMapped());
}

TEST(FIBClientLibrary, LoadedOnlyAtTheFirstConnection)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TRALVIN_FIB_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Runs the same test binary again with the variable set and a filter that selects only the
    // child test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FIBClientLibrary.LoadedOnlyAtTheFirstConnection_Child")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // "1 test" in the PASSED line shows the child test actually ran and passed, and was not
    // skipped.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace
