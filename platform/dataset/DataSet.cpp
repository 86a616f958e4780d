// The dataset state machine: cursor flags, the edit buffer of the row being appended,
// inserted or edited, posting through the storage, filters and look-ups, notifications.
#include "platform/dataset/DataSet.h"

#include "platform/dataset/Cell.h"
#include "platform/dataset/FilterExpression.h"

#include <QPointer>
#include <QSet>

using namespace DataSetValues;

TDataSet::TDataSet(QObject* pParent) : QObject(pParent)
{
}

// The destructor is defined here rather than in the header because the filter expression is only
// forward-declared there, and the unique_ptr member needs the complete type to delete it.
TDataSet::~TDataSet() = default;

void TDataSet::CheckActive() const
{
    // The table's object name is added to the message, in apostrophes, only when one is set.
    if (!Active())
        throw EDatabaseError(QStringLiteral("Tabulka%1 není otevřená.")
                                 .arg(objectName().isEmpty() ? QString() : QStringLiteral(" '%1'").arg(objectName())));
}

void TDataSet::NotifyData(TField* pField)
{
    // While controls are disabled, only the fact that something changed is kept; EnableControls
    // later sends one DataChanged(nullptr), so which field changed is lost.
    if (FDisableCount > 0) {
        FPendingNotify = true;
        return;
    }
    emit DataChanged(pField);
}

void TDataSet::SetState(TDataSetState pState)
{
    // Setting the current state again sends no signal.
    if (FState == pState)
        return;
    FState = pState;
    if (FDisableCount > 0)
        FPendingNotify = true;
    else
        emit StateChanged();
}

void TDataSet::BuildFields()
{
    // The existing TField objects are kept when every one still matches its definition by name,
    // type, size and required flag, so pointers held by consumers survive a close and reopen. Any
    // difference, including a different count, rebuilds them all, and old pointers then dangle.
    bool same = int(FFields.size()) == FFieldDefs.Count();
    for (int i = 0; same && i < FFieldDefs.Count(); ++i) {
        const TFieldDef& def = FFieldDefs.Items(i);
        const TField& f = *FFields[size_t(i)];
        same = f.FieldName() == def.Name() && f.DataType() == def.DataType() && f.Size() == def.Size()
            && f.Required() == def.Required();
    }
    if (same)
        return;
    FFields.clear();
    for (int i = 0; i < FFieldDefs.Count(); ++i)
        FFields.push_back(std::make_unique<TField>(this, i, FFieldDefs.Items(i)));
}

void TDataSet::Open()
{
    if (Active())
        return;
    BuildFields();
    DoOpen();
    // The state is set directly, not through SetState, so no StateChanged goes out until
    // DoAfterOpen has succeeded; a failed open sends no signal at all.
    FState = dsBrowse;
    try {
        if (FFiltered && FFilterExpr)
            FFilterExpr->Bind(*this, FFilterOptions.testFlag(foCaseInsensitive));
        DoAfterOpen();
    } catch (...) {
        FState = dsInactive;
        DoClose();
        throw;
    }
    // The storage rebuilds its visible rows first, so that ViewReset counts the filtered view.
    FilterChanged();
    if (FDisableCount > 0)
        FPendingNotify = true;
    else
        emit StateChanged();
    ViewReset();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    // Closing drops a pending edit or insert without posting it, unlike moving.
    FBuffer.clear();
    FModified = false;
    DoClose();
    FPos = -1;
    FBof = FEof = true;
    SetState(dsInactive);
    NotifyData(nullptr);
}

void TDataSet::SetActive(bool pActive)
{
    if (pActive)
        Open();
    else
        Close();
}

TField* TDataSet::Fields(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FieldCount())
        throw EDatabaseError(QStringLiteral("Pole s pořadím %1 neexistuje.").arg(pIndex));
    return FFields[size_t(pIndex)].get();
}

