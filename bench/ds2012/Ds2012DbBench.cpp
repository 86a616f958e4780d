// A generated production report of 2,500 wastes with two balance rows each (5,000 rows) and
// 1,000 partners imported into a fresh embedded database of the family's own kind, as one
// unit of work, with the test host's permitted-waste filter; then the same subject and year
// exported into a new file, with the test host's waste preparation. Prints the time of each
// import and export (creating the database and filling its code lists not counted) against
// the goals (< 10 s, < 5 s) and what was stored and written.
// Run by hand: ./build/bench/ds2012/bench_ds2012_db [RUNS]
#include "ProdReportXml.h"
#include "DbBench.h"

#include "core/db/DAdata.h"
#include "core/util/uGlobalEventHandler.h"
#include "ds2012/module/uDS2012_prod.h"
#include "tests/support/ds2012/Ds2012HostExport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    TDbBench bench(argc, argv);
    const QTemporaryDir& dir = bench.dir;
    const RecordingMessageService& boxes = bench.boxes;
    const QString path = UlozReport(dir, QStringLiteral("prod_2500.xml"), ProdReportXml(2500));
    std::vector<double> times, exportTimes;
    for (int r = 0; r < bench.runs; ++r) {
        auto db = bench.Databaze(r);
        Ds2012TestHost host(db.get(), QStringLiteral("BENCH"));
        // The export names each waste from the catalogue: the report's nine codes are in it.
        FillCodeLists(db.get());
        for (int k = 0; k < 9; ++k)
            DA_SqlExec(QStringLiteral("update or insert into KATALOG (KOD_ODP, KTG, NAZEV) values (:KOD, 'O', :NAZEV)"),
                       db.get(), {{QStringLiteral("KOD"), QString::number(150101 + k)},
                                  {QStringLiteral("NAZEV"), QStringLiteral("Obaly %1").arg(k)}});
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

        const qint64 idSub = prod.IdSubVDatabazi(1);
        TDS2012_prod vystup(dir.filePath(QStringLiteral("export%1.xml").arg(r)), db.get(), QStringLiteral("BENCH"));
        timer.restart();
        const bool exported =
            vystup.ExportData(idSub, osAktualneNastaveny, TDS2012::RokHlaseni(), PripravaOdpaduHostitele());
        exportTimes.push_back(timer.nsecsElapsed() / 1e9);
        auto* koren = vystup.XmlExport();
        std::printf("       export %.3f s (%s; %d wastes, %d partners, %lld bytes, %zu boxes)\n", exportTimes.back(),
                    exported ? "written" : "failed", koren ? koren->Get_Sekce2()->Get_OdpadSeq()->Count() : 0,
                    koren ? koren->Get_Sekce2()->Get_PartnerSeq()->Count() : 0,
                    static_cast<long long>(QFileInfo(vystup.ExportovanySoubor()).size()), boxes.calls.size());
    }
    std::sort(times.begin(), times.end());
    std::sort(exportTimes.begin(), exportTimes.end());
    std::printf("import median %.3f s (goal < 10 s)\n", times[times.size() / 2]);
    std::printf("export median %.3f s (goal < 5 s)\n", exportTimes[exportTimes.size() / 2]);
    return 0;
}
