/*
 * Tests the settings kept in VUL$PARAMS, the subject, state and session helpers, the provider
 * designation, and how the database kind and settings connection are chosen from a file name. The
 * suite's database file is named vul.fdb, so a year file added beside it, vul2021.fdb, resolves to
 * it as the shared settings file. Rows written by one test stay for the next, and TearDown calls
 * ClearGehCallbacks after each test.
 */
#include "core/db/DAdata.h"
#include "core/db/DAdbcfg.h"
#include "core/db/DAdbvul.h"
#include "core/util/uGlobalEventHandler.h"
#include "platform/ui/MessageService.h"
#include "tests/core/db/CoreDbSchema.h"
#include "tests/support/firebird/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class DAdbvulTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TestDatabase(QString::fromUtf8(kCoreDbSchema), QStringLiteral("vul.fdb")); }
    static void TearDownTestSuite() { delete db; }
    void TearDown() override { ClearGehCallbacks(); }
    static TestDatabase* db;

    // Counts the VUL$PARAMS rows that match the condition text, which is appended as is. -1 means
    // the count query gave no row.
    static qint64 Rows(const QString& where)
    {
        return DA_SqlGetInt64(QStringLiteral("select count(*) from VUL$PARAMS where ") + where, db->Database(), nullptr, -1);
    }
};
TestDatabase* DAdbvulTest::db = nullptr;

// The user, section and name are stored in capitals and an empty program code as VUL, with DATATYP
// 'B' and VALUE_B 1. Writing the same key twice keeps one row, and reads match the user and
// program code in any case, as the three spellings of the login show.
TEST_F(DAdbvulTest, BooleanSettingIsStoredInCapitalsOnce)
{
    TFIBDatabase* d = db->Database();
    p_DbVulWriteBool(d, QStringLiteral("novak"), QString(), QStringLiteral("Obecne"), QStringLiteral("Tip"), true);
    p_DbVulWriteBool(d, QStringLiteral("novak"), QString(), QStringLiteral("Obecne"), QStringLiteral("Tip"), true);
    EXPECT_EQ(Rows(QStringLiteral("UZIV = 'NOVAK' and KOD_PROG = 'VUL' and SEKCE = 'OBECNE' and NAZEV = 'TIP'"
                                  " and DATATYP = 'B' and VALUE_B = 1")),
              1);
    EXPECT_EQ(Rows(QStringLiteral("UZIV = 'NOVAK'")), 1);
    for (const char* user : {"novak", "NOVAK", "Novak"})
        EXPECT_TRUE(p_DbVulReadBool(d, QLatin1String(user), QStringLiteral("vul"), QStringLiteral("obecne"),
                                    QStringLiteral("TIP"), false))
            << user;
    // Writing false overwrites the row, and the read returns the stored false rather than its
    // default true.
    p_DbVulWriteBool(d, QStringLiteral("novak"), QString(), QStringLiteral("Obecne"), QStringLiteral("Tip"), false);
    EXPECT_FALSE(p_DbVulReadBool(d, QStringLiteral("novak"), QString(), QStringLiteral("OBECNE"), QStringLiteral("TIP"), true));
    // a login with an apostrophe is a value like any other
    p_DbVulWriteBool(d, QStringLiteral("O'Neil"), QString(), QStringLiteral("OBECNE"), QStringLiteral("TIP"), true);
    // The count query doubles the apostrophe because the condition is spliced into the text, while
    // the write and read take the login as a plain value.
    EXPECT_EQ(Rows(QStringLiteral("UZIV = 'O''NEIL'")), 1);
    EXPECT_TRUE(p_DbVulReadBool(d, QStringLiteral("o'neil"), QString(), QStringLiteral("OBECNE"), QStringLiteral("TIP"), false));
}

