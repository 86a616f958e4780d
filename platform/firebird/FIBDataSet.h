// A dataset over a Firebird select: opening runs the select and keeps its rows in the
// in-memory table, so moving, Locate, filters and data-aware controls work as on any
// table; posting sends the row through the insert, update (":OLD_X" parameters hold the
// row as it was read) and delete texts and, when a refresh text is set, reads the stored
// row back (values that triggers or defaults filled in).
//
// Parameters of the texts are matched to fields by name. Binary blobs are kept as text
// fields holding one character per byte (Latin-1), so they come back unchanged.
#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/firebird/FIBQuery.h"

#include <QPointer>
#include <QStringList>

class TFIBDataSet : public TClientDataSet
{
    Q_OBJECT

public:
    explicit TFIBDataSet(QObject* pParent = nullptr);
    ~TFIBDataSet() override;

    TFIBDatabase* Database() const { return FDatabase; }
    void SetDatabase(TFIBDatabase* pDatabase);
    // Without a transaction of its own the dataset uses its database's default one.
    TFIBTransaction* Transaction() const;
    void SetTransaction(TFIBTransaction* pTransaction) { FTransaction = pTransaction; }

    // The texts, as lines (joined by CR LF when run).
    QStringList& SelectSQL() { return FSelectSQL; }
    QStringList& InsertSQL() { return FInsertSQL; }
    QStringList& UpdateSQL() { return FUpdateSQL; }
    QStringList& DeleteSQL() { return FDeleteSQL; }
    QStringList& RefreshSQL() { return FRefreshSQL; }
    // Commit (retaining) after each post and delete.
    bool AutoCommit() const { return FAutoCommit; }
    void SetAutoCommit(bool pAutoCommit) { FAutoCommit = pAutoCommit; }

    // Conditions (each a WHERE fragment) joined to the select with AND while they are
    // applied. The grid takes them out while it rewrites the select's ORDER BY clause and
    // puts them back before reopening; neither step reopens the dataset.
    QStringList& Conditions() { return FConditions; }
    void ApplyConditions() { FConditionsApplied = true; }
    void CancelConditions() { FConditionsApplied = false; }
    bool ConditionsApplied() const { return FConditionsApplied; }
    // The select as it is sent: its lines with the applied conditions.
    QString ReadySelectText() const;

    // Parameters of the select.
    TFIBParam& ParamByName(const QString& pName);

    // Runs the select and fills the table; the fields follow the select's columns.
    void Open();
    // Runs the select again; the cursor stays on the same position where possible.
    void FullRefresh();

    // For the data grid: where a field comes from and what kind it is.
    struct TFieldOrigin
    {
        QString Relation;
        QString Field;
        TFIBFieldKind Kind = TFIBFieldKind::Other;
    };
    TFieldOrigin FieldOrigin(int pFieldIndex) const;
    // The number of rows the select gives, counted by the server.
    virtual qint64 ServerRecordCount();
    // Names of the select's parameters, in the order of the text.
    QStringList SelectParamNames();

protected:
    void DoAfterOpen() override;
    qint64 DoPost(bool pInsert, int pInsertBefore, qint64 pRowId, const std::vector<TCell>& pBuffer) override;
    void DoDelete(qint64 pRowId) override;

private:
    void PrepareQuery(TFIBQuery& pQuery, const QStringList& pSql);
    void BindRow(TFIBQuery& pQuery, const std::vector<TCell>* pNew, const std::vector<TCell>* pOld);
    std::vector<TCell> ReadRow(TFIBQuery& pQuery, const std::vector<int>& pColumns) const;
    std::vector<TCell> StoredRow(qint64 pRowId) const;
    void AfterWrite();

    QPointer<TFIBDatabase> FDatabase;
    QPointer<TFIBTransaction> FTransaction;
    QStringList FSelectSQL, FInsertSQL, FUpdateSQL, FDeleteSQL, FRefreshSQL;
    bool FAutoCommit = false;
    TFIBQuery FSelect;
    std::vector<TFieldOrigin> FOrigins;
    std::vector<int> FSelectColumns;  // for each field, its column in the select
    bool FLoading = false;
    QStringList FConditions;
    bool FConditionsApplied = false;
};

class TpFIBDataSet : public TFIBDataSet
{
    Q_OBJECT

public:
    using TFIBDataSet::TFIBDataSet;
};
