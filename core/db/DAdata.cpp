/*
 * Runs single SQL commands and builds table SQL texts on top of the Firebird classes. TDASqlQry
 * does its work in the constructor: GetQuery picks or creates a query, a transaction that was not
 * running is started, the SQL and parameters are set, and the command executes. Finish, run from
 * the destructor, closes the query, commits only a transaction started here, and deletes only a
 * query created here. The DA_Sql* routines each hold one TDASqlQry on the stack and read its first
 * column. DA_SqlPrimaryKey and DA_SqlDataSetSql read the system tables through FIBMeta after
 * PrepareConnection, and DA_SqlDataSetSql also builds its refresh, update and delete conditions
 * from DA_SqlPrimaryKey.
 */
#include "core/db/DAdata.h"

#include "core/util/DAText.h"
#include "core/util/DAfunc.h"
#include "platform/firebird/FIBDataSet.h"
#include "platform/firebird/FIBMeta.h"

#include <QCoreApplication>
#include <QRegularExpression>

// ---- TDASqlQry -------------------------------------------------------------------------

TFIBQuery* TDASqlQry::GetQuery(QObject* pDbObject, TFIBTransaction* pTransaction, bool& pCreated)
{
    // False for the one path that hands back the caller's own extended query.
    pCreated = false;
    TFIBDatabase* database = qobject_cast<TFIBDatabase*>(pDbObject);
    TFIBQuery* query = qobject_cast<TFIBQuery*>(pDbObject);
    TFIBDataSet* dataSet = qobject_cast<TFIBDataSet*>(pDbObject);
    TFIBTransaction* transaction = nullptr;
    // A given transaction takes precedence, even over an extended query, and always yields a new
    // query. If pDbObject is a connection, that connection is kept as the database.
    if (pTransaction) {
        transaction = pTransaction;
        if (query)
            database = query->Database();
        else if (dataSet)
            database = dataSet->Database();
    } else if (database) {
        transaction = database->DefaultTransaction();
    } else if (qobject_cast<TpFIBQuery*>(pDbObject)) {
        // The caller's extended query is used as it is, in its own transaction. Finish never
        // deletes it.
        return query;
    } else if (query) {
        transaction = query->Transaction();
        database = query->Database();
    } else if (dataSet) {
        transaction = dataSet->Transaction();
        database = dataSet->Database();
    } else {
        throw Exception(QStringLiteral("Neočekávaný databázový objekt"));
    }
    auto* result = new TpFIBQuery();
    // When no database is known, for example a transaction with an object that is none of the
    // three types, the transaction's default database is used.
    result->SetDatabase(database ? database : (transaction ? transaction->DefaultDatabase() : nullptr));
    result->SetTransaction(transaction);
    pCreated = true;
    return result;
}

TDASqlQry::TDASqlQry(QObject* pDbObject, const QString& pSql, TFIBTransaction* pTransaction, const TDASqlParams& pParams)
{
    // If GetQuery throws, fvQry stays null and the constructor ends before any transaction is
    // touched.
    fvQry = GetQuery(pDbObject, pTransaction, fvCreated);
    fvObjectIsQuery = qobject_cast<TFIBQuery*>(pDbObject) != nullptr;
    try {
        TFIBTransaction* transaction = fvQry->Transaction();
        // Remembers whether the transaction was already running, so Finish commits only one
        // started here.
        fvActiveTransaction = transaction && transaction->Active();
        if (transaction && !fvActiveTransaction)
            transaction->StartTransaction();
        // Closing first ends any result set still open on a reused extended query before its SQL
        // is replaced.
        fvQry->Close();
        fvQry->SetSQL(pSql);
        // The parameters are set after SetSQL, so ParamByName sees the parameter names of the new
        // text.
        for (const auto& [name, value] : pParams)
            fvQry->ParamByName(name).SetValue(value);
        fvQry->ExecQuery();
    } catch (...) {
        // The destructor does not run for a constructor that throws. Finish is therefore called
        // here to commit and free before the exception goes on.
        Finish();
        throw;
    }
}

TDASqlQry::~TDASqlQry()
{
    Finish();
}

