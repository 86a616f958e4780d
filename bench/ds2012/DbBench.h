// What the database benchmarks share: the application with its message boxes recorded, the
// number of runs from the command line (3 when none is given), a temporary folder, and a
// fresh embedded database of the family's own kind for each run.
#pragma once

#include "ds2012/db/FamilyDatabase.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>

struct TDbBench
{
    TDbBench(int& argc, char** argv) : app(argc, argv), runs(argc > 1 ? std::max(1, std::atoi(argv[1])) : 3) {}

    // The database of run pRun, its code lists not yet filled.
    std::unique_ptr<TpFIBDatabase> Databaze(int pRun) const
    {
        return CreateFamilyDatabase(dir.filePath(QStringLiteral("vul%1.fdb").arg(pRun)), TFamilyDbKind::Vul, false);
    }

    QApplication app;
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope{boxes};
    const int runs;
    QTemporaryDir dir;
};