TEST_F(DAdbvulTest, StoredValuesOfEveryKindAndUnreadableOnes)
{
    TFIBDatabase* d = db->Database();
    // The row named A has type S, so its VALUE_S "text" is what the read further down returns.
    DA_SqlExec(QStringLiteral(
                   "insert into VUL$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S, VALUE_I, VALUE_F, VALUE_B,"
                   " VALUE_D, VALUE_M) values ('U', 'VUL', 'S', :N, :T, 'text', 42, 2.5, :B, '2021-01-02', 'memo')"),
               d, {{QStringLiteral("N"), QStringLiteral("A")}, {QStringLiteral("T"), QStringLiteral("S")}, {QStringLiteral("B"), 1}});
    struct Case
    {
        const char* name;
        const char* datatyp;
        QVariant valueB;
        const char* expected;
    };
    const Case cases[] = {
        {"I", "I", 1, "42"},     {"F", "F", 1, "2,5"},   {"D", "D", 1, "02.01.2021 00:00:00"},
        {"M", "M", 1, "memo"},   {"B1", "B", 1, "1"},    {"BNULL", "B", QVariant(), "default"},
        {"X", "X", 1, "default"}, {"EMPTY", " ", 1, "default"},
    };
    for (const Case& c : cases) {
        DA_SqlExec(QStringLiteral("insert into VUL$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_S, VALUE_I, VALUE_F,"
                                  " VALUE_B, VALUE_D, VALUE_M) values ('U', 'VUL', 'S', :N, :T, 'text', 42, 2.5, :B,"
                                  " '2021-01-02', 'memo')"),
                   d, {{QStringLiteral("N"), QLatin1String(c.name)}, {QStringLiteral("T"), QLatin1String(c.datatyp)},
                       {QStringLiteral("B"), c.valueB}});
        EXPECT_EQ(p_DbVulReadString(d, QStringLiteral("u"), QString(), QStringLiteral("s"), QLatin1String(c.name),
                                    QStringLiteral("default")),
                  QLatin1String(c.expected))
            << c.name;
    }
    EXPECT_EQ(p_DbVulReadString(d, QStringLiteral("u"), QString(), QStringLiteral("s"), QStringLiteral("A"), QString()),
              QStringLiteral("text"));
    // the Boolean reading of stored texts
    EXPECT_TRUE(p_DbVulReadBool(d, QStringLiteral("u"), QString(), QStringLiteral("s"), QStringLiteral("I"), false));
    EXPECT_TRUE(p_DbVulReadBool(d, QStringLiteral("u"), QString(), QStringLiteral("s"), QStringLiteral("BNULL"), true));
    EXPECT_FALSE(p_DbVulReadBool(d, QStringLiteral("u"), QString(), QStringLiteral("s"), QStringLiteral("M"), false));
    EXPECT_TRUE(p_DbVulReadBool(d, QStringLiteral("u"), QString(), QStringLiteral("s"), QStringLiteral("M"), true));
}

