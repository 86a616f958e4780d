// The cursor over a table that every dataset of the program shares: open and close, move
// through the visible rows, read and write fields, append, insert, edit, post, cancel and
// delete, filters and look-ups. The storage behind the cursor is a derived class's business
// (the in-memory TClientDataSet, later the database datasets); this class keeps the state
// machine, the edit buffer and the notifications.
//
// Notifications, for data-aware controls and linked datasets (usually through a
// TDataSource): `StateChanged` whenever the state changes; `DataChanged(field)` when a field
// of the row being edited changes (field set) or when the cursor moves to another row, the
// dataset opens or closes, or the visible rows change (field null); `UpdateRecord` just
// before a row is posted, so controls can write pending input first. DisableControls holds
// them back until the matching EnableControls, which then sends StateChanged and one
// DataChanged(nullptr) when anything was held back.
//
// Lifetime: a dataset is a QObject. Data sources and other consumers hold it through
// QPointer, so a table shared by several consumers is freed by exactly one owner and the
// others see it vanish instead of dangling.
#pragma once

#include "platform/dataset/Field.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct TCell;
class TFilterExpression;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

enum TFilterOption { foCaseInsensitive = 0x1 };
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)

class TDataSet : public QObject
{
    Q_OBJECT

public:
    explicit TDataSet(QObject* pParent = nullptr);
    ~TDataSet() override;

    // --- opening -------------------------------------------------------------------------
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool pActive);
    TDataSetState State() const { return FState; }

    // --- fields --------------------------------------------------------------------------
    int FieldCount() const { return int(FFields.size()); }
    TField* Fields(int pIndex) const;
    // Case-insensitive look-up; FieldByName raises "Pole 'X' nebylo nalezeno." when missing.
    TField* FindField(const QString& pName) const;
    TField* FieldByName(const QString& pName) const;
    QStringList FieldNames() const;

    // --- moving --------------------------------------------------------------------------
    // Moving while a row is being edited posts it first when it was changed, else drops it.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int pDistance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    // 1-based position of the current row among the visible rows; 0 when there is none,
    // -1 while a new row is being inserted.
    int RecNo() const;
    void SetRecNo(int pRecNo);
    // Number of visible rows (after filter and master-detail link), without a pending insert.
    int RecordCount() const;
    bool IsEmpty() const;

    // A bookmark names a row for as long as the row exists; -1 names none.
    qint64 Bookmark() const;
    bool BookmarkValid(qint64 pBookmark) const;
    void GotoBookmark(qint64 pBookmark);

    // --- editing -------------------------------------------------------------------------
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();
    bool Modified() const { return FModified; }

    // --- filters and look-ups --------------------------------------------------------------
    // Filter language: comparisons (=, <>, <, >, <=, >=) of fields and literals ('text' with
    // '' for an apostrophe, numbers, True, False, Null), `IS [NOT] NULL`, `and`, `or`, `not`
    // and parentheses; field names without regard to case, optionally in [brackets]. A
    // syntax error raises when the text is set.
    const QString& Filter() const { return FFilterText; }
    void SetFilter(const QString& pFilter);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool pFiltered);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions pOptions);

    // Moves to the first visible row whose fields ("A;B;C") hold the given values (one
    // value, or a QVariantList with one value per field). Null matches null; the empty text
    // matches an empty text field. With loPartialKey a text value matches the beginning of
    // a text field (so the empty text matches every row). False leaves the cursor where it
    // was; a value the field cannot hold (text for a number) matches nothing.
    bool Locate(const QString& pKeyFields, const QVariant& pKeyValues, TLocateOptions pOptions = {});
    // The value of pResultField ("A;B" gives a QVariantList) of the first row matching the
    // keys as in Locate (exact), without moving the cursor; null QVariant when none matches.
    QVariant Lookup(const QString& pKeyFields, const QVariant& pKeyValues, const QString& pResultFields);

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // A field's value and display text in the visible row pRecNo (from 1) without moving
    // the cursor, for views that show many rows at once; the row being edited shows its
    // buffer. Null and the empty text outside the rows.
    QVariant ValueAt(int pRecNo, int pField) const;
    QString DisplayTextAt(int pRecNo, int pField) const;

    // Field values; used by TField.
    TCell GetCell(int pField) const;
    void SetCell(int pField, const TCell& pValue);

