// The waste production report of a schema year on the command line: a generated report with 5,000 rows
// of list 2 and 1,000 partners, and a typical one with 50 rows, each shown as PDF by the
// program (bench_odp_prod_cli, the real start-up and road). Prints the wall time from
// process start to the exported PDF (median of the runs) and the peak memory of the
// program, against the goals (< 3 s and < 400 MB; < 0.5 s). Then the floor: the same
// report prepared in-process and its items drawn bare onto Qt's PDF writer (no engine, no
// export bookkeeping). The engine's goal: preparing the large report and exporting it take at
// most 1.2 times that drawing (processor time). The whole run against the drawing is printed
// beside it; it also holds the start, reading the file and filling the report.
//
//   bench_odp_prod [RUNS [FOLDER [YEAR]]]: with FOLDER the generated reports are written there
//   and kept (hlaseni_50.xml, hlaseni_5000.xml), to be profiled by hand. YEAR is the schema
//   year of the generated files (2021, 2020, 2019, 2018, 2017 or 2016); the program built for a
//   year's folder (bench/y2020, bench/y2019, bench/y2018, bench/y2017, bench/y2016) takes that
//   year by default.
#include "bench/SpustCli.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

QString Partner(int i)
{
    switch (i % 4) {
    case 0:
        return QStringLiteral("<subjekt><ic>%1</ic><icz><icz>CZJ%2</icz></icz><nazev>Odpadová firma %3 s.r.o.</nazev>"
                              "<ulice>Průmyslová</ulice><cisloPopisne>%3</cisloPopisne><iczuj>586846</iczuj>"
                              "<obecNazev>Jihlava</obecNazev><psc>58601</psc></subjekt>")
            .arg(10000000 + i).arg(i, 5, 10, QLatin1Char('0')).arg(i);
    case 1:
        return QStringLiteral("<obec><ic>%1</ic><nazev>Obec %2</nazev><ulice>Náměstí</ulice><cisloPopisne>1</cisloPopisne>"
                              "<iczuj>568414</iczuj><obecNazev>Obec %2</obecNazev><psc>58001</psc></obec>")
            .arg(20000000 + i).arg(i);
    case 2:
        return QStringLiteral("<obcanObce><obecNazev>Obec %1</obecNazev><iczuj>568414</iczuj></obcanObce>").arg(i);
    default:
        return QStringLiteral("<zahranicniSubjekt><statKod>SK</statKod><statNazev>Slovensko</statNazev></zahranicniSubjekt>");
    }
}

#ifndef TRALVIN_BENCH_ROK
#define TRALVIN_BENCH_ROK 2021
#endif

// A report of schema year pRok with pRadky rows of list 2 (two balances per waste) and
// pPartneri partners. The establishment of 2019 and earlier has no zero-report mark.
QByteArray Hlaseni(int pRadky, int pPartneri, int pRok)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODP_PROD version=\"%1\" revision=\"1\"><meta-info/><sekce1>"
        "<rok>%1</rok><overovatel><orpSop><orpSopKod>6102</orpSopKod><orpSopText>Havlíčkův Brod</orpSopText></orpSop>"
        "</overovatel><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Technické služby, s.r.o.</nazev><ic>60728233"
        "</ic></pravnickaOsoba></spolecnostVyber></ohlasovatel><provozovna>%2<icp><icp>"
        "1005006007</icp></icp><nazev>Provozovna</nazev></provozovna><hlaseniVyplnil><jmeno>Hana</jmeno><prijmeni>"
        "Svobodová</prijmeni><datumVyplneni>2022-02-11</datumVyplneni></hlaseniVyplnil></sekce1><sekce2>")
                      .arg(pRok)
                      .arg(pRok >= 2020 ? QStringLiteral("<nuloveHlaseni>0</nuloveHlaseni>") : QString());
    for (int i = 0; i < pRadky / 2; ++i) {
        xml += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad číslo %2 z výroby</nazev>"
                              "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>%3</kategorieOdpaduVyberVycet>"
                              "<bilanceSeq><mnozstviOdpadu><celkem>%4.125</celkem></mnozstviOdpadu><kodZpusobuNakladani>"
                              "<kod>A00</kod></kodZpusobuNakladani></bilanceSeq><bilanceSeq><mnozstviOdpadu><celkem>%4.125"
                              "</celkem></mnozstviOdpadu><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
                              "<partnerIndex>%5</partnerIndex><osvedceniPo01012016><cisloOsvedceni>OS/%2"
                              "</cisloOsvedceni></osvedceniPo01012016></bilanceSeq></odpadSeq>")
                   .arg(150101 + i % 500).arg(i).arg(i % 7 ? QStringLiteral("O") : QStringLiteral("N"))
                   .arg(100 + i).arg(1 + i % pPartneri);
    }
    for (int i = 1; i <= pPartneri; ++i)
        xml += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner>%2</partner></partnerSeq>").arg(i).arg(Partner(i));
    xml += QStringLiteral("</sekce2></F_ODP_PROD>");
    return xml.toUtf8();
}