// p_NactiSubjekt fills the record from the SUBJEKT row with its uIdSub and leaves uPozn alone; for
// a missing id it returns false and changes nothing. ICO 4321 is padded to eight digits, the empty
// ICZ gives way to the ICP, and KOD_ORP comes through NUTS5 500011 from the ZUJ row.
TEST_F(DAdbvulTest, SubjectsStatesAndSession)
{
    TFIBDatabase* d = db->Database();
    TSubjekt s;
    s.uIdSub = 7;
    s.uPozn = QStringLiteral("keep");
    ASSERT_TRUE(p_NactiSubjekt(d, s));
    EXPECT_EQ(s.uNazev1, QStringLiteral("Firma O'Neil"));
    EXPECT_EQ(s.uICO, 4321);
    EXPECT_EQ(s.uIdSubSid, 1);
    EXPECT_EQ(s.uDatum, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(s.uPozn, QStringLiteral("keep"));
    EXPECT_EQ(p_GetIcoText(s), QStringLiteral("00004321"));
    EXPECT_TRUE(p_JeSidlo(s));
    EXPECT_EQ(p_GetIczNeboIcp(s), QStringLiteral("1234567890"));
    EXPECT_EQ(p_GetKodOrpSubjektu(s, d), QStringLiteral("6202"));
    TSubjekt missing;
    missing.uIdSub = 8;
    missing.uNazev1 = QStringLiteral("stays");
    EXPECT_FALSE(p_NactiSubjekt(d, missing));
    EXPECT_EQ(missing.uNazev1, QStringLiteral("stays"));

    QString name = QStringLiteral("none");
    EXPECT_TRUE(p_GetNazevStatu(d, QStringLiteral("CZ"), name));
    EXPECT_EQ(name, QStringLiteral("Česká republika"));
    name = QStringLiteral("none");
    // An unknown code returns false and leaves the name as it was, and a null database does the
    // same below.
    EXPECT_FALSE(p_GetNazevStatu(d, QStringLiteral("'--"), name));
    EXPECT_EQ(name, QStringLiteral("none"));
    // longer than the column: Firebird's truncation error, never a match
    EXPECT_THROW(p_GetNazevStatu(d, QStringLiteral("CZ' or '1'='1"), name), EFIBError);
    EXPECT_FALSE(p_GetNazevStatu(nullptr, QStringLiteral("CZ"), name));

    bool s1 = false, s2 = true, s3 = false, s4 = true;
    // The starting values are the opposite of what the procedure returns, so all four outputs must
    // be written: 1, 0, 1, 0 become true, false, true, false.
    p_GetLogStav(d, s1, s2, s3, s4);
    EXPECT_TRUE(s1 && !s2 && s3 && !s4);
    p_SetSession(d, QStringLiteral("O'Neil"), QStringLiteral("VUL"), p_GetComputerName(), p_GetUserName());
    // The session row keeps the login, apostrophe included, exactly as given.
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select LOGIN || '/' || LOGSTAV from RELACE_SESSION"), d),
              QStringLiteral("O'Neil/1"));
    EXPECT_FALSE(p_GetComputerName().isEmpty());
    EXPECT_FALSE(p_GetUserName().isEmpty());
}

// p_InitSubjekt clears the id, the names and the ICO but keeps uIdSubNad and uSipo. With ICO 0 the
// ICO text is empty.
TEST(DAdbvulRecord, InitAndDesignation)
{
    TSubjekt s;
    s.uIdSub = 5;
    s.uIdSubNad = 9;
    s.uNazev1 = QStringLiteral("x");
    s.uIcob = QStringLiteral("y");
    s.uICO = 12;
    s.uSipo = QStringLiteral("keep");
    p_InitSubjekt(s);
    EXPECT_EQ(s.uIdSub, 0);
    EXPECT_EQ(s.uIdSubNad, 9);
    EXPECT_TRUE(s.uNazev1.isEmpty() && s.uIcob.isEmpty());
    EXPECT_EQ(s.uICO, 0);
    EXPECT_EQ(s.uSipo, QStringLiteral("keep"));
    EXPECT_EQ(p_GetIcoText(s), QString());

    struct Case
    {
        const char *icz, *icp, *provoz;
        bool sidlo;
        const char* expected;
    };
    // GetOznaceni trims its inputs and returns the ICZ if there is one, else the ICP, else the
    // provider code, except that code 0 at a seat becomes "sídlo". So blank ICZ and ICP with code
    // 0 give "sídlo" for a seat and "0" otherwise, " 3 " gives "3" even at a seat, and an ICZ wins
    // over an ICP.
    const Case cases[] = {
        {"", " ", "0", true, "sídlo"},   {"", "", "0", false, "0"},     {"", "", " 3 ", true, "3"},
        {" ", " 1234567890 ", "0", true, "1234567890"}, {"CZA12345", "1", "0", true, "CZA12345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDAOznaceniProvozovny::GetOznaceni(QLatin1String(c.icz), QLatin1String(c.icp), QString(), QString(),
                                                     QString(), QLatin1String(c.provoz), c.sidlo),
                  QString::fromUtf8(c.expected));
}

