// The 2012-era reader on the command line: a DS2012 production file of 2014 with 5,000
// balance lines and 1,000 partners, and a 2011 envelope with 10,000 waste lines and 3,000
// companies, each shown as PDF by the program (bench_odp_prod_cli: the real start-up and road
// with a recording shell), and a typical envelope of 50 lines. Prints the median wall time of
// the runs and the peak memory of the program, against the goals (< 3 s and < 400 MB; the
// typical report < 0.5 s).
//
//   bench_y2012 [RUNS [FOLDER]]: with FOLDER the generated files are written there and kept.
#include "bench/SpustCli.h"
#include "bench/ds2012/ProdReportXml.h"
#include "tests/support/Obalky2012Data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

double PametMB()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir temp;
    const QDir slozka = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])) : QDir(temp.path());
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("TMPDIR"), temp.path());
    const struct
    {
        const char* nazev;
        const char* soubor;
        QByteArray obsah;
        double cil;
    } pripady[] = {
        {"typical envelope (50 waste lines, 20 companies)", "obalka_50.xml", ObalkaProdukce2011(50, 20), 0.5},
        {"DS2012 production file (5,000 balance lines, 1,000 partners)", "prod_5000.xml", ProdReportXml(2500).toUtf8(), 3.0},
        {"envelope (10,000 waste lines, 3,000 companies)", "obalka_10000.xml", ObalkaProdukce2011(10000, 3000), 3.0},
    };
    bool splneno = true;
    for (const auto& p : pripady) {
        const QString soubor = slozka.filePath(QString::fromLatin1(p.soubor));
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(p.obsah);
        f.close();
        const double cas = SpustCli(QStringLiteral(TRALVIN_ODP_PROD_CLI), soubor, runs, prostredi);
        if (cas < 0)
            return 1;
        const double pamet = PametMB();
        const bool ok = cas < p.cil && pamet < 400;
        splneno = splneno && ok;
        std::printf("%s: median %.3f s over %d runs (goal < %.1f s), peak memory so far %.0f MB (goal < 400 MB): %s\n",
                    p.nazev, cas, runs, p.cil, pamet, ok ? "met" : "NOT met");
    }
    return splneno ? 0 : 2;
}
