/*
 * Holds the Firebird connection, its transactions and the error type. TFIBDatabase attaches with a
 * parameter block built in Attach and keeps sets of registered transactions and queries, which it
 * tells to end before it detaches. TFIBTransaction starts a read-committed, waiting transaction
 * with a one-byte lock timeout, and ends its queries' cursors before a full commit or rollback.
 * TFIBWorkScope nests on a transaction through its hold count: while a hold is taken, Commit and
 * CommitRetaining do nothing, and only the outermost scope commits or rolls back, both retaining,
 * when it ends.
 */
#include "platform/firebird/FIBDatabase.h"

#include "platform/firebird/FIBClient.h"
#include "platform/firebird/FIBQuery.h"

#include <exception>

using namespace Firebird;

// ---- EFIBError -------------------------------------------------------------------------

EFIBError::EFIBError(QString pMessage, int pSqlCode, QString pSqlState, QList<qint64> pCodes, QStringList pArguments)
    : Exception(std::move(pMessage)), FSqlCode(pSqlCode), FSqlState(std::move(pSqlState)), FCodes(std::move(pCodes)),
      FArguments(std::move(pArguments))
{
}

QString EFIBError::ConstraintName() const
{
    // The first unique, foreign key or check violation entry that carries an argument gives the
    // constraint name as its first argument.
    for (const Entry& entry : FEntries) {
        if ((entry.code == isc_unique_key_violation || entry.code == isc_foreign_key
             || entry.code == isc_check_constraint)
            && !entry.arguments.isEmpty())
            return entry.arguments.first();
    }
    return QString();
}

QString EFIBError::ExceptionName() const
{
    // A user exception is reported as isc_except with its number, followed by
    // isc_except2 (or isc_random) naming it.
    bool except = false;
    // Only an isc_except2 or isc_random entry after an isc_except counts; one before it is
    // skipped.
    for (const Entry& entry : FEntries) {
        if (entry.code == isc_except) {
            except = true;
            continue;
        }
        if (except && (entry.code == isc_except2 || entry.code == isc_random) && !entry.arguments.isEmpty())
            return entry.arguments.first();
    }
    return QString();
}

// ---- TFIBDatabase ----------------------------------------------------------------------

TFIBDatabase::TFIBDatabase(QObject* pParent) : QObject(pParent) {}

TFIBDatabase::~TFIBDatabase()
{
    try {
        Close();
    } catch (...) {
        // A connection that cannot be closed cleanly is dropped with the process.
    }
    // The sets are copied because the callees unregister themselves, as
    // SetDefaultDatabase(nullptr) calls UnregisterTransaction on this database. Afterwards no
    // transaction or query refers to this object.
    for (TFIBTransaction* t : std::set<TFIBTransaction*>(FTransactions))
        t->SetDefaultDatabase(nullptr);
    for (TFIBQuery* q : std::set<TFIBQuery*>(FQueries))
        q->SetDatabase(nullptr);
}

void TFIBDatabase::SetDBName(const QString& pName)
{
    // The same name keeps the connection; a new name closes it, and the next Open attaches to the
    // new database.
    if (pName == FDBName)
        return;
    Close();
    FDBName = pName;
}

void TFIBDatabase::SetSQLDialect(int pDialect)
{
    // Nothing is stored, because Attach always asks for dialect 3.
    if (pDialect != 3)
        throw EFIBError(QStringLiteral("Podporován je pouze SQL dialekt 3."));
}

bool TFIBDatabase::IsEmbedded() const
{
    // "/data/a.fdb" (no colon) and "/mnt/x:a.fdb" (slash before colon) are local paths; in
    // "server:/data/a.fdb" the colon comes first, so it names a server.
    const QString name = FDBName.trimmed();
    const int colon = name.indexOf(QLatin1Char(':'));
    const int slash = name.indexOf(QLatin1Char('/'));
    return colon < 0 || (slash >= 0 && slash < colon);
}

void TFIBDatabase::SetConnected(bool pConnected)
{
    if (pConnected)
        Open();
    else
        Close();
}

void TFIBDatabase::Open()
{
    // pForcedWrites matters only on creation; a connection already open is kept.
    if (!Connected())
        Attach(false, 0, true);
}

void TFIBDatabase::CreateDatabase(int pPageSize, bool pForcedWrites)
{
    // The old connection closes first, and Attach stays attached to the database it creates.
    Close();
    Attach(true, pPageSize, pForcedWrites);
}

