// Fresh embedded family databases of either kind for the module's tests.
#pragma once

#include "ds2012/db/FamilyDatabase.h"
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
