// Rows inserted through one prepared statement in one transaction of a fresh embedded
// database, then read back; prints the times of both.
#include "platform/firebird/FIBMeta.h"
#include "platform/firebird/FIBQuery.h"
#include "platform/system/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Row count from the first argument, 20,000 by default.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    // Database folder under the user's temp folder; QTemporaryDir removes it when it goes out of
    // scope.
    QTemporaryDir folder(UserTempFolder() + QStringLiteral("/fbbench-XXXXXX"));
    try {
        TFIBDatabase db;
        db.SetDBName(folder.filePath(QStringLiteral("bench.fdb")));
        QElapsedTimer timer;
        timer.start();
        db.CreateDatabase();
        FIBMeta::ExecuteScript(&db, QStringLiteral(
            "create table ODPAD (ID bigint not null primary key, KAT varchar(6), NAZEV varchar(100),"
            " MNOZSTVI double precision, CENA numeric(18,4), DATUM date);"));
        // restart() returns the milliseconds so far, so "created" covers both the file creation
        // and the table script.
        const qint64 created = timer.restart();
        TFIBTransaction t;
        // t becomes the database's default transaction; neither query names one of its own.
        db.SetDefaultTransaction(&t);
        t.StartTransaction();
        TFIBQuery insert;
        insert.SetDatabase(&db);
        insert.SetSQL(QStringLiteral("insert into ODPAD (ID, KAT, NAZEV, MNOZSTVI, CENA, DATUM)"
                                     " values (:ID, :KAT, :NAZEV, :MNOZSTVI, :CENA, :DATUM)"));
        // Prepared once, so each loop pass only rebinds the six parameters and executes; that
        // per-row cost is what is measured.
        insert.Prepare();
        for (int i = 0; i < rows; ++i) {
            insert.ParamByName(QStringLiteral("ID")).SetAsInt64(i);
            insert.ParamByName(QStringLiteral("KAT")).SetAsString(QStringLiteral("%1").arg(150101 + i % 50));
            insert.ParamByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("Papírové a lepenkové obaly %1").arg(i));
            insert.ParamByName(QStringLiteral("MNOZSTVI")).SetAsDouble(i * 0.125);
            insert.ParamByName(QStringLiteral("CENA")).SetAsCurrency(TCurrency{qint64(i) * 12345});
            // Dates cycle over 365 days, so they repeat from row 365 on.
            insert.ParamByName(QStringLiteral("DATUM")).SetAsDate(QDate(2021, 1, 1).addDays(i % 365));
            insert.ExecQuery();
        }
        // The commit is inside the insert timing.
        t.Commit();
        const qint64 inserted = timer.restart();
        TFIBQuery select;
        select.SetDatabase(&db);
        select.SetSQL(QStringLiteral("select ID, KAT, NAZEV, MNOZSTVI, CENA, DATUM from ODPAD"));
        double sum = 0;
        int count = 0;
        for (select.ExecQuery(); !select.Eof(); select.Next()) {
            // MNOZSTVI, CENA and DATUM are converted on each row so the read cannot skip field
            // decoding; the sum is a checksum.
            sum += select.Fields(3).AsDouble() + select.Fields(4).AsCurrency().ToDouble();
            // Every inserted NAZEV is non-empty, so count equals rows exactly when all rows come
            // back.
            count += select.Fields(2).AsString().size() > 0 ? 1 : 0;
            (void)select.Fields(5).AsDateTime();
        }
        t.Commit();
        const qint64 read = timer.elapsed();
        std::printf("create %lld ms, %d inserts %lld ms (%.1f us each), read back %d rows %lld ms (checksum %.2f)\n",
                    created, rows, inserted, inserted * 1000.0 / rows, count, read, sum);
        return count == rows ? 0 : 1;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