struct Kresleni
{
    double priprava = -1, sestaveniCpu = -1, kresleni = -1, kresleniCpu = -1;
    int listy = 0;
};

// Medians of pRuns in-process runs of a drawing mode ("--bare" or "--export").
Kresleni SpustKresleni(const QString& pSoubor, const char* pRezim, int pRuns, int pRok,
                       const QProcessEnvironment& pProstredi)
{
    std::vector<double> priprava, sestaveniCpu, kresleni, kresleniCpu;
    Kresleni k;
    for (int i = 0; i < pRuns; ++i) {
        QProcess process;
        process.setProcessEnvironment(pProstredi);
        process.start(QStringLiteral(TRALVIN_ODP_PROD_CLI), {QString::fromLatin1(pRezim), pSoubor, QString::number(pRok)});
        double a = 0, b = 0, c = 0, d = 0;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
            || std::sscanf(process.readAllStandardOutput().constData(), "%lf %lf %lf %lf %d", &a, &b, &c, &d, &k.listy) != 5) {
            std::fprintf(stderr, "%s run failed (exit %d): %s\n", pRezim, process.exitCode(),
                         process.readAllStandardError().constData());
            return Kresleni();
        }
        priprava.push_back(a);
        sestaveniCpu.push_back(b);
        kresleni.push_back(c);
        kresleniCpu.push_back(d);
    }
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    k.priprava = median(priprava);
    k.sestaveniCpu = median(sestaveniCpu);
    k.kresleni = median(kresleni);
    k.kresleniCpu = median(kresleniCpu);
    return k;
}

double PametMB()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// User and system time of all finished runs so far, in seconds: on a busy machine the
// processor time of a run says more than its wall time.
double CasProcesoru()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int rok = argc > 3 ? atoi(argv[3]) : TRALVIN_BENCH_ROK;
    std::printf("schema year %d\n", rok);
    QTemporaryDir temp;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("TMPDIR"), temp.path());

    const struct
    {
        const char* nazev;
        int radky;
        int partneri;
        double cil;
        double cilMB;
        double cilPodlaha;   // whole run against the bare drawing; 0: none
    } pripady[] = {{"typical report (50 rows, 10 partners)", 50, 10, 0.5, 0, 0},
                   {"large report (5,000 rows, 1,000 partners)", 5000, 1000, 3.0, 400, 1.2}};
    bool splneno = true;
    for (const auto& p : pripady) {
        const QString soubor = (argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])) : QDir(temp.path()))
                                   .filePath(QStringLiteral("hlaseni_%1.xml").arg(p.radky));
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(Hlaseni(p.radky, p.partneri, rok));
        f.close();
        const double cpuPred = CasProcesoru();
        const double cas = SpustCli(QStringLiteral(TRALVIN_ODP_PROD_CLI), soubor, runs, prostredi);
        const double cpu = (CasProcesoru() - cpuPred) / runs;
        if (cas < 0)
            return 1;
        const double pamet = PametMB();
        const bool ok = cas < p.cil && (p.cilMB == 0 || pamet < p.cilMB);
        splneno = splneno && ok;
        std::printf("%s: median %.3f s over %d runs (goal < %.1f s), processor time %.3f s per run, peak memory %.0f MB%s: %s\n",
                    p.nazev, cas, runs, p.cil, cpu, pamet, p.cilMB > 0 ? QStringLiteral(" (goal < %1 MB)").arg(p.cilMB).toLatin1().constData() : "",
                    ok ? "met" : "NOT met");
        const Kresleni bare = SpustKresleni(soubor, "--bare", runs, rok, prostredi);
        const Kresleni program = SpustKresleni(soubor, "--export", runs, rok, prostredi);
        if (bare.kresleni <= 0 || program.kresleni <= 0)
            return 1;
        // The engine's goal: preparing the filled report and exporting it costs at most 1.2
        // times drawing the same primitives bare. Processor times, which a busy machine
        // stretches least. The whole run (start, reading, filling besides) is printed beside.
        const double motor = (program.sestaveniCpu + program.kresleniCpu) / bare.kresleniCpu;
        const double pomerCelku = cpu / bare.kresleniCpu;
        const bool okPodlaha = p.cilPodlaha == 0 || motor <= p.cilPodlaha;
        splneno = splneno && okPodlaha;
        std::printf("  bare drawing of its %d sheets: %.3f s (processor %.3f s); in-process reading, filling and "
                    "preparation %.3f s, of it preparation %.3f s processor; the program's PDF export %.3f s "
                    "(processor %.3f s, %.2fx the bare drawing)\n"
                    "  preparation and export / bare drawing, processor time: %.2f%s; whole run / bare drawing: %.2f "
                    "(wall %.2f)\n",
                    bare.listy, bare.kresleni, bare.kresleniCpu, program.priprava, program.sestaveniCpu, program.kresleni,
                    program.kresleniCpu, program.kresleniCpu / bare.kresleniCpu, motor,
                    p.cilPodlaha > 0 ? (okPodlaha ? " (goal <= 1.2: met)" : " (goal <= 1.2: NOT met)") : "",
                    pomerCelku, cas / bare.kresleni);
    }
    return splneno ? 0 : 2;
}
