// Fresh embedded family databases of either kind for the module's tests.
#pragma once

#include "ds2012/db/FamilyDatabase.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ds2012/Ds2012TestHost.h"
#include "tests/support/firebird/TestDatabase.h"

#include <QString>

// The whole schema of a kind, as CreateFamilyDatabase runs it.
inline QString Schema(TFamilyDbKind pKind)
{
    QString script;
    for (const QString& file : FamilySchemaScripts(pKind))
        script += FamilyResourceText(file) + QLatin1Char('\n');
    return script;
}

// A database of the kind under a file name that tells the kind.
inline TestDatabase FamilyDb(TFamilyDbKind pKind)
{
    return TestDatabase(Schema(pKind), pKind == TFamilyDbKind::Vul ? QStringLiteral("vul.fdb")
                                                                    : QStringLiteral("veld.fdb"));
}

// A database of the kind with the tests' host on it, the message boxes recorded.
struct FamilyDbHost
{
    explicit FamilyDbHost(TFamilyDbKind pKind) : db(FamilyDb(pKind)) {}

    RecordingMessageService boxes;
    RecordingMessageService::Scope scope{boxes};
    TestDatabase db;
    Ds2012TestHost host{db.Database()};
};
