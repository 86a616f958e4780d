// The in-memory table of the program (the client dataset): rows live in typed columns, the
// field definitions give the columns, index definitions give orders and unique keys, a
// master-detail link narrows the rows to those of the master's current row, and a filter
// narrows them further. Indexes are kept sorted as rows are posted; a look-up uses an index
// whose leading fields match and scans otherwise.
#pragma once

#include "platform/dataset/DataSet.h"

#include <QFlags>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class TDataSource;
class TClientDataSet;

enum TIndexOption { ixPrimary = 0x1, ixUnique = 0x2, ixDescending = 0x4, ixCaseInsensitive = 0x8 };
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)

class TIndexDef
{
public:
    TIndexDef(QString pName, QString pFields, TIndexOptions pOptions, QString pDescFields, QString pCaseInsFields)
        : FName(std::move(pName)), FFields(std::move(pFields)), FOptions(pOptions),
          FDescFields(std::move(pDescFields)), FCaseInsFields(std::move(pCaseInsFields)) {}
    const QString& Name() const { return FName; }
    // Field names separated by ";".
    const QString& Fields() const { return FFields; }
    TIndexOptions Options() const { return FOptions; }
    // Fields sorted descending or compared without regard to case one by one, besides the
    // options that apply to every field.
    const QString& DescFields() const { return FDescFields; }
    const QString& CaseInsFields() const { return FCaseInsFields; }

private:
    QString FName;
    QString FFields;
    TIndexOptions FOptions;
    QString FDescFields;
    QString FCaseInsFields;
};

// The index definitions of a table; changing them while the table is open takes effect at
// once (an index that no longer exists stops being the current one).
class TIndexDefs
{
public:
    explicit TIndexDefs(TClientDataSet* pOwner) : FOwner(pOwner) {}
    void Add(const QString& pName, const QString& pFields, TIndexOptions pOptions = {},
             const QString& pDescFields = {}, const QString& pCaseInsFields = {});
    void Delete(const QString& pName);
    void Clear();
    int Count() const { return int(FItems.size()); }
    const TIndexDef& Items(int pIndex) const { return FItems.at(size_t(pIndex)); }
    // Position by name without regard to case, -1 when missing.
    int IndexOf(const QString& pName) const;

private:
    TClientDataSet* FOwner;
    std::vector<TIndexDef> FItems;
};

class TClientDataSet : public TDataSet
{
    Q_OBJECT

public:
    explicit TClientDataSet(QObject* pParent = nullptr);
    ~TClientDataSet() override;

    // Creates an empty table from FieldDefs (any data is dropped) and opens it. A table
    // without field definitions is valid: it is open and has no rows.
    void CreateDataSet();
    // Removes every row; fields, indexes and the link stay.
    void EmptyDataSet();

    TIndexDefs& IndexDefs() { return FIndexDefs; }
    // Adds an index definition; on an open table a unique index over rows that repeat a key
    // raises EKeyViolation and is not added.
    void AddIndex(const QString& pName, const QString& pFields, TIndexOptions pOptions = {},
                  const QString& pDescFields = {}, const QString& pCaseInsFields = {});
    void DeleteIndex(const QString& pName);
    // The current order: a named index, or (IndexFieldNames) an ascending order over the
    // given fields; both empty: the order in which rows were added.
    QString IndexName() const;
    void SetIndexName(const QString& pName);
    QString IndexFieldNames() const;
    void SetIndexFieldNames(const QString& pFields);

    // Master-detail: the detail shows only the rows whose link fields equal the master
    // fields ("A;B") of the master's current row (also while that row is being inserted or
    // edited) and follows the master as it moves; a new detail row starts with the master's
    // values. The link fields are the leading fields of the current index, or, without one,
    // the detail's fields of the same names.
    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* pSource);
    QString MasterFields() const;
    void SetMasterFields(const QString& pFields);

protected:
    void DoOpen() override;
    void DoAfterOpen() override;
    void DoClose() override;
    int ViewCount() const override;
    TCell ReadCell(int pPosition, int pField) const override;
    qint64 RowIdAt(int pPosition) const override;
    int PositionOfRowId(qint64 pRowId) const override;
    bool RowIdExists(qint64 pRowId) const override;
    qint64 DoPost(bool pInsert, int pInsertBefore, qint64 pRowId, const std::vector<TCell>& pBuffer) override;
    void DoDelete(qint64 pRowId) override;
    void FilterChanged() override;
    int FindMatch(const std::vector<int>& pFields, const std::vector<TCell>& pValues, TLocateOptions pOptions) const override;
    void InitNewRecord(std::vector<TCell>& pBuffer) override;

private:
    friend class TIndexDefs;
    struct Impl;
    void IndexDefsChanged();
    // The current order changed: keep the cursor on pCurrent where possible.
    void OrderChanged(qint64 pCurrent);
    void MasterChanged(TField* pField);
    void ConnectMaster();

    TIndexDefs FIndexDefs;
    std::unique_ptr<Impl> d;
};