TField* TDataSet::FindField(const QString& pName) const
{
    // Surrounding blanks are ignored, so " Name " finds the field Name; the first match in field
    // order wins.
    const QString name = pName.trimmed();
    for (const auto& f : FFields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

TField* TDataSet::FieldByName(const QString& pName) const
{
    TField* f = FindField(pName);
    if (!f)
        throw EDatabaseError(objectName().isEmpty()
                                 ? QStringLiteral("Pole '%1' nebylo nalezeno.").arg(pName)
                                 : QStringLiteral("Pole '%1' nebylo v tabulce '%2' nalezeno.").arg(pName, objectName()));
    return f;
}

QStringList TDataSet::FieldNames() const
{
    QStringList names;
    for (const auto& f : FFields)
        names << f->FieldName();
    return names;
}

void TDataSet::First()
{
    // CheckBrowseMode posts or drops a pending edit before the cursor moves. Bof is always set;
    // Eof only when there are no rows.
    CheckBrowseMode();
    const int n = ViewCount();
    FPos = n > 0 ? 0 : -1;
    FBof = true;
    FEof = n == 0;
    NotifyData(nullptr);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    const int n = ViewCount();
    // With no rows, n - 1 leaves the cursor at -1.
    FPos = n - 1;
    FEof = true;
    FBof = n == 0;
    NotifyData(nullptr);
}

void TDataSet::Next()
{
    CheckBrowseMode();
    const int n = ViewCount();
    // At the last row Eof is set without moving or notifying; for example, with 3 rows at position
    // 2, 3 < 3 fails.
    if (FPos + 1 < n) {
        ++FPos;
        FBof = FEof = false;
        NotifyData(nullptr);
    } else {
        FEof = true;
    }
}

void TDataSet::Prior()
{
    CheckBrowseMode();
    if (FPos > 0) {
        --FPos;
        FBof = FEof = false;
        NotifyData(nullptr);
    } else {
        FBof = true;
    }
}

int TDataSet::MoveBy(int pDistance)
{
    // Only steps that really moved are counted. With 3 rows at position 1, MoveBy(5) moves to 2
    // (1), then the next Next only sets Eof and the loop stops, so the result is 1.
    int moved = 0;
    while (pDistance > 0 && !Eof()) {
        const int before = FPos;
        Next();
        if (FPos != before)
            ++moved;
        --pDistance;
    }
    while (pDistance < 0 && !Bof()) {
        const int before = FPos;
        Prior();
        if (FPos != before)
            --moved;
        ++pDistance;
    }
    return moved;
}

int TDataSet::RecNo() const
{
    if (!Active())
        return 0;
    // A pending insert reports -1 even though the cursor position is kept; an empty view reports
    // 0.
    if (FState == dsInsert)
        return -1;
    return ViewCount() == 0 ? 0 : FPos + 1;
}

void TDataSet::SetRecNo(int pRecNo)
{
    CheckBrowseMode();
    const int n = ViewCount();
    if (n == 0)
        return;
    // The number is clamped: with 5 rows, 9 goes to position 4 and 0 goes to position 0. On an
    // empty view nothing happens and nothing is raised.
    FPos = std::clamp(pRecNo, 1, n) - 1;
    FBof = FEof = false;
    NotifyData(nullptr);
}

int TDataSet::RecordCount() const
{
    return Active() ? ViewCount() : 0;
}

bool TDataSet::IsEmpty() const
{
    // A pending insert counts as a row, so a table with no stored rows is not empty while a row is
    // being inserted.
    return !Active() || (FState != dsInsert && ViewCount() == 0);
}

qint64 TDataSet::Bookmark() const
{
    // A bookmark is the storage's row id, not a position, so it still names the same row after the
    // order or filter changes.
    if (!Active() || FPos < 0 || FPos >= ViewCount())
        return -1;
    return RowIdAt(FPos);
}

bool TDataSet::BookmarkValid(qint64 pBookmark) const
{
    return Active() && pBookmark >= 0 && RowIdExists(pBookmark);
}

void TDataSet::GotoBookmark(qint64 pBookmark)
{
    CheckBrowseMode();
    // A row that exists but is not visible (filtered out or outside the link) has position -1 and
    // raises just like a deleted one.
    const int pos = pBookmark >= 0 && RowIdExists(pBookmark) ? PositionOfRowId(pBookmark) : -1;
    if (pos < 0)
        throw EDatabaseError(QStringLiteral("Záznam nebyl nalezen."));
    FPos = pos;
    FBof = FEof = false;
    NotifyData(nullptr);
}

void TDataSet::InitNewRecord(std::vector<TCell>&)
{
}

void TDataSet::DoAfterOpen()
{
}

void TDataSet::StartNewRecord(bool pAppend)
{
    CheckActive();
    CheckBrowseMode();
    FSavedPos = FPos;
    // Insert places the row before the current one; Append, or having no current row, gives -1.
    // For example, Insert at position 2 of 5 stores before 2.
    FInsertBefore = (!pAppend && FPos >= 0 && FPos < ViewCount()) ? FPos : -1;
    FBuffer.assign(FFields.size(), TCell());
    // The buffer starts all null, then the storage fills in its initial values (for example, a
    // detail's master key).
    InitNewRecord(FBuffer);
    // The row is marked unmodified after the initial values are set, so a new row holding only
    // those values is dropped, not posted, by CheckBrowseMode.
    FModified = false;
    FEditRowId = -1;
    FBof = FEof = false;
    SetState(dsInsert);
    NotifyData(nullptr);
}

void TDataSet::Append()
{
    StartNewRecord(true);
}

void TDataSet::Insert()
{
    StartNewRecord(false);
}

void TDataSet::Edit()
{
    CheckActive();
    if (FState == dsEdit || FState == dsInsert)
        return;
    // Editing with no current row turns into an insert.
    if (ViewCount() == 0 || FPos < 0) {
        Insert();
        return;
    }
    FBuffer.resize(FFields.size());
    for (size_t i = 0; i < FFields.size(); ++i)
        FBuffer[i] = ReadCell(FPos, int(i));
    // The row id, not the position, tells DoPost which row to overwrite, so a change of order
    // while editing does not matter.
    FEditRowId = RowIdAt(FPos);
    FModified = false;
    SetState(dsEdit);
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    // UpdateRecord comes before the required check, so controls can write their pending input
    // first.
    emit UpdateRecord();
    // A missing required value raises with the state and buffer intact, so the caller can fill it
    // in and post again.
    for (const auto& f : FFields)
        if (f->Required() && FBuffer[size_t(f->Index())].null)
            throw EDatabaseError(QStringLiteral("Pole '%1' musí mít hodnotu.").arg(f->FieldName()));
    const bool insert = FState == dsInsert;
    // DoPost raises without storing, and the buffer and state are then kept as well.
    const qint64 rowId = DoPost(insert, FInsertBefore, FEditRowId, FBuffer);
    FBuffer.clear();
    FModified = false;
    FEditRowId = -1;
    // The fallback is used when the posted row is not visible (for example, filtered out): after
    // an insert the cursor returns to where it was before, and after an edit it stays at the same
    // position.
    const int fallback = insert ? FSavedPos : FPos;
    // The state goes back to browse before ViewChanged, so its DataChanged is seen in browse
    // state.
    SetState(dsBrowse);
    ViewChanged(rowId, fallback);
}

void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    const bool insert = FState == dsInsert;
    FBuffer.clear();
    FModified = false;
    FEditRowId = -1;
    SetState(dsBrowse);
    const int n = ViewCount();
    // Cancelling an insert returns the cursor to its saved position, clamped to the rows that
    // exist; cancelling an edit leaves the cursor where it is.
    if (insert)
        FPos = n > 0 ? std::clamp(FSavedPos, 0, n - 1) : -1;
    FBof = FEof = n == 0;
    NotifyData(nullptr);
}

void TDataSet::Delete()
{
    CheckActive();
    // During an insert, Delete only discards the new row; nothing stored is deleted.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    // An edit is cancelled, and its changes lost, before the stored row is deleted.
    if (FState == dsEdit)
        Cancel();
    if (ViewCount() == 0 || FPos < 0)
        throw EDatabaseError(QStringLiteral("Nelze odstranit záznam z prázdné tabulky."));
    const int pos = FPos;
    DoDelete(RowIdAt(pos));
    // With no row id, the cursor stays at the same position, clamped: deleting position 2 of 3
    // leaves 2 rows and the cursor at 1.
    ViewChanged(-1, pos);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    // UpdateRecord lets controls write pending input, so that input counts toward Modified before
    // post or cancel is chosen.
    emit UpdateRecord();
    // Post may raise (for example, for a required field); the move that called CheckBrowseMode
    // then does not happen.
    if (FModified)
        Post();
    else
        Cancel();
}

void TDataSet::ViewChanged(qint64 pRowId, int pFallback)
{
    const int n = ViewCount();
    int pos = pRowId >= 0 ? PositionOfRowId(pRowId) : -1;
    // For a row that is not visible, the fallback is clamped into range, or set to -1 when there
    // are no rows; Bof and Eof are both set only for an empty view.
    if (pos < 0)
        pos = n > 0 ? std::clamp(pFallback, 0, n - 1) : -1;
    FPos = pos;
    FBof = FEof = n == 0;
    NotifyData(nullptr);
}

void TDataSet::ViewReset()
{
    const int n = ViewCount();
    FPos = n > 0 ? 0 : -1;
    FBof = true;
    FEof = n == 0;
    NotifyData(nullptr);
}

TCell TDataSet::GetCell(int pField) const
{
    // During an edit or insert, fields read the unposted buffer; with no current row they read a
    // null cell.
    if (FState == dsEdit || FState == dsInsert)
        return FBuffer[size_t(pField)];
    if (FState == dsInactive || FPos < 0 || FPos >= ViewCount())
        return TCell();
    return ReadCell(FPos, pField);
}

TCell TDataSet::CellAtRow(int pRecNo, int pField) const
{
    if (pField < 0 || pField >= FieldCount())
        return TCell();
    // During an edit or insert, the row at the cursor's position shows the buffer instead of its
    // stored values.
    if ((FState == dsEdit || FState == dsInsert) && pRecNo == FPos + 1)
        return FBuffer[size_t(pField)];
    if (FState == dsInactive || pRecNo < 1 || pRecNo > ViewCount())
        return TCell();
    return ReadCell(pRecNo - 1, pField);
}

QVariant TDataSet::ValueAt(int pRecNo, int pField) const
{
    const TCell cell = CellAtRow(pRecNo, pField);
    // An invalid field or row gives a null cell here and so an invalid QVariant, so Fields is
    // never asked for a bad index.
    return cell.null ? QVariant() : DataSetValues::ToVariant(Fields(pField)->DataType(), cell);
}

QString TDataSet::DisplayTextAt(int pRecNo, int pField) const
{
    const TCell cell = CellAtRow(pRecNo, pField);
    return cell.null ? QString() : DataSetValues::ToDisplayText(Fields(pField)->DataType(), cell);
}

void TDataSet::SetCell(int pField, const TCell& pValue)
{
    CheckActive();
    // Fields raises for a bad index before the state and read-only checks. Only the buffer
    // changes; the storage is untouched until Post.
    TField* field = Fields(pField);
    if (FState != dsEdit && FState != dsInsert)
        throw EDatabaseError(QStringLiteral("Tabulka není v režimu úprav ani vkládání, pole '%1' nelze měnit.").arg(field->FieldName()));
    if (field->ReadOnly())
        throw EDatabaseError(QStringLiteral("Pole '%1' je jen ke čtení.").arg(field->FieldName()));
    FBuffer[size_t(pField)] = pValue;
    FModified = true;
    NotifyData(field);
}

// --- filters ---------------------------------------------------------------------------

void TDataSet::SetFilter(const QString& pFilter)
{
    if (pFilter == FFilterText)
        return;
    std::unique_ptr<TFilterExpression> expr;
    // Blank or whitespace-only text leaves no expression. Parsing and binding happen before
    // anything is committed, so an error raised there keeps the old filter.
    if (!pFilter.trimmed().isEmpty())
        expr = TFilterExpression::Parse(pFilter);
    // The expression is bound only when it takes effect now; otherwise Open or SetFiltered binds
    // it.
    if (Active() && FFiltered && expr)
        expr->Bind(*this, FFilterOptions.testFlag(foCaseInsensitive));
    // A pending edit is posted or dropped before the visible rows change.
    if (Active())
        CheckBrowseMode();
    FFilterText = pFilter;
    FFilterExpr = std::move(expr);
    if (Active()) {
        FilterChanged();
        ViewReset();
    }
}

void TDataSet::SetFiltered(bool pFiltered)
{
    if (pFiltered == FFiltered)
        return;
    if (Active()) {
        // Binding happens when filtering is switched on, since the text may have been parsed while
        // the table was closed or unfiltered.
        if (pFiltered && FFilterExpr)
            FFilterExpr->Bind(*this, FFilterOptions.testFlag(foCaseInsensitive));
        CheckBrowseMode();
    }
    FFiltered = pFiltered;
    if (Active()) {
        FilterChanged();
        ViewReset();
    }
}

void TDataSet::SetFilterOptions(TFilterOptions pOptions)
{
    if (pOptions == FFilterOptions)
        return;
    FFilterOptions = pOptions;
    // The options are always stored, but the expression is rebound only when it is in use now;
    // Open and SetFiltered bind later with the stored options.
    if (Active() && FFiltered && FFilterExpr) {
        CheckBrowseMode();
        FFilterExpr->Bind(*this, FFilterOptions.testFlag(foCaseInsensitive));
        FilterChanged();
        ViewReset();
    }
}

// --- look-ups ----------------------------------------------------------------------------

void TDataSet::ResolveKeys(const QString& pKeyFields, const QVariant& pKeyValues, std::vector<int>& pFields,
                           std::vector<TCell>& pValues, TLocateOptions pOptions) const
{
    // Empty segments are skipped, so "A;;B" names two fields; a text of only ";" raises.
    const QStringList names = pKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.isEmpty())
        throw EDatabaseError(QStringLiteral("Nejsou zadána pole pro hledání."));
    QVariantList values;
    if (names.size() == 1) {
        // With one field, a one-element list is unwrapped; any other value, a longer list
        // included, is taken whole as the key.
        if (pKeyValues.typeId() == QMetaType::QVariantList && pKeyValues.toList().size() == 1)
            values = pKeyValues.toList();
        else
            values << pKeyValues;
    } else {
        values = pKeyValues.toList();
        // Several fields need a list of exactly that many values; "A;B" with three values raises.
        if (pKeyValues.typeId() != QMetaType::QVariantList || values.size() != names.size())
            throw EDatabaseError(QStringLiteral("Počet hledaných hodnot neodpovídá počtu polí '%1'.").arg(pKeyFields));
    }
    for (int i = 0; i < names.size(); ++i) {
        // An unknown key field raises EDatabaseError, which Locate and Lookup do not catch.
        const TField* f = FieldByName(names[i]);
        pFields.push_back(f->Index());
        const QVariant& v = values[i];
        // A partial text key stays as given, with no conversion, so it can be compared as a
        // prefix; other keys go through FromVariant.
        if (FieldStorageOf(f->DataType()) == TFieldStorage::Text && pOptions.testFlag(loPartialKey))
            pValues.push_back(v.isNull() ? TCell() : TCell::Text(v.toString()));
        else
            pValues.push_back(FromVariant(*f, v));
    }
}

