// Short ways for the family's database code to run one SQL command: a query wrapper that
// finds a query and transaction for whatever database object the caller holds, routines
// that return the first value, a list or the affected-row count of a command, and the
// primary key and the data-modification texts of a table read from the system tables.
//
// Values always travel as named parameters (TDASqlParams), never inside the SQL text.
#pragma once

#include "platform/firebird/FIBQuery.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;

// Values of a command's named parameters: ("NAME", value); see TFIBParam::SetValue.
using TDASqlParams = QList<QPair<QString, QVariant>>;

class TDASqlQry
{
public:
    // The query to use for a database object, by the first rule that fits: a given
    // transaction (a new query in it); a connection (a new query in its default
    // transaction); an extended query (that query itself); another query or a dataset (a
    // new query in its transaction). Anything else raises "Neočekávaný databázový objekt".
    // pCreated tells whether the query is new (the caller then frees it).
    static TFIBQuery* GetQuery(QObject* pDbObject, TFIBTransaction* pTransaction, bool& pCreated);

    // Runs pSql with the parameter values; a transaction that was not active is started
    // here and committed when the wrapper goes, also when running fails.
    TDASqlQry(QObject* pDbObject, const QString& pSql, TFIBTransaction* pTransaction,
              const TDASqlParams& pParams = {});
    ~TDASqlQry();
    TDASqlQry(const TDASqlQry&) = delete;
    TDASqlQry& operator=(const TDASqlQry&) = delete;

    TFIBQuery* Qry() const { return fvQry; }

private:
    void Finish() noexcept;

    TFIBQuery* fvQry = nullptr;
    bool fvObjectIsQuery = false;
    bool fvActiveTransaction = false;
    bool fvCreated = false;
};

// The first column of the first row as text; pDefault when it is NULL or no row came.
QString DA_SqlGetString(const QString& pSql, QObject* pDbObject, const QString& pDefault = QString(),
                        TFIBTransaction* pTransaction = nullptr, const TDASqlParams& pParams = {});
// The first column of the first row as a 64-bit integer; pDefault when its text is empty.
// A text that is no whole number raises EConvertError.
qint64 DA_SqlGetInt64(const QString& pSql, QObject* pDbObject, TFIBTransaction* pTransaction, qint64 pDefault,
                      const TDASqlParams& pParams = {});
// True when the command affected at least one row.
bool DA_SqlExec(const QString& pSql, QObject* pDbObject, const TDASqlParams& pParams = {});
// The first column of every row, trimmed, into pList (emptied first unless pAppend); True
// when a row came. Without a list nothing runs and the result is False.
bool DA_SqlGetList(const QString& pSql, QObject* pDbObject, QStringList* pList, bool pAppend,
                   const TDASqlParams& pParams = {});

// The primary key of a table (looked up in capitals): fields "A,B" and condition
// "(A=:A) AND (B=:B)". False without a key; a connection without a default transaction
// shows a warning and gives False.
bool DA_SqlPrimaryKey(TFIBDatabase* pDatabase, const QString& pTable, QString& pKeyFields, QString& pKeyCondition);
// The select, refresh, insert, update and delete texts of a table (looked up in
// capitals; computed columns stay out of insert and update; ":OLD_X" in the conditions
// of update and delete). A table without a key gets only the select and insert texts.
bool DA_SqlDataSetSql(TFIBDatabase* pDatabase, const QString& pTable, QString& pSelectSql, QString& pRefreshSql,
                      QString& pInsertSql, QString& pUpdateSql, QString& pDeleteSql, bool pOrderByKey);
