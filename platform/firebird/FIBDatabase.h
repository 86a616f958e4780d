// Connections and transactions of the Firebird access layer.
//
// A database name "server:path" reaches a Firebird server; a plain path opens the file
// through the embedded engine of the client library, which needs neither a server nor
// root: the user is SYSDBA without a password and, unless FIREBIRD_LOCK is set, the
// engine keeps its lock files in the user's private temporary folder. Connections always
// speak UTF8 in SQL dialect 3.
//
// A transaction reads committed record versions and waits a bounded time for locks.
// Commits and rollbacks come both hard (the transaction ends, its cursors close) and
// retaining (the work is final, the transaction and its cursors go on). TFIBWorkScope
// turns a sequence of such commits into one unit of work.
#pragma once

#include "platform/base/Exception.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <set>

namespace Firebird {
class IAttachment;
class ITransaction;
}
class TFIBTransaction;
class TFIBQuery;

// A failed call of the database: Firebird's message (or a Czech text of this layer), the
// SQLCODE and SQLSTATE, and the status vector as its error codes and text arguments.
class EFIBError : public Exception
{
public:
    explicit EFIBError(QString pMessage, int pSqlCode = 0, QString pSqlState = QString(),
                       QList<qint64> pCodes = {}, QStringList pArguments = {});

    int SQLCode() const { return FSqlCode; }
    const QString& SQLState() const { return FSqlState; }
    // The error codes of the status vector in order, and every text argument in order.
    const QList<qint64>& ErrorCodes() const { return FCodes; }
    const QStringList& Arguments() const { return FArguments; }
    bool HasErrorCode(qint64 pCode) const { return FCodes.contains(pCode); }
    // The name of the violated primary, unique, foreign-key or check constraint
    // ("PK_FIRMA"); empty for other errors.
    QString ConstraintName() const;
    // The name of the user exception raised by a trigger or procedure ("E_NAKLODP_PART");
    // empty for other errors.
    QString ExceptionName() const;

    // Filled by the layer: each error code with the text arguments that follow it.
    struct Entry
    {
        qint64 code;
        QStringList arguments;
    };
    void SetEntries(QList<Entry> pEntries) { FEntries = std::move(pEntries); }

private:
    int FSqlCode;
    QString FSqlState;
    QList<qint64> FCodes;
    QStringList FArguments;
    QList<Entry> FEntries;
};

struct TFIBConnectParams
{
    QString UserName;   // empty: SYSDBA
    QString Password;
    QString RoleName;
    // Always UTF8; other character sets are not offered.
    QString CharSet() const { return QStringLiteral("UTF8"); }
};

class TFIBDatabase : public QObject
{
    Q_OBJECT

public:
    explicit TFIBDatabase(QObject* pParent = nullptr);
    ~TFIBDatabase() override;

    const QString& DBName() const { return FDBName; }
    // Changing the name of an open connection closes it first.
    void SetDBName(const QString& pName);
    TFIBConnectParams& ConnectParams() { return FParams; }
    const TFIBConnectParams& ConnectParams() const { return FParams; }
    int SQLDialect() const { return 3; }
    // Only dialect 3 exists here; any other value raises.
    void SetSQLDialect(int pDialect);
    // A plain path (no "server:" in front) is opened by the embedded engine.
    bool IsEmbedded() const;

    void Open();
    // Open transactions are rolled back and every query's statement is released first.
    void Close();
    bool Connected() const { return FAttachment != nullptr; }
    void SetConnected(bool pConnected);

    // Creates the database file named by DBName (UTF8 as default character set) and stays
    // connected to it. An existing file is never overwritten: Firebird refuses it. Without
    // forced writes a commit does not wait for the disk (for throw-away databases).
    void CreateDatabase(int pPageSize = 8192, bool pForcedWrites = true);

    TFIBTransaction* DefaultTransaction() const;
    // Also makes this database the transaction's default database when it has none.
    void SetDefaultTransaction(TFIBTransaction* pTransaction);

