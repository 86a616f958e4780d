/*
 * Tests that each database family's schema builds and behaves as the program expects. Each kind is
 * built with CreateFamilyDatabase, with TestDatabase from the scripts joined by Schema, or through
 * isql-fb. The VulDatabase fixture builds one database for the whole suite and fills its code
 * lists once. Its tests therefore share rows and use distinct subject IDs (1, 2 and 20, 21). The
 * other tests each make their own database.
 */
#include "core/db/DAdata.h"
#include "core/db/DAdbcfg.h"
#include "core/db/DAdbvul.h"
#include "core/util/uGlobalEventHandler.h"
#include "ds2012/db/FamilyDatabase.h"
#include "platform/firebird/FIBMeta.h"
#include "tests/support/ds2012/Ds2012TestHost.h"
#include "tests/support/firebird/TestDatabase.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Joins the kind's scripts in the order FamilySchemaScripts lists them, with a newline after each,
// so TestDatabase runs the whole schema as one text.
QString Schema(TFamilyDbKind pKind)
{
    QString script;
    for (const QString& file : FamilySchemaScripts(pKind))
        script += FamilyResourceText(file) + QLatin1Char('\n');
    return script;
}

// The error a statement fails with, or an empty one when it runs.
EFIBError FailureOf(TFIBDatabase* pDb, const QString& pSql, const TDASqlParams& pParams = {})
{
    // Only EFIBError is caught; any other exception escapes to the test. A statement that runs
    // returns an error with an empty message, so callers assert success by comparing Message()
    // with an empty QString.
    try {
        DA_SqlExec(pSql, pDb, pParams);
    } catch (const EFIBError& e) {
        return e;
    }
    return EFIBError(QString());
}

TEST(FamilyDatabase, BothKindsAreCreatedWithOneCall)
{
    QTemporaryDir folder;
    // All three kinds are made in one folder. Res is not checked for PRIPRAVA_ODPADU or a database
    // type.
    for (auto [kind, file, table] : {std::tuple{TFamilyDbKind::Vul, "vul2021.fdb", "SUBJEKT"},
                                     std::tuple{TFamilyDbKind::Veld, "veld.fdb", "FIRMA"},
                                     std::tuple{TFamilyDbKind::Res, "res.fdb", "RES"}}) {
        SCOPED_TRACE(file);
        auto db = CreateFamilyDatabase(folder.filePath(QLatin1String(file)), kind, false);
        ASSERT_TRUE(db->Connected());
        ASSERT_TRUE(db->DefaultTransaction()->Active());
        EXPECT_TRUE(FIBMeta::TableExists(db.get(), QLatin1String(table)));
        if (kind != TFamilyDbKind::Res) {
            EXPECT_TRUE(FIBMeta::TableExists(db.get(), QStringLiteral("PRIPRAVA_ODPADU")));
            EXPECT_EQ(p_GetDbType(db.get(), false), kind == TFamilyDbKind::Vul ? dbtVUL : dbtVELD);
        }
    }
    // Creating vul2021.fdb a second time, at a path already used above, is expected to throw
    // instead of reusing the file.
    EXPECT_THROW(CreateFamilyDatabase(folder.filePath(QStringLiteral("vul2021.fdb")), TFamilyDbKind::Vul, false), EFIBError);
}

class VulDatabase : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TestDatabase(Schema(TFamilyDbKind::Vul), QStringLiteral("vul.fdb"));
        FillCodeLists(db->Database());
    }
    static void TearDownTestSuite() { delete db; }
    static TestDatabase* db;
};
// Set in SetUpTestSuite and deleted in TearDownTestSuite, so it is valid only while the suite
// runs.
TestDatabase* VulDatabase::db = nullptr;

TEST_F(VulDatabase, CodeListsAreFilledOnceWhateverTheCalls)
{
    TFIBDatabase* d = db->Database();
    // The suite setup already filled the lists. The counts of 837 marks and 244 states hold only
    // if this second call adds no rows.
    FillCodeLists(d);
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select count(*) from VRAK_ZNACKAMAISOH"), d, nullptr, -1), 837);
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select NAZEV from VRAK_ZNACKAMAISOH where KOD = :K"), d, QString(), nullptr,
                              {{QStringLiteral("K"), QStringLiteral("SKODA")}}),
              QStringLiteral("Škoda"));
    QString name;
    EXPECT_TRUE(p_GetNazevStatu(d, QStringLiteral("DE"), name));
    EXPECT_EQ(name, QStringLiteral("Německo"));
    EXPECT_TRUE(p_GetNazevStatu(d, QStringLiteral("CZ"), name));
    EXPECT_EQ(name, QStringLiteral("Česká republika"));
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select count(*) from STAT"), d, nullptr, -1), 244);
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select NAZEV from ZUJ where NUTS5 = '500054'"), d), QStringLiteral("Praha 1"));
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select KTG from KATALOG where KOD_ODP = '160104'"), d), QStringLiteral("N"));
}