signals:
    void StateChanged();
    void DataChanged(TField* pField);
    void UpdateRecord();

protected:
    // --- what a storage provides ------------------------------------------------------------
    virtual void DoOpen() = 0;     // fields already built from FieldDefs
    // Runs once the dataset is open (state dsBrowse), before the cursor goes to the first
    // row; raising closes it again.
    virtual void DoAfterOpen();
    virtual void DoClose() = 0;
    virtual int ViewCount() const = 0;
    virtual TCell ReadCell(int pPosition, int pField) const = 0;
    virtual qint64 RowIdAt(int pPosition) const = 0;
    virtual int PositionOfRowId(qint64 pRowId) const = 0;   // -1 when not visible
    virtual bool RowIdExists(qint64 pRowId) const = 0;
    // Stores the buffer as a new row (pInsertBefore: the position it was inserted at, -1 to
    // append) or over the row pRowId; returns the row's id. Raises without storing anything.
    virtual qint64 DoPost(bool pInsert, int pInsertBefore, qint64 pRowId, const std::vector<TCell>& pBuffer) = 0;
    virtual void DoDelete(qint64 pRowId) = 0;
    // Called whenever the filter text, Filtered or the filter options change.
    virtual void FilterChanged() = 0;
    // Candidate search for Locate and Lookup: the first visible position whose row matches,
    // or -1. The default scans every visible row.
    virtual int FindMatch(const std::vector<int>& pFields, const std::vector<TCell>& pValues, TLocateOptions pOptions) const;
    // Values a new row starts with (a detail table fills in its master's key).
    virtual void InitNewRecord(std::vector<TCell>& pBuffer);

    // --- for storages ----------------------------------------------------------------------
    // The visible rows changed: keep the cursor on pRowId when it is still visible, else on
    // position pFallback (clamped); notifies.
    void ViewChanged(qint64 pRowId, int pFallback);
    // The visible rows changed in a way that sends the cursor to the first row.
    void ViewReset();
    TFilterExpression* FilterExpression() const { return FFilterExpr.get(); }
    bool RowMatches(int pPosition, const std::vector<int>& pFields, const std::vector<TCell>& pValues, TLocateOptions pOptions) const;
    static bool ValueMatches(const TField& pField, const TCell& pRow, const TCell& pKey, TLocateOptions pOptions);
    void CheckActive() const;
    void NotifyData(TField* pField);

private:
    void BuildFields();
    TCell CellAtRow(int pRecNo, int pField) const;
    void SetState(TDataSetState pState);
    void ResolveKeys(const QString& pKeyFields, const QVariant& pKeyValues, std::vector<int>& pFields, std::vector<TCell>& pValues, TLocateOptions pOptions) const;
    void StartNewRecord(bool pAppend);

    TFieldDefs FFieldDefs;
    std::vector<std::unique_ptr<TField>> FFields;
    TDataSetState FState = dsInactive;
    int FPos = -1;
    bool FBof = true;
    bool FEof = true;
    std::vector<TCell> FBuffer;
    bool FModified = false;
    qint64 FEditRowId = -1;
    int FInsertBefore = -1;
    int FSavedPos = -1;
    QString FFilterText;
    bool FFiltered = false;
    TFilterOptions FFilterOptions;
    std::unique_ptr<TFilterExpression> FFilterExpr;
    int FDisableCount = 0;
    bool FPendingNotify = false;
};

// A text as a literal of the filter language: in apostrophes, every apostrophe inside
// doubled. Values taken from report files must enter a filter only this way.
QString FilterQuote(const QString& pText);

// Frees every distinct dataset of the list once (several consumers may name one table);
// null entries are skipped.
void FreeDataSets(const QList<TDataSet*>& pDataSets);