    // The attachment, for the layer's own classes; null when closed.
    Firebird::IAttachment* Handle() const { return FAttachment; }
    void RegisterQuery(TFIBQuery* pQuery) { FQueries.insert(pQuery); }
    void UnregisterQuery(TFIBQuery* pQuery) { FQueries.erase(pQuery); }
    void RegisterTransaction(TFIBTransaction* pTransaction) { FTransactions.insert(pTransaction); }
    void UnregisterTransaction(TFIBTransaction* pTransaction) { FTransactions.erase(pTransaction); }

private:
    void Attach(bool pCreate, int pPageSize, bool pForcedWrites);

    QString FDBName;
    TFIBConnectParams FParams;
    Firebird::IAttachment* FAttachment = nullptr;
    TFIBTransaction* FDefaultTransaction = nullptr;
    QObject* FDefaultTransactionGuard = nullptr;
    std::set<TFIBQuery*> FQueries;
    std::set<TFIBTransaction*> FTransactions;
};

// The extended connection class of the product family; it behaves as TFIBDatabase and
// exists so that code can tell which kind a caller made.
class TpFIBDatabase : public TFIBDatabase
{
    Q_OBJECT

public:
    using TFIBDatabase::TFIBDatabase;
};

class TFIBTransaction : public QObject
{
    Q_OBJECT

public:
    explicit TFIBTransaction(QObject* pParent = nullptr);
    ~TFIBTransaction() override;

    TFIBDatabase* DefaultDatabase() const { return FDatabase; }
    // Not while the transaction is active.
    void SetDefaultDatabase(TFIBDatabase* pDatabase);
    // Seconds a statement waits for a row locked by another transaction (default 10).
    int LockTimeout() const { return FLockTimeout; }
    void SetLockTimeout(int pSeconds) { FLockTimeout = pSeconds; }

    bool Active() const { return FTransaction != nullptr; }
    bool InTransaction() const { return Active(); }
    // Connects the database when it is closed; raises when already active.
    void StartTransaction();
    // The hard forms end the transaction and close the cursors of its queries.
    void Commit();
    void Rollback();
    // The retaining forms make the work final (or undo it) and go on with open cursors.
    void CommitRetaining();
    void RollbackRetaining();

    // While a work scope is open, Commit and CommitRetaining leave the work pending.
    bool CommitsHeld() const { return FHold > 0; }

    Firebird::ITransaction* Handle() const { return FTransaction; }
    void RegisterQuery(TFIBQuery* pQuery) { FQueries.insert(pQuery); }
    void UnregisterQuery(TFIBQuery* pQuery) { FQueries.erase(pQuery); }
    // The database closes: the transaction is rolled back and forgets its database.
    void DatabaseClosing();

private:
    friend class TFIBWorkScope;
    void CheckActive(const char* pWhat) const;
    void EndCursors();
    void DoCommit(bool pRetaining);
    void DoRollback(bool pRetaining);

    TFIBDatabase* FDatabase = nullptr;
    Firebird::ITransaction* FTransaction = nullptr;
    int FLockTimeout = 10;
    int FHold = 0;
    bool FScopeFailed = false;  // an inner work scope ended without success
    std::set<TFIBQuery*> FQueries;
};

class TpFIBTransaction : public TFIBTransaction
{
    Q_OBJECT

public:
    using TFIBTransaction::TFIBTransaction;
};

// One unit of work on a transaction: started when not active; while the scope is open the
// commits of the code inside are held back. Success() marks the work done; the scope then
// commits (retaining) when it ends, and otherwise, also when an exception leaves it, rolls
// everything since its start back (retaining). Scopes nest: only the outermost one ends
// the work, and an inner scope that ends without Success() makes the outer one roll back.
class TFIBWorkScope
{
public:
    explicit TFIBWorkScope(TFIBTransaction* pTransaction);
    ~TFIBWorkScope() noexcept(false);
    TFIBWorkScope(const TFIBWorkScope&) = delete;
    TFIBWorkScope& operator=(const TFIBWorkScope&) = delete;

    void Success() { FSucceeded = true; }

private:
    TFIBTransaction* FTransaction;
    bool FSucceeded = false;
    bool FOuter = false;
    int FUncaught;
};

namespace FIBClient {
// For tests: the file name of the client library to load at the next connection
// (default "libfbclient.so.2"). A name that cannot be loaded makes connections fail with
// the Czech text of a missing client library.
void SetLibraryName(const QString& pName);
QString LibraryName();
}