bool TDataSet::ValueMatches(const TField& pField, const TCell& pRow, const TCell& pKey, TLocateOptions pOptions)
{
    const TFieldStorage storage = FieldStorageOf(pField.DataType());
    if (storage != TFieldStorage::Text)
        return Compare(storage, pRow, pKey, false) == 0;
    const Qt::CaseSensitivity cs = pOptions.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (pOptions.testFlag(loPartialKey))
        return pKey.null || pRow.s.startsWith(pKey.s, cs);  // the empty beginning begins every text
    // For an exact match, a null key matches only a null row.
    if (pKey.null)
        return pRow.null;
    return pRow.s.compare(pKey.s, cs) == 0;
}

bool TDataSet::RowMatches(int pPosition, const std::vector<int>& pFields, const std::vector<TCell>& pValues,
                          TLocateOptions pOptions) const
{
    // Every key field must match, checked in order, stopping at the first that fails.
    for (size_t i = 0; i < pFields.size(); ++i)
        if (!ValueMatches(*FFields[size_t(pFields[i])], ReadCell(pPosition, pFields[i]), pValues[i], pOptions))
            return false;
    return true;
}

int TDataSet::FindMatch(const std::vector<int>& pFields, const std::vector<TCell>& pValues, TLocateOptions pOptions) const
{
    // The default is a linear scan, so the first match in the current visible order wins.
    const int n = ViewCount();
    for (int pos = 0; pos < n; ++pos)
        if (RowMatches(pos, pFields, pValues, pOptions))
            return pos;
    return -1;
}