void TFIBDatabase::Attach(bool pCreate, int pPageSize, bool pForcedWrites)
{
    if (FDBName.trimmed().isEmpty())
        throw EFIBError(QStringLiteral("Není zadána cesta k databázi."));
    const FIBClient::Api& api = FIBClient::Load();
    FIBClient::Status status;
    IXpbBuilder* dpb = api.util->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    status.Check();
    // The local object frees the builder on every exit, including the exceptions from Check below.
    struct Dispose
    {
        IXpbBuilder* b;
        ~Dispose() { b->dispose(); }
    } disposeDpb{dpb};
    // With no user name given, the block names SYSDBA.
    const QByteArray user = (FParams.UserName.isEmpty() ? QStringLiteral("SYSDBA") : FParams.UserName).toUtf8();
    dpb->insertString(&status, isc_dpb_user_name, user.constData());
    if (!FParams.Password.isEmpty())
        dpb->insertString(&status, isc_dpb_password, FParams.Password.toUtf8().constData());
    if (!FParams.RoleName.isEmpty())
        dpb->insertString(&status, isc_dpb_sql_role_name, FParams.RoleName.toUtf8().constData());
    dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
    if (IsEmbedded())  // a plain path never goes to a server, even when one runs here
        dpb->insertString(&status, isc_dpb_config, "Providers = Engine12");
    if (pCreate) {
        dpb->insertInt(&status, isc_dpb_page_size, pPageSize);
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&status, isc_dpb_force_write, pForcedWrites ? 1 : 0);
    }
    // Errors from the inserts above stay in the status and are checked once here, before anything
    // is sent.
    status.Check();
    const QByteArray name = FDBName.trimmed().toUtf8();
    IAttachment* attachment = pCreate
        ? api.provider->createDatabase(&status, name.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status))
        : api.provider->attachDatabase(&status, name.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
    status.Check();
    // FAttachment is set only after a successful call, so a failure leaves the database closed.
    FAttachment = attachment;
}

void TFIBDatabase::Close()
{
    if (!FAttachment)
        return;
    // Queries are told first, then transactions, which roll back, so cursors end before their
    // transaction does.
    for (TFIBQuery* q : std::set<TFIBQuery*>(FQueries))
        q->DatabaseClosing();
    for (TFIBTransaction* t : std::set<TFIBTransaction*>(FTransactions))
        t->DatabaseClosing();
    FIBClient::Status status;
    // A successful detach releases the handle itself; only a failed one needs release.
    FAttachment->detach(&status);
    if (status.Failed()) {
        // The connection is gone either way (a lost server); only the handle is left.
        status.Clear();
        FAttachment->release();
    }
    FAttachment = nullptr;
}

TFIBTransaction* TFIBDatabase::DefaultTransaction() const
{
    // Once the guard no longer holds the transaction, there is no default.
    return FDefaultTransactionGuard ? FDefaultTransaction : nullptr;
}

void TFIBDatabase::SetDefaultTransaction(TFIBTransaction* pTransaction)
{
    FDefaultTransaction = pTransaction;
    FDefaultTransactionGuard = pTransaction;
    if (pTransaction) {
        // Forget a transaction that is freed before its database.
        connect(pTransaction, &QObject::destroyed, this, [this, pTransaction] {
            if (FDefaultTransaction == pTransaction) {
                FDefaultTransaction = nullptr;
                FDefaultTransactionGuard = nullptr;
            }
        });
        // A transaction already bound to a database keeps it; one without a database gets this
        // one.
        if (!pTransaction->DefaultDatabase())
            pTransaction->SetDefaultDatabase(this);
    }
}

// ---- TFIBTransaction -------------------------------------------------------------------

TFIBTransaction::TFIBTransaction(QObject* pParent) : QObject(pParent) {}

TFIBTransaction::~TFIBTransaction()
{
    // An open transaction is rolled back with errors swallowed; then its queries lose it and its
    // database forgets it.
    if (FTransaction) {
        try {
            DoRollback(false);
        } catch (...) {
        }
    }
    for (TFIBQuery* q : std::set<TFIBQuery*>(FQueries))
        q->SetTransaction(nullptr);
    if (FDatabase)
        FDatabase->UnregisterTransaction(this);
}

void TFIBTransaction::SetDefaultDatabase(TFIBDatabase* pDatabase)
{
    if (pDatabase == FDatabase)
        return;
    // An active transaction stays on its database, since its handle was started on that database's
    // attachment.
    if (Active())
        throw EFIBError(QStringLiteral("Databázi nelze změnit za běhu transakce."));
    if (FDatabase)
        FDatabase->UnregisterTransaction(this);
    FDatabase = pDatabase;
    if (FDatabase)
        FDatabase->RegisterTransaction(this);
}

void TFIBTransaction::CheckActive(const char* pWhat) const
{
    if (!FTransaction)
        throw EFIBError(QStringLiteral("Transakce není aktivní (%1).").arg(QLatin1String(pWhat)));
}

