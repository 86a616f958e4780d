// The product family's databases as this program makes them: the schema of the two kinds
// (vul.sql, veld.sql, each followed by export.sql) and of the RES register (res.sql),
// compiled in and also runnable by isql-fb, and the code lists that a new database is
// filled with.
#pragma once

#include "platform/firebird/FIBDatabase.h"

#include <QString>
#include <QStringList>
#include <memory>

enum class TFamilyDbKind { Vul, Veld, Res };

// The scripts that make a database of the kind, in the order they run.
QStringList FamilySchemaScripts(TFamilyDbKind pKind);
// The text of a compiled-in file of this library ("vul.sql", "codelists/katalog.txt").
QString FamilyResourceText(const QString& pName);

// Creates the database file (which must not exist yet) with the kind's schema and
// returns it connected, with a started default transaction that it owns. The file name
// should carry the kind's keyword ("vul2021.fdb", "veld.fdb"), since the family's code
// tells the kind by it. pForcedWrites off suits throw-away databases.
std::unique_ptr<TpFIBDatabase> CreateFamilyDatabase(const QString& pPath, TFamilyDbKind pKind,
                                                    bool pForcedWrites = true);

// Fills the code lists of a family database of either kind from the compiled-in lists:
// states, municipalities with their ORP, the ORP, vehicle makes (kind vul), a sample of
// the waste catalogue and of the handling codes (kind vul). Existing rows are updated,
// so filling twice changes nothing. Commits (retaining) on the default transaction.
void FillCodeLists(TFIBDatabase* pDatabase);
