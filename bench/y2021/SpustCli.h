// The timed run of the benchmarks' command-line program (bench_odp_prod_cli): the median
// wall time of shown reports, for every benchmark that shows a generated file.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

// Median wall time of pRuns runs of pProgram on pSoubor; negative when a run failed.
inline double SpustCli(const QString& pProgram, const QString& pSoubor, int pRuns, const QProcessEnvironment& pProstredi)
{
    std::vector<double> casy;
    for (int i = 0; i < pRuns; ++i) {
        QProcess process;
        process.setProcessEnvironment(pProstredi);
        QElapsedTimer timer;
        timer.start();
        process.start(pProgram, {pSoubor});
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::fprintf(stderr, "run failed (exit %d): %s\n", process.exitCode(), process.readAllStandardError().constData());
            return -1;
        }
        casy.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}
