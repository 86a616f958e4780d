// The timed runs of a benchmark's command-line program: wall times of whole processes, for
// every benchmark that measures the program from start to exit.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

// Wall times in seconds of pRuns runs of pProgram with pArgs, sorted; empty when a run did
// not end normally with the exit status pStatus.
inline std::vector<double> CasyBehu(const QString& pProgram, const QStringList& pArgs, int pRuns,
                                    const QProcessEnvironment& pProstredi, int pStatus = 0)
{
    std::vector<double> casy;
    for (int i = 0; i < pRuns; ++i) {
        QProcess process;
        process.setProcessEnvironment(pProstredi);
        QElapsedTimer timer;
        timer.start();
        process.start(pProgram, pArgs);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != pStatus) {
            std::fprintf(stderr, "%s, run %d: exit %d instead of %d: %s\n", qPrintable(pArgs.join(QLatin1Char(' '))), i,
                         process.exitCode(), pStatus, process.readAllStandardError().constData());
            return {};
        }
        casy.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(casy.begin(), casy.end());
    return casy;
}

// Median wall time of pRuns runs of pProgram showing pSoubor; negative when a run failed.
inline double SpustCli(const QString& pProgram, const QString& pSoubor, int pRuns, const QProcessEnvironment& pProstredi)
{
    const std::vector<double> casy = CasyBehu(pProgram, {pSoubor}, pRuns, pProstredi);
    return casy.empty() ? -1 : casy[casy.size() / 2];
}