void TDASqlQry::Finish() noexcept
{
    if (!fvQry)
        return;
    try {
        fvQry->Close();
        TFIBTransaction* transaction = fvQry->Transaction();
        // A transaction that was active before the constructor is left to its owner, uncommitted.
        if (!fvActiveTransaction && transaction && transaction->Active())
            transaction->Commit();
    } catch (...) {
        // a commit that fails here leaves the transaction to its owner
    }
    if (fvCreated)
        delete fvQry;
    // Clearing the pointer makes a second Finish a no-op.
    fvQry = nullptr;
}

// ---- routines --------------------------------------------------------------------------

QString DA_SqlGetString(const QString& pSql, QObject* pDbObject, const QString& pDefault, TFIBTransaction* pTransaction,
                        const TDASqlParams& pParams)
{
    TDASqlQry qry(pDbObject, pSql, pTransaction, pParams);
    TFIBQuery* q = qry.Qry();
    // Only a missing row or column, or NULL, gives pDefault. An empty string value is returned as
    // "".
    if (q->Eof() || q->FieldCount() == 0 || q->Fields(0).IsNull())
        return pDefault;
    return q->Fields(0).AsString();
}

qint64 DA_SqlGetInt64(const QString& pSql, QObject* pDbObject, TFIBTransaction* pTransaction, qint64 pDefault,
                      const TDASqlParams& pParams)
{
    TDASqlQry qry(pDbObject, pSql, pTransaction, pParams);
    TFIBQuery* q = qry.Qry();
    const QString text = (q->Eof() || q->FieldCount() == 0) ? QString() : q->Fields(0).AsString();
    // Any empty text gives pDefault, whether no row came or the value itself is empty.
    if (text.isEmpty())
        return pDefault;
    bool ok = false;
    // " 42 " parses as 42. "4.5" raises EConvertError, and the message quotes the untrimmed text.
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo.").arg(text));
    return value;
}

bool DA_SqlExec(const QString& pSql, QObject* pDbObject, const TDASqlParams& pParams)
{
    TDASqlQry qry(pDbObject, pSql, nullptr, pParams);
    // Runs without a transaction argument, so GetQuery's rules for the object alone decide the
    // transaction.
    return qry.Qry()->RowsAffected() > 0;
}

bool DA_SqlGetList(const QString& pSql, QObject* pDbObject, QStringList* pList, bool pAppend, const TDASqlParams& pParams)
{
    if (!pList)
        return false;
    // The list is cleared before the command runs, so a failing command leaves it empty rather
    // than with old contents.
    if (!pAppend)
        pList->clear();
    TDASqlQry qry(pDbObject, pSql, nullptr, pParams);
    bool any = false;
    for (TFIBQuery* q = qry.Qry(); !q->Eof(); q->Next()) {
        // Only the first column of each row is read.
        pList->append(q->Fields(0).AsString().trimmed());
        any = true;
    }
    return any;
}

namespace {

// The connection is usable for the system-table look-ups: it has a default transaction
// (else a warning), is connected and the transaction runs.
bool PrepareConnection(TFIBDatabase* pDatabase)
{
    if (!pDatabase)
        return false;
    if (!pDatabase->DefaultTransaction()) {
        ShowWarning(QStringLiteral("Databáze nemá nastavenou transakci!"));
        return false;
    }
    if (!pDatabase->Connected())
        pDatabase->Open();
    // Connected is checked again after Open, so a connection that still failed to open gives
    // false.
    if (!pDatabase->Connected())
        return false;
    if (!pDatabase->DefaultTransaction()->Active())
        pDatabase->DefaultTransaction()->StartTransaction();
    return true;
}

// A name as it may stand in the generated texts: a plain identifier as it is, anything
// else quoted, so no name from outside can change the statement.
QString SqlName(const QString& pName)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    // A letter followed by letters, digits, '_' or '$' stays as written. Anything else is quoted,
    // for example "MY TABLE" or a name starting with a digit.
    return plain.match(pName).hasMatch() ? pName : FIBMeta::QuoteIdentifier(pName);
}

} // namespace

