// A generated production report of 2,500 wastes with two balance rows each (5,000 rows) and
// 1,000 partners imported into a fresh embedded database of the family's own kind, as one
// unit of work, with the test host's permitted-waste filter. Prints the time of each run
// (creating the database not counted) against the goal (< 10 s) and what was stored.
// Run by hand: ./build/bench/ds2012/bench_ds2012_db [RUNS]
#include "ProdReportXml.h"

#include "core/db/DAdata.h"
#include "core/util/uGlobalEventHandler.h"
#include "ds2012/db/FamilyDatabase.h"
#include "ds2012/module/uDS2012_prod.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    const QString path = UlozReport(dir, QStringLiteral("prod_2500.xml"), ProdReportXml(2500));
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        auto db = CreateFamilyDatabase(dir.filePath(QStringLiteral("vul%1.fdb").arg(r)), TFamilyDbKind::Vul, false);
        Ds2012TestHost host(db.get(), QStringLiteral("BENCH"));
        TDS2012::GetHlaseniType(path);
        TDS2012_prod prod(path, db.get(), QStringLiteral("BENCH"));
        QElapsedTimer timer;
        timer.start();
        const bool ok = prod.ImportData(db.get(), JePovolenyOdpad);
        times.push_back(timer.nsecsElapsed() / 1e9);
        std::printf("run %d: %.3f s (%s; %s subjects, %s waste rows, %zu boxes)\n", r + 1, times.back(),
                    ok ? "imported" : "failed",
                    qPrintable(DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT"), db.get())),
                    qPrintable(DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), db.get())),
                    boxes.calls.size());
    }
    std::sort(times.begin(), times.end());
    std::printf("import median %.3f s (goal < 10 s)\n", times[times.size() / 2]);
    return 0;
}
