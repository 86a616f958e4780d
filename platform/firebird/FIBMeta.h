// Look-ups in Firebird's system tables and the running of SQL scripts, always with bound
// parameters: names of tables, keys and generators never become part of an SQL text
// unless they are checked and quoted first.
#pragma once

#include "platform/firebird/FIBDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace FIBMeta {

// The name as a quoted SQL identifier: in double quotes, every quote inside doubled.
QString QuoteIdentifier(const QString& pName);

// Each look-up runs on pTransaction, else on the database's default transaction, else on
// a transaction of its own; the database is connected when needed. Names are compared as
// stored (unquoted names are stored in capitals).
bool TableExists(TFIBDatabase* pDatabase, const QString& pTable, TFIBTransaction* pTransaction = nullptr);
// The primary key's columns in key order; empty when the table has none.
QStringList PrimaryKeyFields(TFIBDatabase* pDatabase, const QString& pTable, TFIBTransaction* pTransaction = nullptr);

struct TRelationField
{
    QString Name;
    bool Computed = false;
};
// The table's columns in their field order.
QList<TRelationField> RelationFields(TFIBDatabase* pDatabase, const QString& pTable,
                                     TFIBTransaction* pTransaction = nullptr);

// Advances the generator (sequence) by pStep and returns its new value; an unknown
// generator raises EFIBError.
qint64 GenId(TFIBDatabase* pDatabase, const QString& pGenerator, qint64 pStep = 1,
             TFIBTransaction* pTransaction = nullptr);

// Runs a script as isql would: statements end with the current terminator ("SET TERM ^ ;"
// changes it), comments and literals are respected, "COMMIT" commits, "SET ..." lines
// other than SET TERM are skipped. Every statement is committed as it runs, so later
// statements see the objects of earlier ones. A failure raises EFIBError naming the
// statement's first line.
void ExecuteScript(TFIBDatabase* pDatabase, const QString& pScript);
// The statements of a script, split as ExecuteScript splits them.
QStringList SplitScript(const QString& pScript);

} // namespace FIBMeta
