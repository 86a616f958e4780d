// The fixed cost of one report on the command line, against the cost of the program
// itself: the same road program is started on a typical report (the bundled 2021
// production report, exported to PDF; the shell opening the result is not part of it) and
// on a file that does not exist (start-up, a clean failure, exit). Prints the minimum,
// median and maximum of both and the ratio of the medians.
//
//   bench_road [RUNS]
#include "bench/SpustCli.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times
{
    double min = 0, median = 0, max = 0;
};

// Runs the road program on `file` `runs` times; false when an exit status was not `status`.
bool Measure(const QString& file, int status, int runs, const QProcessEnvironment& environment, Times& times)
{
    const std::vector<double> seconds = CasyBehu(QStringLiteral(TRALVIN_ROAD_CLI), {file}, runs, environment, status);
    if (seconds.empty())
        return false;
    times = {seconds.front(), seconds[seconds.size() / 2], seconds.back()};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QTemporaryDir temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp.path());

    Times report, failure;
    if (!Measure(QStringLiteral(TRALVIN_EXAMPLE_REPORT), 0, runs, environment, report)
        || !Measure(temp.filePath(QStringLiteral("neni.xml")), 2, runs, environment, failure))
        return 1;
    const double ratio = report.median / failure.median;
    std::printf("road: %d runs each\n"
                "  typical report to PDF: min %.3f s, median %.3f s, max %.3f s\n"
                "  start and fail (missing file): min %.3f s, median %.3f s, max %.3f s\n"
                "  ratio of the medians %.2f (goal <= 2): %s\n",
                runs, report.min, report.median, report.max, failure.min, failure.median, failure.max, ratio,
                ratio <= 2.0 ? "met" : "NOT met");
    return 0;
}