TEST_F(VulDatabase, NamedConstraintsAndExceptionsFireWhereExpected)
{
    TFIBDatabase* d = db->Database();
    DA_SqlExec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1) values (1, 1, '0', 'Evident')"), d);
    DA_SqlExec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1) values (2, 2, '0', 'Partner')"), d);
    // Rows 1 and 2 already exist, so inserting ID_SUB 1 again must be rejected by the named
    // primary key.
    EXPECT_EQ(FailureOf(d, QStringLiteral("insert into SUBJEKT (ID_SUB) values (1)")).ConstraintName(), "PK_SUBJEKT");
    const QString odpevi = QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_MINUS,"
                                          " DATUM) values (:ID, 1, :P, '150101', 'O', :NAKL, 1.5, '2021-05-01')");
    // a code that needs a partner, with the evident as partner
    EXPECT_EQ(FailureOf(d, odpevi, {{"ID", 10}, {"P", 1}, {"NAKL", QStringLiteral("AN3")}}).ExceptionName(),
              "E_NAKLODP_PART");
    EXPECT_EQ(FailureOf(d, odpevi, {{"ID", 11}, {"P", 2}, {"NAKL", QStringLiteral("AN3")}}).Message(), QString());
    EXPECT_EQ(FailureOf(d, odpevi, {{"ID", 12}, {"P", 1}, {"NAKL", QStringLiteral("R1")}}).Message(), QString());
    const QString schval = QStringLiteral("insert into SCHVALODP (ID_SUB, PORADCIS, TYPZAR, KOD_ODP, KTG, SCHVALENO)"
                                          " values (1, 1, 'Z', '150101', 'O', 1)");
    DA_SqlExec(schval, d);
    // The first identical insert above succeeded, so this second one must hit the key.
    EXPECT_EQ(FailureOf(d, schval).ConstraintName(), "PK_SCHVALODP");

    // settings of the link box and the data grid live in VUL$PARAMS
    p_DbVulWriteBool(d, QStringLiteral("O'Neil"), QString(), QStringLiteral("OBECNE"), QStringLiteral("INFO"), true);
    // Written as "O'Neil"/"OBECNE"/"INFO" and read back in lower case, so the test expects keys to
    // match regardless of case and the apostrophe to survive quoting.
    EXPECT_TRUE(p_DbVulReadBool(d, QStringLiteral("o'neil"), QString(), QStringLiteral("obecne"), QStringLiteral("info"), false));
    p_SetSession(d, QStringLiteral("O'Neil"), QStringLiteral("VUL"), p_GetComputerName(), p_GetUserName());
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select LOGIN from RELACE"), d), QStringLiteral("O'Neil"));
}

TEST_F(VulDatabase, TestHostAnswersFiltersAndPrepares)
{
    TFIBDatabase* d = db->Database();
    {
        // The host lives only inside this block. After it closes, TGeh::Database(false) is
        // expected to give nullptr.
        Ds2012TestHost host(d, QStringLiteral("novak"), QStringLiteral("KAV"), 4);
        EXPECT_EQ(TGeh::Database(true), d);
        EXPECT_EQ(TGeh::UserLogin(true), QStringLiteral("novak"));
        EXPECT_TRUE(TGeh::ProgIsKav8());
        EXPECT_EQ(TGeh::RegisterAppType(true), 4);
    }
    EXPECT_EQ(TGeh::Database(false), nullptr);

    DA_SqlExec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, TYPSUB)"
                              " values (20, 20, '0', 4321, '500054', 'F')"),
               d);
    DA_SqlExec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, TYPSUB)"
                              " values (21, 21, '0', 1234, '500224', 'F')"),
               d);
    // Starts at -1 so the next check proves the call wrote 0 when it was told not to create an
    // approval.
    qint64 id = -1;
    EXPECT_FALSE(JePovolenyOdpad(d, 20, QStringLiteral("150101"), QStringLiteral("O"), QString(), id, false));
    EXPECT_EQ(id, 0);
    // With the last argument true, an approval is created and a positive id is returned. The
    // repeat call must return the same id rather than a second row.
    EXPECT_TRUE(JePovolenyOdpad(d, 20, QStringLiteral("150101"), QStringLiteral("O"), QString(), id, true));
    const qint64 first = id;
    EXPECT_GT(first, 0);
    EXPECT_TRUE(JePovolenyOdpad(d, 20, QStringLiteral("150101"), QStringLiteral("O"), QString(), id, true));
    EXPECT_EQ(id, first);

    const QString odpevi = QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS,"
                                          " DATUM, ID_UPRES) values (:ID, 20, 21, '150101', 'O', 'R1', :MN, :DATUM, :UPRES)");
    DA_SqlExec(odpevi, d, {{"ID", 100}, {"MN", 2.5}, {"DATUM", QDate(2021, 3, 1)}, {"UPRES", first}});
    // The 2020 row falls outside the 2021 export, which is why the table ends with one row.
    DA_SqlExec(odpevi, d, {{"ID", 101}, {"MN", 1.0}, {"DATUM", QDate(2020, 3, 1)}, {"UPRES", first}});
    const QString table = PripravOdpadyProExport(d, 2021, QStringLiteral("ODP.ID_SUB = 20"));
    EXPECT_EQ(table, QStringLiteral("PRIPRAVA_ODPADU"));
    // ICO 4321 and 1234 come out padded to eight digits, giving 00004321 and 00001234.
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select FIR_ICO || '/' || PAR_ICO || '/' || KOD_ODP || '/' || NAZEV"
                                             " from PRIPRAVA_ODPADU"),
                              d),
              QStringLiteral("00004321/00001234/150101/Papírové a lepenkové obaly"));
    // The quantity 2.5 reads back as text with a decimal comma.
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select MN_P from PRIPRAVA_ODPADU"), d), QStringLiteral("2,5"));
    EXPECT_EQ(DA_SqlGetInt64(QStringLiteral("select count(*) from PRIPRAVA_ODPADU"), d, nullptr, -1), 1);
}

