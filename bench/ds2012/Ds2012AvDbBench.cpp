// A generated vehicle report of 1,250 wastes in each of lists 2 and 3 with two balance rows
// each (5,000 rows) and 1,000 partners imported into a fresh embedded database of the
// family's own kind as one unit of work, then the same establishment and year exported into a
// file. Prints the time of each step (creating and filling the database not counted) and what
// was stored and written. Run by hand: ./build/bench/ds2012/bench_ds2012_av_db [RUNS]
#include "AvReportXml.h"
#include "DbBench.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDS2012_av.h"
#include "platform/base/Exception.h"
#include "tests/support/ds2012/Ds2012HostExport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    TDbBench bench(argc, argv);
    const QTemporaryDir& dir = bench.dir;
    const RecordingMessageService& boxes = bench.boxes;
    const QString path = UlozReport(dir, QStringLiteral("av_1250.xml"), AvReportXml(1250));
    std::vector<double> importy, exporty;
    for (int r = 0; r < bench.runs; ++r) {
        auto db = bench.Databaze(r);
        FillCodeLists(db.get());
        Ds2012TestHost host(db.get(), QStringLiteral("BENCH"));
        TDS2012::GetHlaseniType(path);
        TDS2012_av av(path, db.get(), QStringLiteral("BENCH"), TVrakyList4Udaje(), TVrakyList5Udaje());
        av.SetTypProduktu(4);
        QElapsedTimer timer;
        timer.start();
        bool ok = false;
        try {
            ok = av.ImportData(db.get(), JePovolenyOdpad);
        } catch (const Exception& e) {
            std::printf("import failed: %s\n", qPrintable(e.Message()));
        }
        importy.push_back(timer.nsecsElapsed() / 1e9);
        const qint64 id = DA_SqlGetInt64(QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO = 'CZJ00777'"),
                                         db.get(), nullptr, 0);
        TVrakyList4Udaje list4;
        TVrakyList5Udaje list5;
        TDS2012_av::UdajeListuZImportu(db.get(), id, 2016, list4, list5);
        TDS2012_av exp(dir.filePath(QStringLiteral("export%1.xml").arg(r)), db.get(), QStringLiteral("BENCH"), list4,
                       list5);
        timer.restart();
        const bool zapsano = exp.ExportData(
            id, osAktualneNastaveny, 2016,
            PripravaOdpaduHostitele());
        exporty.push_back(timer.nsecsElapsed() / 1e9);
        std::printf("run %d: import %.3f s (%s; %s subjects, %s waste rows), export %.3f s (%s, %lld bytes), "
                    "%zu boxes\n",
                    r + 1, importy.back(), ok ? "imported" : "failed",
                    qPrintable(DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT"), db.get())),
                    qPrintable(DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), db.get())),
                    exporty.back(), zapsano ? "written" : "failed", QFileInfo(exp.XmlFile()).size(), boxes.calls.size());
        if (!boxes.calls.empty())
            std::printf("  %s\n", qPrintable(boxes.calls.back().text));
    }
    std::sort(importy.begin(), importy.end());
    std::sort(exporty.begin(), exporty.end());
    std::printf("import median %.3f s, export median %.3f s\n", importy[importy.size() / 2],
                exporty[exporty.size() / 2]);
    return 0;
}
