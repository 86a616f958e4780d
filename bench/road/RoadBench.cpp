// Wall time from process start to the exported PDF of a one-page report on the command
// line (the shell opening the result is not part of it). Runs the road program a number
// of times and prints the minimum, median and maximum.
//
//   bench_road [RUNS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QTemporaryDir temp;
    const QString report = temp.filePath(QStringLiteral("hlaseni.xml"));
    QFile file(report);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F_ODP_PROD version=\"2021\" revision=\"1\">"
               "<meta-info/><nazev>Odpadová společnost, a.s.</nazev></F_ODP_PROD>");
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(QStringLiteral(TRALVIN_ROAD_CLI), {report});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed (exit %d): %s\n", i, process.exitCode(),
                         process.readAllStandardError().constData());
            return 1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("road: %d runs, process start to exported PDF: min %.3f s, median %.3f s, max %.3f s (goal < 0.300 s): %s\n",
                runs, times.front(), median, times.back(), median < 0.3 ? "met" : "NOT met");
    return 0;
}
