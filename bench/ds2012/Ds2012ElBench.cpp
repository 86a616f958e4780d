// A generated electrical-equipment report of 2,500 wastes with two balance lines each (5,000
// lines) and 1,000 partners imported into a fresh embedded database of the family's own kind
// (one unit of work, the test host's permitted-waste filter) and exported back from the
// host's prepared table into a file. Prints the time of each step of each run (creating the
// database not counted) against the goals (import < 10 s, export < 5 s).
// Run by hand: ./build/bench/ds2012/bench_ds2012_el [RUNS]
#include "ProdReportXml.h"
#include "DbBench.h"

#include "core/db/DAdata.h"
#include "ds2012/module/uDS2012_el.h"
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
    const QString path =
        UlozReport(dir, QStringLiteral("el_2500.xml"), ProdReportXml(2500, QStringLiteral("F_ODP_PROD_EL")));
    std::vector<double> importy, exporty;
    for (int r = 0; r < bench.runs; ++r) {
        auto db = bench.Databaze(r);
        Ds2012TestHost host(db.get(), QStringLiteral("BENCH"));
        for (int kod = 150101; kod <= 150109; ++kod)
            DA_SqlExec(QStringLiteral("insert into KATALOG (KOD_ODP, KTG, NAZEV) values (:KOD, 'O', :NAZEV)"), db.get(),
                       {{QStringLiteral("KOD"), QString::number(kod)},
                        {QStringLiteral("NAZEV"), QStringLiteral("Odpad %1").arg(kod)}});
        TDS2012::GetHlaseniType(path);
        QElapsedTimer timer;
        timer.start();
        TDS2012_el el(path, db.get(), QStringLiteral("BENCH"));
        const bool importovano = el.ImportData(db.get(), JePovolenyOdpad);
        importy.push_back(timer.nsecsElapsed() / 1e9);

        const qint64 id = DA_SqlGetInt64(QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO = 'CZJ00777'"),
                                         db.get(), nullptr, 0);
        const QString vystup = dir.filePath(QStringLiteral("export%1.xml").arg(r));
        timer.restart();
        TDS2012_el vyvoz(QString(), db.get(), QStringLiteral("BENCH"));
        vyvoz.SetXmlFile(vystup);
        const bool exportovano = vyvoz.ExportData(
            id, osAktualneNastaveny, 2014,
            PripravaOdpaduHostitele());
        exporty.push_back(timer.nsecsElapsed() / 1e9);
        auto* sekce2 = vyvoz.Xml_F_ODP_PROD_EL->Get_Sekce2();
        std::printf("run %d: import %.3f s (%s; %s subjects, %s waste rows), export %.3f s (%s; %d odpadSeq, "
                    "%d partners, %lld bytes), %zu boxes\n",
                    r + 1, importy.back(), importovano ? "done" : "failed",
                    qPrintable(DA_SqlGetString(QStringLiteral("select count(*) from SUBJEKT"), db.get())),
                    qPrintable(DA_SqlGetString(QStringLiteral("select count(*) from ODPEVI"), db.get())),
                    exporty.back(), exportovano ? "done" : "failed", sekce2->Get_OdpadSeq()->Count(),
                    sekce2->Get_PartnerSeq()->Count(), static_cast<long long>(QFileInfo(vystup).size()),
                    boxes.calls.size());
    }
    std::sort(importy.begin(), importy.end());
    std::sort(exporty.begin(), exporty.end());
    std::printf("import median %.3f s (goal < 10 s), export median %.3f s (goal < 5 s)\n",
                importy[importy.size() / 2], exporty[exporty.size() / 2]);
    return 0;
}