void TFIBTransaction::StartTransaction()
{
    if (FTransaction)
        throw EFIBError(QStringLiteral("Transakce již byla zahájena."));
    if (!FDatabase)
        throw EFIBError(QStringLiteral("Transakce nemá nastavenou databázi."));
    // The database is attached here if it is not yet connected.
    FDatabase->Open();
    // The timeout fills one byte of the block (the 1 before it is its length), so it is clamped:
    // 600 becomes 255 and -1 becomes 0.
    const unsigned char timeout = static_cast<unsigned char>(qBound(0, FLockTimeout, 255));
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write,        isc_tpb_read_committed,
                                 isc_tpb_rec_version, isc_tpb_wait, isc_tpb_lock_timeout, 1, timeout};
    FIBClient::Status status;
    ITransaction* transaction = FDatabase->Handle()->startTransaction(&status, sizeof tpb, tpb);
    status.Check();
    FTransaction = transaction;
}

void TFIBTransaction::EndCursors()
{
    for (TFIBQuery* q : std::set<TFIBQuery*>(FQueries))
        q->TransactionEnding();
}

void TFIBTransaction::DoCommit(bool pRetaining)
{
    CheckActive("commit");
    FIBClient::Status status;
    // A retaining commit keeps the handle and the cursors; a full commit ends the cursors first
    // and then drops the handle.
    if (pRetaining) {
        FTransaction->commitRetaining(&status);
        status.Check();
        return;
    }
    EndCursors();
    FTransaction->commit(&status);
    status.Check();
    FTransaction = nullptr;  // a committed transaction releases its handle itself
}

void TFIBTransaction::DoRollback(bool pRetaining)
{
    CheckActive("rollback");
    FIBClient::Status status;
    if (pRetaining) {
        FTransaction->rollbackRetaining(&status);
        status.Check();
        return;
    }
    EndCursors();
    FTransaction->rollback(&status);
    if (status.Failed()) {
        // A transaction of a lost connection cannot be rolled back; its handle goes anyway.
        EFIBError error = FIBClient::MakeError(&status);
        FTransaction->release();
        FTransaction = nullptr;
        throw error;
    }
    FTransaction = nullptr;
}

void TFIBTransaction::Commit()
{
    // While a TFIBWorkScope holds the transaction, a commit only checks that it is active; the
    // outermost scope commits when it ends.
    if (FHold > 0) {
        CheckActive("commit");
        return;
    }
    DoCommit(false);
}

void TFIBTransaction::CommitRetaining()
{
    if (FHold > 0) {
        CheckActive("commit");
        return;
    }
    DoCommit(true);
}

void TFIBTransaction::Rollback()
{
    // Rollback ignores the hold count and rolls back at once.
    DoRollback(false);
}

void TFIBTransaction::RollbackRetaining()
{
    DoRollback(true);
}

void TFIBTransaction::DatabaseClosing()
{
    // This runs as the database closes; a rollback error is swallowed so the close goes on.
    if (FTransaction) {
        try {
            DoRollback(false);
        } catch (...) {
        }
    }
}

// ---- TFIBWorkScope ---------------------------------------------------------------------

TFIBWorkScope::TFIBWorkScope(TFIBTransaction* pTransaction)
    : FTransaction(pTransaction), FUncaught(std::uncaught_exceptions())
{
    if (!FTransaction)
        throw EFIBError(QStringLiteral("Pracovní jednotka nemá transakci."));
    // The scope starts the transaction if it is not running.
    if (!FTransaction->Active())
        FTransaction->StartTransaction();
    // Only the scope that takes the first hold is outer; it clears a failure flag left by an
    // earlier nesting.
    FOuter = FTransaction->FHold == 0;
    if (FOuter)
        FTransaction->FScopeFailed = false;
    ++FTransaction->FHold;
}

TFIBWorkScope::~TFIBWorkScope() noexcept(false)
{
    --FTransaction->FHold;
    // More uncaught exceptions than at construction means this scope ends by an exception.
    const bool unwinding = std::uncaught_exceptions() > FUncaught;
    // A scope that did not record success marks the whole nesting as failed, so an outer Success()
    // cannot commit an inner failure.
    if (!FSucceeded)
        FTransaction->FScopeFailed = true;
    // Inner scopes stop here; the outermost one decides for all.
    if (!FOuter)
        return;
    const bool failed = FTransaction->FScopeFailed;
    FTransaction->FScopeFailed = false;
    if (!FTransaction->Active())
        return;
    // A failed nesting is rolled back retaining; the rollback's error is rethrown only when no
    // exception is already leaving, because throwing during unwinding would end the program.
    if (failed) {
        try {
            FTransaction->DoRollback(true);
        } catch (...) {
            if (!unwinding)
                throw;
        }
        return;
    }
    if (unwinding) {
        // Success() was called, yet an exception leaves the scope: nothing is committed.
        try {
            FTransaction->DoRollback(true);
        } catch (...) {
        }
        return;
    }
    // Every scope succeeded and no exception is leaving, so the work is committed retaining; a
    // commit error leaves the destructor.
    FTransaction->DoCommit(true);
}
