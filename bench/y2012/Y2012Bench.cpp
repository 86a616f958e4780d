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

// An envelope of pRadky waste lines over pFirem companies: the reporter's seat, then
// partners of every kind, each line handing its waste to one of them.
QByteArray Obalka(int pRadky, int pFirem)
{
    QStringList firmy;
    firmy << Radek(cTxtDefFirma, {{"FIR_KOD", "25478963"}, {"FIR_ZUJ", "582786"}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                                  {"FIR_NAZEV", "Technické služby a.s."}, {"FIR_ULICE", "Náměstí 1"}, {"FIR_OBEC", "Brno"},
                                  {"FIR_PSC", "60200"}, {"FIR_ORP", "6203"}});
    for (int i = 1; i < pFirem; ++i)
        firmy << Radek(cTxtDefFirma, {{"FIR_KOD", QString::number(10000000 + i)}, {"FIR_ZUJ", "582786"},
                                      {"FIR_PRO", i % 5 ? "0" : QString::number(i)}, {"FIR_TYP", QString::number(i % 6)},
                                      {"FIR_NAZEV", QStringLiteral("Odběratel číslo %1 s.r.o.").arg(i)},
                                      {"FIR_ULICE", "Průmyslová 12"}, {"FIR_OBEC", "Brno"}, {"FIR_PSC", "61900"},
                                      {"FIR_ORP", "6203"}});
    QStringList odpady;
    static const char* const kody[] = {"150101", "170101", "170201", "200399", "190805"};
    for (int i = 0; i < pRadky; ++i) {
        const int partner = 1 + i % (pFirem - 1);
        odpady << Radek(cTxtDefOdpad, {{"ODP_EVIDKOD", "25478963"}, {"ODP_EVIDZUJ", "582786"}, {"ODP_EVIDPRO", "0"},
                                       {"ODP_ROK", "2011"}, {"ODP_KOD", kody[i % 5]}, {"ODP_KTG", "O"},
                                       {"ODP_MNPLUS", QStringLiteral("%1.25").arg(i)},
                                       {"ODP_ZPNAKL", i % 3 ? "AN3" : "A00"}, {"ODP_UPRES", "zbytky"},
                                       {"ODP_PARTKOD", QString::number(10000000 + partner)}, {"ODP_PARTZUJ", "582786"},
                                       {"ODP_PARTPRO", partner % 5 ? "0" : QString::number(partner)}});
    }
    const QByteArray zip = ZipArchiv({{"firma.txt", TextSoubor(firmy)}, {"odpad.txt", TextSoubor(odpady)}});
    return Obalka2011(TOdesilatel2011(), zip).toUtf8();
}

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
        {"typical envelope (50 waste lines, 20 companies)", "obalka_50.xml", Obalka(50, 20), 0.5},
        {"DS2012 production file (5,000 balance lines, 1,000 partners)", "prod_5000.xml", ProdReportXml(2500).toUtf8(), 3.0},
        {"envelope (10,000 waste lines, 3,000 companies)", "obalka_10000.xml", Obalka(10000, 3000), 3.0},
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