// The kind comes from the file name alone, in any case and with trailing digits ignored. So
// VUL2021.FDB is dbtVUL and quelm1 is dbtQUELM, a server prefix does not matter, and a folder
// named vul.d does not make jiny.fdb a VUL file.
TEST_F(DAdbvulTest, KindFromTheFileNameAndTheSharedConnection)
{
    struct Case
    {
        const char* name;
        TDbType type;
    };
    const Case cases[] = {
        {"/data/VUL2021.FDB", dbtVUL}, {"/data/vulsk.fdb", dbtVULSK}, {"server:/x/Veld.fdb", dbtVELD},
        {"/x/marven.fdb", dbtMARVEN},  {"/x/quelm1.fdb", dbtQUELM},    {"/x/solvar.fdb", dbtSOLVAR},
        {"/x/vul.d/jiny.fdb", dbtUnknown},
    };
    TFIBDatabase probe;
    for (const Case& c : cases) {
        probe.SetDBName(QLatin1String(c.name));
        EXPECT_EQ(p_GetDbType(&probe, false), c.type) << c.name;
    }
    EXPECT_EQ(p_GetDbType(nullptr, true), dbtUnknown);
    RecordingMessageService recorder;
    RecordingMessageService::Scope scope(recorder);
    probe.SetDBName(QStringLiteral("/x/jiny.fdb"));
    // With messages on, an unknown kind shows one warning naming the file, with flags 48.
    EXPECT_EQ(p_GetDbType(&probe, true), dbtUnknown);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Neznámý typ databáze!\r\nU databáze /x/jiny.fdb nebyl rozpoznán typ databáze."));
    EXPECT_EQ(recorder.calls[0].flags, 48);

    // a year's file: settings go to the file without the year
    const QString yearFile = db->AddFile(QStringLiteral("vul2021.fdb"));
    TFIBDatabase year;
    year.SetDBName(yearFile);
    TFIBTransaction t;
    year.SetDefaultTransaction(&t);
    bool created = false;
    // For a year file with the third argument true, a new TpFIBDatabase is made on the file
    // without the year, connected and with an active default transaction. The caller owns it, here
    // through unique_ptr.
    std::unique_ptr<TFIBDatabase> shared(p_OpenDbConnection(created, &year, true));
    ASSERT_TRUE(created);
    EXPECT_NE(qobject_cast<TpFIBDatabase*>(shared.get()), nullptr);
    EXPECT_EQ(shared->DBName(), db->Path());
    EXPECT_TRUE(shared->Connected());
    EXPECT_TRUE(shared->DefaultTransaction() && shared->DefaultTransaction()->Active());
    shared.reset();

    year.Open();
    // Before SetKodProg below, the write lands in the year file, so only the plain read through
    // the year connection finds it.
    p_DbVulWriteBool(&year, QStringLiteral("rok"), QString(), QStringLiteral("OBECNE"), QStringLiteral("X"), true);
    EXPECT_TRUE(p_DbVulReadBool(&year, QStringLiteral("rok"), QString(), QStringLiteral("OBECNE"), QStringLiteral("X"), false));
    EXPECT_FALSE(p_DbVulReadBool(&year, QStringLiteral("rok"), QString(), QStringLiteral("OBECNE"), QStringLiteral("X"), false,
                                 true));  // the shared file has none
    TGeh::SetKodProg(QStringLiteral("KAV"));  // the main product keeps its settings in the shared file
    // Once the program code is set, the same write through the year connection lands in the shared
    // file: the direct read of the suite database finds Y, and so does the read through the year
    // connection.
    p_DbVulWriteBool(&year, QStringLiteral("rok"), QString(), QStringLiteral("OBECNE"), QStringLiteral("Y"), true);
    EXPECT_TRUE(p_DbVulReadBool(db->Database(), QStringLiteral("rok"), QString(), QStringLiteral("OBECNE"),
                                QStringLiteral("Y"), false, false, true));
    EXPECT_TRUE(p_DbVulReadBool(&year, QStringLiteral("rok"), QString(), QStringLiteral("OBECNE"), QStringLiteral("Y"), false));

    // without a year the connection itself is used, opened when closed
    TFIBDatabase plain;
    plain.SetDBName(db->Path());
    created = true;
    // created is preset to true, so the false result shows the call reset it.
    EXPECT_EQ(p_OpenDbConnection(created, &plain, false), &plain);
    EXPECT_FALSE(created);
    EXPECT_TRUE(plain.Connected());
}

} // namespace