bool DA_SqlPrimaryKey(TFIBDatabase* pDatabase, const QString& pTable, QString& pKeyFields, QString& pKeyCondition)
{
    pKeyFields.clear();
    pKeyCondition.clear();
    if (pTable.isEmpty() || !PrepareConnection(pDatabase))
        return false;
    for (const QString& key : FIBMeta::PrimaryKeyFields(pDatabase, pTable.toUpper(), pDatabase->DefaultTransaction())) {
        const QString k = SqlName(key);
        // Two key fields A and B give "A,B" and "(A=:A) AND (B=:B)".
        if (pKeyFields.isEmpty()) {
            pKeyFields = k;
            pKeyCondition = QStringLiteral("(%1=:%1)").arg(k);
        } else {
            pKeyFields = QStringLiteral("%1,%2").arg(pKeyFields, k);
            pKeyCondition += QStringLiteral(" AND (%1=:%1)").arg(k);
        }
    }
    return !pKeyFields.isEmpty();
}

bool DA_SqlDataSetSql(TFIBDatabase* pDatabase, const QString& pTable, QString& pSelectSql, QString& pRefreshSql,
                      QString& pInsertSql, QString& pUpdateSql, QString& pDeleteSql, bool pOrderByKey)
{
    if (pTable.isEmpty() || !PrepareConnection(pDatabase))
        return false;
    const QList<FIBMeta::TRelationField> columns =
        FIBMeta::RelationFields(pDatabase, pTable.toUpper(), pDatabase->DefaultTransaction());
    // An empty column list means the table was not found, and all output texts are left as they
    // were.
    if (columns.isEmpty())
        return false;  // no such table: no texts that would select nothing from it
    const QString table = SqlName(pTable);
    QString fields, insertColumns, insertValues, updates;
    for (const FIBMeta::TRelationField& column : columns) {
        const QString n = SqlName(column.Name.trimmed().toUpper());
        fields += QStringLiteral("%1.%2, ").arg(table, n);
        // Computed columns still appear in the select and refresh lists but are left out of insert
        // and update.
        if (!column.Computed) {
            insertColumns += QStringLiteral("%1, ").arg(n);
            insertValues += QStringLiteral(":%1, ").arg(n);
            updates += QStringLiteral("%1=:%1, ").arg(n);
        }
    }
    const QString comma = QStringLiteral(",");
    // Every item was appended with ", ". Trimming leaves a final ',' that is then removed: "T.A,
    // T.B, " becomes "T.A, T.B".
    fields = ExcludeTrailingText(comma, fields.trimmed());
    insertColumns = ExcludeTrailingText(comma, insertColumns.trimmed());
    insertValues = ExcludeTrailingText(comma, insertValues.trimmed());
    updates = ExcludeTrailingText(comma, updates.trimmed());

    QString keyFields, keyCondition;
    // This second call prepares the connection again before reading the key.
    const bool hasKey = DA_SqlPrimaryKey(pDatabase, pTable, keyFields, keyCondition);
    pSelectSql = QStringLiteral("SELECT %1\r\nFROM %2").arg(fields, table);
    pInsertSql = QStringLiteral("INSERT INTO %1\r\n(%2)\r\nVALUES\r\n(%3)").arg(table, insertColumns, insertValues);
    if (hasKey) {
        if (pOrderByKey)
            pSelectSql += QStringLiteral("\r\nORDER BY %1").arg(keyFields);
        pRefreshSql = QStringLiteral("SELECT %1\r\nFROM %2\r\nWHERE %3").arg(fields, table, keyCondition);
        QString oldCondition = keyCondition;
        // Every ':' gets the prefix, so "(A=:A)" becomes "(A=:OLD_A)". The update writes the new
        // values and finds the row by its old key.
        ReplaceAllIgnoreCase(oldCondition, QStringLiteral(":"), QStringLiteral(":OLD_"));
        pUpdateSql = QStringLiteral("UPDATE %1\r\nSET %2\r\nWHERE %3").arg(table, updates, oldCondition);
        pDeleteSql = QStringLiteral("DELETE FROM %1\r\nWHERE %2").arg(table, oldCondition);
    } else {
        // Cleared so that texts left in the caller's variables from another table cannot be used.
        pRefreshSql.clear();
        pUpdateSql.clear();
        pDeleteSql.clear();
    }
    return true;
}