bool TDataSet::Locate(const QString& pKeyFields, const QVariant& pKeyValues, TLocateOptions pOptions)
{
    CheckActive();
    CheckBrowseMode();
    std::vector<int> fields;
    std::vector<TCell> values;
    try {
        ResolveKeys(pKeyFields, pKeyValues, fields, values, pOptions);
    } catch (const EConvertError&) {
        return false;  // a value the field cannot hold matches no row
    }
    const int pos = FindMatch(fields, values, pOptions);
    // Without a match, the cursor, Bof and Eof are left as they were.
    if (pos < 0)
        return false;
    FPos = pos;
    FBof = FEof = false;
    NotifyData(nullptr);
    return true;
}

QVariant TDataSet::Lookup(const QString& pKeyFields, const QVariant& pKeyValues, const QString& pResultFields)
{
    // Unlike Locate, a pending edit is neither posted nor dropped; the search reads stored rows,
    // not the buffer.
    CheckActive();
    std::vector<int> fields;
    std::vector<TCell> values;
    try {
        // Lookup always matches exactly and with regard to case.
        ResolveKeys(pKeyFields, pKeyValues, fields, values, {});
    } catch (const EConvertError&) {
        return QVariant();
    }
    const QStringList names = pResultFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    std::vector<const TField*> results;
    // Result fields are resolved before the search, so an unknown result field raises even when no
    // row matches.
    for (const QString& name : names)
        results.push_back(FieldByName(name));
    const int pos = FindMatch(fields, values, {});
    if (pos < 0)
        return QVariant();
    if (results.size() == 1)
        return ToVariant(results[0]->DataType(), ReadCell(pos, results[0]->Index()));
    QVariantList list;
    for (const TField* f : results)
        list << ToVariant(f->DataType(), ReadCell(pos, f->Index()));
    return list;
}

void TDataSet::DisableControls()
{
    // Calls nest; each DisableControls needs its own EnableControls.
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    // An extra EnableControls is ignored, so the count never goes below zero.
    if (FDisableCount == 0)
        return;
    // Only the outermost EnableControls sends, and only when something was held back; both signals
    // go out whatever kind of change was held.
    if (--FDisableCount == 0 && FPendingNotify) {
        FPendingNotify = false;
        emit StateChanged();
        emit DataChanged(nullptr);
    }
}

QString FilterQuote(const QString& pText)
{
    QString quoted = pText;
    // For example, O'Brien becomes 'O''Brien'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void FreeDataSets(const QList<TDataSet*>& pDataSets)
{
    QSet<TDataSet*> seen;
    // Every dataset is guarded by a QPointer before any is deleted, so later entries can see
    // deletions caused by earlier ones; deleting a null pointer does nothing.
    QList<QPointer<TDataSet>> distinct;
    for (TDataSet* ds : pDataSets)
        if (ds && !seen.contains(ds)) {
            seen.insert(ds);
            distinct << QPointer<TDataSet>(ds);
        }
    for (const QPointer<TDataSet>& ds : distinct)
        delete ds.data();  // a table freed with an earlier one (as its child) is null here
}