TEST(VeldDatabase, NamedConstraintsAndExceptionsFireWhereExpected)
{
    // A local database, so these FIRMA rows do not reach the VulDatabase suite.
    TestDatabase db(Schema(TFamilyDbKind::Veld), QStringLiteral("veld.fdb"));
    TFIBDatabase* d = db.Database();
    FillCodeLists(d);
    EXPECT_EQ(DA_SqlGetString(QStringLiteral("select ZUJ_NAZEV from ZUJ where ZUJ_KOD = '599999'"), d),
              QStringLiteral("Trojanovice"));
    DA_SqlExec(QStringLiteral("insert into OKEC (OKE_KOD, OKE_NAZEV) values ('38110', 'Shromažďování odpadů')"), d);
    const QString firma = QStringLiteral("insert into FIRMA (FIR_KOD, FIR_ZUJ, FIR_PRO, FIR_NAZEV, FIR_OKEC)"
                                         " values (:KOD, :ZUJ, :PRO, 'Firma', :OKEC)");
    auto row = [](const char* zuj, const char* pro, const QVariant& okec) {
        return TDASqlParams{{"KOD", QStringLiteral("00004321")}, {"ZUJ", QLatin1String(zuj)}, {"PRO", QLatin1String(pro)},
                            {"OKEC", okec}};
    };
    // The five inserts run in order against one table. The first stores KOD 00004321 with PRO '0'.
    // Repeating that pair hits PK_FIRMA, and the same KOD in ZUJ 500224 raises E_FIR_DUPLSIDLO.
    EXPECT_EQ(FailureOf(d, firma, row("500054", "0", QStringLiteral("38110"))).Message(), QString());
    EXPECT_EQ(FailureOf(d, firma, row("500054", "0", QVariant())).ConstraintName(), "PK_FIRMA");
    EXPECT_EQ(FailureOf(d, firma, row("500224", "0", QVariant())).ExceptionName(), "E_FIR_DUPLSIDLO");
    // With PRO '1', the unknown OKEC 99999 fails on the foreign key, while a null OKEC in the next
    // row is accepted.
    EXPECT_EQ(FailureOf(d, firma, row("500054", "1", QStringLiteral("99999"))).ConstraintName(), "FK_FIR_OKEC");
    EXPECT_EQ(FailureOf(d, firma, row("500054", "1", QVariant())).Message(), QString());
}

TEST(FamilyScripts, RunThroughIsql)
{
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    ASSERT_FALSE(isql.isEmpty()) << "isql-fb (package firebird3.0-utils) is missing";
    // an empty database made by the layer, so FIREBIRD_LOCK is set for isql too
    TestDatabase empty;
    // Only the layer's file setup is wanted; the connection is closed before isql opens the files
    // it adds.
    empty.Database()->Close();
    QTemporaryDir folder;
    for (TFamilyDbKind kind : {TFamilyDbKind::Vul, TFamilyDbKind::Veld, TFamilyDbKind::Res}) {
        const QString path = empty.AddFile(QStringLiteral("isql%1.fdb").arg(int(kind)));
        // Each script is written to its own file and run separately. With -bail, the first failing
        // statement stops isql.
        for (const QString& script : FamilySchemaScripts(kind)) {
            const QString file = folder.filePath(script);
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(FamilyResourceText(script).toUtf8());
            out.close();
            QProcess process;
            process.start(isql, {QStringLiteral("-q"), QStringLiteral("-bail"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                 path, QStringLiteral("-i"), file});
            // A script still running after 60 seconds fails the test instead of hanging it.
            ASSERT_TRUE(process.waitForFinished(60000));
            EXPECT_EQ(process.exitCode(), 0) << script.toStdString() << ": " << process.readAllStandardError().toStdString();
            // A zero exit code alone is not enough; any text on standard error also counts as a
            // failure.
            EXPECT_EQ(process.readAllStandardError(), QByteArray()) << script.toStdString();
        }
        // A fresh connection to the file isql built checks one table characteristic of the kind.
        TFIBDatabase check;
        check.SetDBName(path);
        EXPECT_TRUE(FIBMeta::TableExists(&check, kind == TFamilyDbKind::Vul    ? QStringLiteral("ODPEVI")
                                                 : kind == TFamilyDbKind::Veld ? QStringLiteral("ODPAD")
                                                                               : QStringLiteral("RES")));
    }
}

} // namespace
