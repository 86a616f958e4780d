/*
 * Works out a database's type from its file name and opens connections. Each type maps to one
 * keyword, and p_GetDbType searches the file name from ParseDatabasePath for the keywords in a
 * fixed order. p_OpenDbConnection opens and starts the given connection. When the database name
 * carries a file year, it instead builds a separate connection to the name without the year, with
 * the same user name and password and its own default transaction. pCreated then tells the caller
 * to free that connection. The host and user name helpers read them from the operating system.
 */
#include "core/db/DAdbcfg.h"

#include "core/util/DADbPath.h"
#include "core/util/DAfunc.h"
#include "platform/firebird/FIBDatabase.h"

#include <pwd.h>
#include <unistd.h>

QString DbTypeKeyword(TDbType pType)
{
    switch (pType) {
    case dbtVULSK: return QStringLiteral("vulsk");
    case dbtVUL: return QStringLiteral("vul");
    case dbtVELD: return QStringLiteral("veld");
    case dbtMARVEN: return QStringLiteral("marven");
    case dbtQUELM: return QStringLiteral("quelm");
    case dbtSOLVAR: return QStringLiteral("solvar");
    // dbtUnknown and any value not listed give an empty keyword.
    default: return QString();
    }
}

QString p_GetComputerName()
{
    char name[256] = {};
    // One byte is held back so the buffer keeps a terminating zero even if the name is cut short.
    if (gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(name);
}

QString p_GetUserName()
{
    // the account the program runs under, not a name the environment claims
    if (const passwd* entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    // Used only when no password entry exists for the effective user.
    return qEnvironmentVariable("USER");
}

TDbType p_GetDbType(TFIBDatabase* pDatabase, bool pShowMessage)
{
    // A missing or blank database name gives dbtUnknown without any message.
    if (!pDatabase || pDatabase->DBName().trimmed().isEmpty())
        return dbtUnknown;
    QString server, folder, name, ext;
    if (!ParseDatabasePath(pDatabase->DBName(), server, folder, name, ext))
        return dbtUnknown;
    const QString lower = name.toLower();
    // "vulsk" before "vul": a name holding the longer keyword holds the shorter one too
    for (TDbType type : {dbtVULSK, dbtVUL, dbtVELD, dbtMARVEN, dbtQUELM, dbtSOLVAR})
        if (lower.contains(DbTypeKeyword(type)))
            return type;
    if (pShowMessage)
        ShowMessageBoxStr(QStringLiteral("Neznámý typ databáze!\r\nU databáze %1 nebyl rozpoznán typ databáze.")
                              .arg(pDatabase->DBName()),
                          QStringLiteral("Upozornění"), 48);
    return dbtUnknown;
}

TFIBDatabase* p_OpenDbConnection(bool& pCreated, TFIBDatabase* pDatabase, bool pPFib)
{
    pCreated = false;
    TFIBDatabase* result = pDatabase;
    try {
        int year = 0;
        // A name with a file year leads to a new connection. The passed connection itself is then
        // neither opened nor started.
        if (pDatabase && GetDbFileYear(pDatabase->DBName(), year)) {
            TFIBDatabase* shared = pPFib ? new TpFIBDatabase() : new TFIBDatabase();
            pCreated = true;
            result = shared;
            shared->ConnectParams().UserName = pDatabase->ConnectParams().UserName;
            shared->ConnectParams().Password = pDatabase->ConnectParams().Password;
            QString name;
            RemoveDbFileYear(pDatabase->DBName(), name);
            shared->SetDBName(name);
            // the transaction goes with its connection
            TFIBTransaction* transaction = pPFib ? new TpFIBTransaction(shared) : new TFIBTransaction(shared);
            shared->SetDefaultTransaction(transaction);
        }
        // With no connection passed in, nothing is opened and null is returned.
        if (result) {
            if (!result->Connected())
                result->Open();
            if (result->DefaultTransaction() && !result->DefaultTransaction()->Active())
                result->DefaultTransaction()->StartTransaction();
        }
    } catch (...) {
        // the caller tests the connection's state
    }
    return result;
}
