// Storage of the in-memory table. Rows are numbered by the order they were first posted
// (the row id, also the bookmark) and never move in the columns; orders are vectors of row
// ids: `natural` in the order rows were added, one sorted vector per index. Indexes that
// must be consulted on every post (unique ones, the current one) are kept sorted
// incrementally; the others are sorted again when next used. The visible rows are a slice
// of the current order (the master-detail range when the index starts with the link
// fields) or, with a filter, a vector of the rows that pass it; both are rebuilt lazily.
#include "platform/dataset/ClientDataSet.h"

#include "platform/dataset/Cell.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/FilterExpression.h"

#include <algorithm>

using namespace DataSetValues;

namespace
{
// One per field, in field order. The storage decides which vector holds the values. Text keeps
// only `s`, and an empty string stands for null, so text has no separate null flag. The other
// storages keep a null byte per row next to `i` or `f`.
struct Column
{
    TFieldType type = ftString;
    TFieldStorage storage = TFieldStorage::Text;
    std::vector<QString> s;
    std::vector<qint64> i;
    std::vector<double> f;
    // One byte per row, where 1 marks the cell null. It is sized only for non-text storage.
    std::vector<uint8_t> null;

    void Clear()
    {
        s.clear();
        i.clear();
        f.clear();
        null.clear();
    }
    // Grows or shrinks every vector the storage uses to pRows entries. New numeric rows start null
    // (flag 1, value 0). New text rows start as empty strings, which Get reports as null.
    void Resize(size_t pRows)
    {
        if (storage == TFieldStorage::Text) {
            s.resize(pRows);
            return;
        }
        null.resize(pRows, 1);
        if (storage == TFieldStorage::Float)
            f.resize(pRows, 0);
        else
            i.resize(pRows, 0);
    }
    // For text, an empty string reads back as null. So Set with a non-null empty string and then
    // Get gives a null cell.
    TCell Get(int pRow) const
    {
        TCell c;
        if (storage == TFieldStorage::Text) {
            c.s = s[size_t(pRow)];
            c.null = c.s.isEmpty();
            return c;
        }
        c.null = null[size_t(pRow)] != 0;
        if (!c.null) {
            if (storage == TFieldStorage::Float)
                c.f = f[size_t(pRow)];
            else
                c.i = i[size_t(pRow)];
        }
        return c;
    }
    // A null cell also stores an empty or zero value, so no stale value stays behind the flag. For
    // example, Set(3, null) on a Float column leaves null[3] = 1 and f[3] = 0.
    void Set(int pRow, const TCell& pCell)
    {
        if (storage == TFieldStorage::Text) {
            s[size_t(pRow)] = pCell.null ? QString() : pCell.s;
            return;
        }
        null[size_t(pRow)] = pCell.null ? 1 : 0;
        if (storage == TFieldStorage::Float)
            f[size_t(pRow)] = pCell.null ? 0 : pCell.f;
        else
            i[size_t(pRow)] = pCell.null ? 0 : pCell.i;
    }
    // Returns only -1, 0 or 1. In numeric columns a null sorts before any value: null against 5
    // gives -1, and two nulls are equal. Text relies on QString comparison alone, where an empty
    // (null) string sorts before any non-empty one.
    int CompareRows(int pA, int pB, bool pCaseInsensitive) const
    {
        if (storage == TFieldStorage::Text) {
            const int c = s[size_t(pA)].compare(s[size_t(pB)], pCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        const bool na = null[size_t(pA)] != 0, nb = null[size_t(pB)] != 0;
        if (na || nb)
            return na == nb ? 0 : (na ? -1 : 1);
        if (storage == TFieldStorage::Float) {
            const double x = f[size_t(pA)], y = f[size_t(pB)];
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const qint64 x = i[size_t(pA)], y = i[size_t(pB)];
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Reads the row into a cell and defers to the shared Compare with this column's storage. Keys
    // passed in from outside the table are then compared by the same rules as Get's cells.
    int CompareToKey(int pRow, const TCell& pKey, bool pCaseInsensitive) const
    {
        return Compare(storage, Get(pRow), pKey, pCaseInsensitive);
    }
};

// `field` is the position in the table's field list (TField::Index). It stays -1 until Resolve
// fills it.
struct IndexKey
{
    int field = -1;
    bool descending = false;
    bool caseInsensitive = false;
};

// Holds the definition strings copied from a TIndexDef, plus what they resolve to. `resolved`
// means `keys` match the current fields. `built` means `order` holds every live row id sorted by
// Less. `order` is trusted only while `built` is set.
struct Index
{
    QString name;          // empty for the order of IndexFieldNames
    QString fieldNames;
    TIndexOptions options;
    QString descFields;
    QString caseInsFields;
    std::vector<IndexKey> keys;
    bool resolved = false;
    bool built = false;
    std::vector<int> order;

    // A primary index is treated as unique as well.
    bool Unique() const { return options.testFlag(ixUnique) || options.testFlag(ixPrimary); }
};

// Lets a filter expression read the cells of one row id. It keeps a reference to the columns, so
// it is only created as a temporary around Evaluate.
class RowReader : public TFilterRow
{
public:
    RowReader(const std::vector<Column>& pColumns, int pRow) : FColumns(pColumns), FRow(pRow) {}
    TCell Cell(int pField) const override { return FColumns[size_t(pField)].Get(FRow); }

private:
    const std::vector<Column>& FColumns;
    int FRow;
};

// The list is separated by semicolons, and each entry is trimmed and compared without case. For
// example, "Name; City" contains "city".
bool NameInList(const QString& pName, const QString& pList)
{
    const QStringList names = pList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& n : names)
        if (n.trimmed().compare(pName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

// Once issued, a row id is never reused. A delete sets its `deleted` flag and empties its cells.
// Only DropLastPhysicalRow, on a failed insert, takes an id back.
struct TClientDataSet::Impl
{
    TClientDataSet* q = nullptr;
    bool created = false;
    // Parallel to the fields. Every column vector has physicalRows entries.
    std::vector<Column> cols;
    std::vector<uint8_t> deleted;
    // Count of row ids issued so far, deleted rows included. It is also the length of `deleted`.
    int physicalRows = 0;
    // Live row ids only, in the order they were added, or placed by an insert before a visible
    // row.
    std::vector<int> natural;

    std::vector<std::unique_ptr<Index>> indexes;  // parallel to the index definitions
    // When present, this order wins over indexName (see CurrentIndex).
    std::unique_ptr<Index> fieldNamesIndex;
    QString indexName;
    QString indexFieldNames;

    // `viewSeq` points at `natural`, at an index's `order` or at `filtered`. The visible rows are
    // (*viewSeq)[lo, hi). For `filtered`, lo is 0 and hi is its size.
    bool viewDirty = true;
    const std::vector<int>* viewSeq = nullptr;
    size_t lo = 0, hi = 0;
    std::vector<int> filtered;
    // Maps a row id to its visible position, or -1 when the row is hidden. It is valid only while
    // viewPosDirty is false.
    bool viewPosDirty = true;
    std::vector<int> viewPos;

    // `linkValues` holds the master's current values, converted to the storage of the detail field
    // at the same position in `linkDetailFields`.
    QPointer<TDataSource> masterSource;
    QString masterFields;
    QMetaObject::Connection masterConnection;
    bool linkActive = false;
    std::vector<int> linkDetailFields;
    std::vector<int> linkMasterFields;
    std::vector<TCell> linkValues;

    // --- indexes ---------------------------------------------------------------------------

    int CompareRows(const Index& pIndex, int pA, int pB) const
    {
        // Compares key by key and stops at the first difference, flipping the sign of a descending
        // key. For keys (City asc, Age desc), rows Prague/30 and Prague/40 tie on City. Age gives
        // -1, which flips to 1, so the 40 row sorts first.
        for (const IndexKey& k : pIndex.keys) {
            int c = cols[size_t(k.field)].CompareRows(pA, pB, k.caseInsensitive);
            if (c != 0)
                return k.descending ? -c : c;
        }
        return 0;
    }
    // Full order: the key, then the row id (rows with equal keys stay in the order added).
    bool Less(const Index& pIndex, int pA, int pB) const
    {
        // The row-id tie break makes every order a strict total order. That lets RemoveFrom find
        // one exact row by binary search, and makes InsertInto place equal keys by age.
        const int c = CompareRows(pIndex, pA, pB);
        return c != 0 ? c < 0 : pA < pB;
    }
    // Compares only the first pCount keys. A shorter key therefore matches every row sharing that
    // prefix, and binary searches with it yield a contiguous range.
    int CompareRowToKey(const Index& pIndex, int pRow, const std::vector<TCell>& pKey, size_t pCount) const
    {
        for (size_t n = 0; n < pCount; ++n) {
            const IndexKey& k = pIndex.keys[n];
            int c = cols[size_t(k.field)].CompareToKey(pRow, pKey[n], k.caseInsensitive);
            if (c != 0)
                return k.descending ? -c : c;
        }
        return 0;
    }

    // Raises EDatabaseError when the list is empty or names an unknown field. ixDescending makes
    // every key descending, and descFields does so per field. Case-insensitivity applies only to
    // text fields. `built` is reset because new keys may need a new order.
    void Resolve(Index& pIndex)
    {
        pIndex.keys.clear();
        const QStringList names = pIndex.fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (names.isEmpty())
            throw EDatabaseError(QStringLiteral("Index '%1' nemá žádné pole.").arg(pIndex.name));
        for (const QString& raw : names) {
            const QString name = raw.trimmed();
            const TField* f = q->FindField(name);
            if (!f)
                throw EDatabaseError(pIndex.name.isEmpty()
                                         ? QStringLiteral("Řazení podle neznámého pole '%1'.").arg(name)
                                         : QStringLiteral("Index '%1' odkazuje na neznámé pole '%2'.").arg(pIndex.name, name));
            IndexKey k;
            k.field = f->Index();
            // For example, fieldNames "Name;Age" with descFields "age" gives Name ascending and
            // Age descending.
            k.descending = pIndex.options.testFlag(ixDescending) || NameInList(name, pIndex.descFields);
            k.caseInsensitive = FieldStorageOf(f->DataType()) == TFieldStorage::Text
                && (pIndex.options.testFlag(ixCaseInsensitive) || NameInList(name, pIndex.caseInsFields));
            pIndex.keys.push_back(k);
        }
        pIndex.resolved = true;
        pIndex.built = false;
    }

    // Sorts a copy of `natural`, so deleted rows never enter an order. After this single sort,
    // InsertInto and RemoveFrom keep the order current on every post and delete.
    void EnsureBuilt(Index& pIndex)
    {
        if (!pIndex.resolved)
            Resolve(pIndex);
        if (pIndex.built)
            return;
        pIndex.order = natural;
        std::sort(pIndex.order.begin(), pIndex.order.end(), [&](int a, int b) { return Less(pIndex, a, b); });
        pIndex.built = true;
    }

    // Index of a row whose key equals pRow's key (pRow itself not counted), or -1.
    int DuplicateOf(const Index& pIndex, int pRow) const
    {
        // The order must already be sorted, whether or not it contains pRow. Searching by key
        // alone lands on the first row with an equal key. The scan then walks the equal run and
        // skips pRow itself.
        auto it = std::lower_bound(pIndex.order.begin(), pIndex.order.end(), pRow,
                                   [&](int x, int r) { return CompareRows(pIndex, x, r) < 0; });
        for (; it != pIndex.order.end() && CompareRows(pIndex, *it, pRow) == 0; ++it)
            if (*it != pRow)
                return *it;
        return -1;
    }

    void InsertInto(Index& pIndex, int pRow)
    {
        auto& o = pIndex.order;
        // New row ids are the largest, so a row whose key sorts last goes straight to the end.
        // Posting rows in key order therefore appends in constant time.
        if (o.empty() || Less(pIndex, o.back(), pRow)) {
            o.push_back(pRow);
            return;
        }
        o.insert(std::upper_bound(o.begin(), o.end(), pRow, [&](int r, int x) { return Less(pIndex, r, x); }), pRow);
    }

    // The binary search needs the row's cells to still hold the key it was sorted under. That is
    // why DoPost removes a row before writing new cells. If the row is not at its expected place,
    // a linear removal is the fallback.
    void RemoveFrom(Index& pIndex, int pRow)
    {
        auto& o = pIndex.order;
        auto it = std::lower_bound(o.begin(), o.end(), pRow, [&](int x, int r) { return Less(pIndex, x, r); });
        if (it != o.end() && *it == pRow)
            o.erase(it);
        else
            o.erase(std::remove(o.begin(), o.end(), pRow), o.end());
    }

    // The defined indexes in definition order, then the IndexFieldNames index. The pointers stay
    // valid until the lists are rebuilt or reset.
    std::vector<Index*> AllIndexes()
    {
        std::vector<Index*> all;
        for (auto& ix : indexes)
            all.push_back(ix.get());
        if (fieldNamesIndex)
            all.push_back(fieldNamesIndex.get());
        return all;
    }

    // Returns null when neither an IndexFieldNames order nor a known index name is set, and the
    // rows then show in `natural` order. Names are matched without case.
    Index* CurrentIndex()
    {
        if (fieldNamesIndex)
            return fieldNamesIndex.get();
        if (!indexName.isEmpty())
            for (auto& ix : indexes)
                if (ix->name.compare(indexName, Qt::CaseInsensitive) == 0)
                    return ix.get();
        return nullptr;
    }

    // Matches the index objects to the definitions; an unchanged definition keeps its
    // object and so its sorted order.
    void RebuildIndexList()
    {
        // Old objects that match no definition are destroyed when `old` goes out of scope.
        std::vector<std::unique_ptr<Index>> old = std::move(indexes);
        indexes.clear();
        for (int i = 0; i < q->FIndexDefs.Count(); ++i) {
            const TIndexDef& def = q->FIndexDefs.Items(i);
            auto same = std::find_if(old.begin(), old.end(), [&](const std::unique_ptr<Index>& ix) {
                return ix && ix->name == def.Name() && ix->fieldNames == def.Fields() && ix->options == def.Options()
                    && ix->descFields == def.DescFields() && ix->caseInsFields == def.CaseInsFields();
            });
            if (same != old.end()) {
                indexes.push_back(std::move(*same));
                continue;
            }
            auto ix = std::make_unique<Index>();
            ix->name = def.Name();
            ix->fieldNames = def.Fields();
            ix->options = def.Options();
            ix->descFields = def.DescFields();
            ix->caseInsFields = def.CaseInsFields();
            indexes.push_back(std::move(ix));
        }
        // The IndexFieldNames order is marked to resolve again against the current fields. Its
        // next Resolve also discards its sorted order.
        if (fieldNamesIndex)
            fieldNamesIndex->resolved = false;
        Invalidate();
    }

    // Resolves every index against the fields (raises for an unknown field) and checks the
    // unique ones over the present rows.
    void ResolveAll()
    {
        // Stops at the first failure. In a sorted unique index any duplicates are neighbours, so
        // one pass over adjacent pairs finds them. For keys [1, 2, 2, 3] the pair at n = 2 raises,
        // naming the later row.
        for (Index* ix : AllIndexes()) {
            if (!ix->resolved)
                Resolve(*ix);
            if (ix->Unique()) {
                EnsureBuilt(*ix);
                for (size_t n = 1; n < ix->order.size(); ++n)
                    if (CompareRows(*ix, ix->order[n - 1], ix->order[n]) == 0)
                        throw KeyViolation(*ix, ix->order[n]);
            }
        }
    }

    // Builds the error without throwing it, so callers can undo their changes first. The message
    // lists each key field as name = value of pRow. It adds the table's objectName when set, and
    // the index name, or the field list for an IndexFieldNames order.
    EKeyViolation KeyViolation(const Index& pIndex, int pRow) const
    {
        QStringList parts;
        for (const IndexKey& k : pIndex.keys) {
            const TField* f = q->Fields(k.field);
            const QString v = ToString(f->DataType(), cols[size_t(k.field)].Get(pRow));
            parts << QStringLiteral("%1 = '%2'").arg(f->FieldName(), v);
        }
        return EKeyViolation(QStringLiteral("Porušení jedinečnosti klíče: tabulka%1 už obsahuje záznam s hodnotou %2 (index '%3').")
                                 .arg(q->objectName().isEmpty() ? QString() : QStringLiteral(" '%1'").arg(q->objectName()),
                                      parts.join(QStringLiteral(", ")), pIndex.name.isEmpty() ? pIndex.fieldNames : pIndex.name));
    }

    // --- rows ------------------------------------------------------------------------------

    void Invalidate()
    {
        // Only marks the view; the next EnsureView or EnsureViewPos rebuilds it.
        viewDirty = true;
        viewPosDirty = true;
    }

    // An empty order is already sorted for a resolved index, so `built` follows `resolved`.
    // Unresolved indexes stay unbuilt and sort on first use.
    void ClearRows()
    {
        for (Column& c : cols)
            c.Clear();
        deleted.clear();
        physicalRows = 0;
        natural.clear();
        for (Index* ix : AllIndexes()) {
            ix->order.clear();
            ix->built = ix->resolved;
        }
        Invalidate();
    }

    // pBuffer needs one cell per column. The id is the previous count: with ids 0 to 4 issued,
    // deleted or not, the new row gets 5. The row is not yet placed in `natural` or any order.
    int AddPhysicalRow(const std::vector<TCell>& pBuffer)
    {
        const int row = physicalRows++;
        deleted.push_back(0);
        for (size_t f = 0; f < cols.size(); ++f) {
            cols[f].Resize(size_t(physicalRows));
            cols[f].Set(row, pBuffer[f]);
        }
        return row;
    }

    // Undoes AddPhysicalRow for the newest row only, before it has joined `natural` or any order.
    void DropLastPhysicalRow()
    {
        --physicalRows;
        deleted.pop_back();
        for (Column& c : cols)
            c.Resize(size_t(physicalRows));
    }

    // --- the visible rows ------------------------------------------------------------------

    bool LinkMatches(int pRow) const
    {
        // The comparison is case-sensitive, whatever the index options are.
        for (size_t n = 0; n < linkDetailFields.size(); ++n)
            if (Compare(cols[size_t(linkDetailFields[n])].storage, cols[size_t(linkDetailFields[n])].Get(pRow),
                        linkValues[n], false) != 0)
                return false;
        return true;
    }

    // Whether the link fields are the leading keys of pIndex, so the link is a range of it.
    bool LinkIsRangeOf(const Index& pIndex) const
    {
        // Case-insensitive keys are refused because LinkMatches compares case-sensitively. A
        // case-insensitive range could hold rows the link rejects. Descending keys are fine
        // because CompareRowToKey flips them.
        if (pIndex.keys.size() < linkDetailFields.size())
            return false;
        for (size_t n = 0; n < linkDetailFields.size(); ++n)
            if (pIndex.keys[n].field != linkDetailFields[n] || pIndex.keys[n].caseInsensitive)
                return false;
        return true;
    }

    // With the current index on (CustomerId, Date) and a link on CustomerId = 7, the binary
    // searches give a slice [lo, hi) of that index without copying. When the link fields do not
    // lead the index, every row is scanned and copied into `filtered`, as it is for an active
    // filter.
    void EnsureView()
    {
        if (!viewDirty)
            return;
        const std::vector<int>* seq = &natural;
        Index* cur = CurrentIndex();
        if (cur) {
            EnsureBuilt(*cur);
            seq = &cur->order;
        }
        lo = 0;
        hi = seq->size();
        bool linkFilter = false;
        if (linkActive && !linkDetailFields.empty()) {
            if (cur && LinkIsRangeOf(*cur)) {
                const size_t k = linkDetailFields.size();
                // The searched value 0 is ignored. Each comparator compares a row against
                // linkValues over the k link keys.
                auto first = std::lower_bound(seq->begin(), seq->end(), 0, [&](int r, int) {
                    return CompareRowToKey(*cur, r, linkValues, k) < 0;
                });
                auto last = std::upper_bound(first, seq->end(), 0, [&](int, int r) {
                    return CompareRowToKey(*cur, r, linkValues, k) > 0;
                });
                lo = size_t(first - seq->begin());
                hi = size_t(last - seq->begin());
            } else {
                linkFilter = true;
            }
        }
        const TFilterExpression* filter = q->Filtered() ? q->FilterExpression() : nullptr;
        // A filter that has no bound expression counts as no filter.
        if (filter && !filter->Bound())
            filter = nullptr;
        if (filter || linkFilter) {
            filtered.clear();
            for (size_t n = lo; n < hi; ++n) {
                const int r = (*seq)[n];
                if (linkFilter && !LinkMatches(r))
                    continue;
                if (filter && !filter->Evaluate(RowReader(cols, r)))
                    continue;
                filtered.push_back(r);
            }
            viewSeq = &filtered;
            lo = 0;
            hi = filtered.size();
        } else {
            viewSeq = seq;
        }
        viewDirty = false;
        // The sequence may have changed, so positions are rebuilt on next use.
        viewPosDirty = true;
    }

    enum class Change { Added, Edited, Removed };

    bool PassesView(int pRow) const
    {
        // Applies the same tests as EnsureView's scan, to a single row.
        if (linkActive && !linkDetailFields.empty() && !LinkMatches(pRow))
            return false;
        const TFilterExpression* filter = q->Filtered() ? q->FilterExpression() : nullptr;
        return !(filter && filter->Bound() && !filter->Evaluate(RowReader(cols, pRow)));
    }

    // Keeps a filtered list of visible rows up to date after one row changed, instead of
    // testing every row again (a loop that edits rows out of a filtered set stays linear).
    // A slice of an order is cheap to recompute and is just marked for it.
    void RowChanged(int pRow, Change pChange, bool pAppended)
    {
        // Without a filter, a link or an index the rows show in the order they were added,
        // which an edit does not change: positions stay valid (a loop editing every row of
        // a large table stays linear).
        if (pChange == Change::Edited && !viewDirty && viewSeq == &natural)
            return;
        // Only a filtered list is patched in place. Slices of an order are recomputed by the next
        // EnsureView.
        if (viewDirty || viewSeq != &filtered) {
            Invalidate();
            return;
        }
        // Appending at the end keeps the row-to-position map valid; anything else redoes it.
        const bool posValid = !viewPosDirty && pChange == Change::Added && pAppended && !CurrentIndex();
        // With a current index the row may land mid-list, which shifts later positions, so
        // positions stay valid only for a plain append.
        viewPosDirty = true;
        // Remembers the old place, so an edited row that still passes goes back there when rows
        // are in the order added.
        long wasAt = -1;
        if (pChange != Change::Added) {
            const auto it = std::find(filtered.begin(), filtered.end(), pRow);
            if (it != filtered.end()) {
                wasAt = long(it - filtered.begin());
                filtered.erase(it);
            }
        }
        if (pChange != Change::Removed && PassesView(pRow)) {
            if (Index* cur = CurrentIndex()) {
                // `filtered` was built from the current index's order, so it stays sorted by Less.
                // The edited row's new values decide its place.
                filtered.insert(std::lower_bound(filtered.begin(), filtered.end(), pRow,
                                                 [&](int x, int r) { return Less(*cur, x, r); }),
                                pRow);
            } else if (pChange == Change::Added && pAppended) {
                filtered.push_back(pRow);
            } else if (pChange == Change::Edited && wasAt >= 0) {
                filtered.insert(filtered.begin() + wasAt, pRow);
            } else {
                Invalidate();  // its place in the order rows were added is not known here
                return;
            }
        }
        lo = 0;
        hi = filtered.size();
        if (posValid) {
            // Only the new last entry needs a position. The resize gives the new row id a slot,
            // and earlier rows keep theirs.
            viewPos.resize(size_t(physicalRows), -1);
            if (!filtered.empty() && filtered.back() == pRow)
                viewPos[size_t(pRow)] = int(filtered.size() - 1);
            viewPosDirty = false;
        }
    }

    void EnsureViewPos()
    {
        EnsureView();
        if (!viewPosDirty)
            return;
        // Costs one pass over all row ids. Positions are counted from lo.
        viewPos.assign(size_t(physicalRows), -1);
        for (size_t n = lo; n < hi; ++n)
            viewPos[size_t((*viewSeq)[n])] = int(n - lo);
        viewPosDirty = false;
    }

    int RowAt(int pPosition)
    {
        EnsureView();
        // pPosition must lie in [0, ViewCount()); it is not checked here.
        return (*viewSeq)[lo + size_t(pPosition)];
    }

    // --- master-detail ---------------------------------------------------------------------

    TDataSet* MasterDataSet() const
    {
        // Null when no source is set, or when the source object has been destroyed (QPointer).
        return masterSource ? masterSource->DataSet() : nullptr;
    }

    // Recomputes the link from the master's current row; true when the visible rows change.
    bool RefreshLink()
    {
        TDataSet* master = MasterDataSet();
        const bool active = q->Active() && master && master->Active() && !masterFields.trimmed().isEmpty();
        // The link is off unless this table and the master are open and MasterFields names
        // something. Turning it off reports a change only if it had been on.
        if (!active) {
            const bool changed = linkActive;
            linkActive = false;
            linkDetailFields.clear();
            linkMasterFields.clear();
            linkValues.clear();
            if (changed)
                Invalidate();
            return changed;
        }
        const QStringList names = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        std::vector<int> masterIdx, detailIdx;
        Index* cur = CurrentIndex();
        if (cur && !cur->resolved)
            Resolve(*cur);
        // Master fields pair by position with the current index's leading keys when the index has
        // enough keys, and otherwise with detail fields of the same name. With MasterFields "Id"
        // and a detail index on (OwnerId, Date), the master's Id links to OwnerId.
        for (int n = 0; n < names.size(); ++n) {
            masterIdx.push_back(master->FieldByName(names[n].trimmed())->Index());
            if (cur && cur->keys.size() >= size_t(names.size()))
                detailIdx.push_back(cur->keys[size_t(n)].field);
            else
                detailIdx.push_back(q->FieldByName(names[n].trimmed())->Index());
        }
        std::vector<TCell> values;
        for (size_t n = 0; n < masterIdx.size(); ++n) {
            const TField* mf = master->Fields(masterIdx[n]);
            const TField* df = q->Fields(detailIdx[n]);
            TCell v = master->GetCell(masterIdx[n]);
            // When the two storages differ, the master value goes through a variant into the
            // detail field's type. A value that cannot convert becomes a default cell.
            if (FieldStorageOf(mf->DataType()) != FieldStorageOf(df->DataType())) {
                try {
                    v = FromVariant(*df, ToVariant(mf->DataType(), v));
                } catch (const EConvertError&) {
                    v = TCell();
                }
            }
            values.push_back(v);
        }
        // Moving the master to a row with the same link values leaves the view untouched and
        // returns false.
        bool same = linkActive && detailIdx == linkDetailFields && values.size() == linkValues.size();
        for (size_t n = 0; same && n < values.size(); ++n)
            same = Compare(cols[size_t(detailIdx[n])].storage, values[n], linkValues[n], false) == 0;
        linkActive = true;
        linkDetailFields = detailIdx;
        linkMasterFields = masterIdx;
        linkValues = values;
        if (!same)
            Invalidate();
        return !same;
    }
};

// --- index definitions ---------------------------------------------------------------------

void TIndexDefs::Add(const QString& pName, const QString& pFields, TIndexOptions pOptions, const QString& pDescFields,
                     const QString& pCaseInsFields)
{
    // Checks for a non-blank name that no definition already uses (compared without case) and a
    // non-empty field list. If the owner then rejects the new set, the definition is removed and
    // the owner is notified again before the error is rethrown. For example, ResolveAll rejects an
    // unknown field or existing duplicates.
    if (pName.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Index musí mít název."));
    if (IndexOf(pName) >= 0)
        throw EDatabaseError(QStringLiteral("Index '%1' už existuje.").arg(pName));
    if (pFields.split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty())
        throw EDatabaseError(QStringLiteral("Index '%1' nemá žádné pole.").arg(pName));
    FItems.emplace_back(pName, pFields, pOptions, pDescFields, pCaseInsFields);
    try {
        FOwner->IndexDefsChanged();
    } catch (...) {
        FItems.pop_back();
        FOwner->IndexDefsChanged();
        throw;
    }
}

void TIndexDefs::Delete(const QString& pName)
{
    const int i = IndexOf(pName);
    // Raises for an unknown name; the match ignores case and surrounding spaces.
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Index '%1' neexistuje.").arg(pName));
    FItems.erase(FItems.begin() + i);
    FOwner->IndexDefsChanged();
}

void TIndexDefs::Clear()
{
    FItems.clear();
    FOwner->IndexDefsChanged();
}

int TIndexDefs::IndexOf(const QString& pName) const
{
    // pName is trimmed, the stored names are compared as stored, and case is ignored.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name().compare(pName.trimmed(), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// --- the table -----------------------------------------------------------------------------

TClientDataSet::TClientDataSet(QObject* pParent) : TDataSet(pParent), FIndexDefs(this), d(std::make_unique<Impl>())
{
    // Impl needs the back pointer to reach fields, index definitions and the filter.
    d->q = this;
}

TClientDataSet::~TClientDataSet()
{
    // The master's DataChange must not reach a table that is being destroyed.
    QObject::disconnect(d->masterConnection);
}

void TClientDataSet::CreateDataSet()
{
    Close();
    // Clearing `created` makes DoOpen rebuild the columns from the fields and start with no rows.
    d->created = false;
    Open();
}

void TClientDataSet::DoOpen()
{
    // Columns are rebuilt when the table was not created, or when the field count changed. Because
    // DoClose clears `created`, every open after a close starts empty.
    if (!d->created || int(d->cols.size()) != FieldCount()) {
        d->cols.clear();
        for (int f = 0; f < FieldCount(); ++f) {
            Column c;
            c.type = Fields(f)->DataType();
            c.storage = FieldStorageOf(c.type);
            d->cols.push_back(std::move(c));
        }
        d->ClearRows();
        d->created = true;
    }
    d->indexes.clear();  // the fields may differ from the last time: resolve everything anew
    d->RebuildIndexList();
    // An IndexFieldNames order set while closed exists only as text until now.
    if (!d->indexFieldNames.isEmpty()) {
        d->fieldNamesIndex = std::make_unique<Index>();
        d->fieldNamesIndex->fieldNames = d->indexFieldNames;
    }
    try {
        d->ResolveAll();
    } catch (...) {
        d->created = false;
        d->cols.clear();
        d->ClearRows();
        throw;
    }
    d->Invalidate();
}

void TClientDataSet::DoClose()
{
    // The rows of an in-memory table live only while it is open.
    d->created = false;
    d->cols.clear();
    d->ClearRows();
    // The link is recomputed by DoAfterOpen at the next open.
    d->linkActive = false;
}

void TClientDataSet::EmptyDataSet()
{
    // Any pending edit is cancelled before the rows go. Columns and index definitions remain.
    CheckActive();
    Cancel();
    d->ClearRows();
    ViewReset();
}

void TClientDataSet::AddIndex(const QString& pName, const QString& pFields, TIndexOptions pOptions,
                              const QString& pDescFields, const QString& pCaseInsFields)
{
    FIndexDefs.Add(pName, pFields, pOptions, pDescFields, pCaseInsFields);
}

void TClientDataSet::DeleteIndex(const QString& pName)
{
    FIndexDefs.Delete(pName);
}

void TClientDataSet::IndexDefsChanged()
{
    // Drops the index name if its definition no longer exists. The bookmark is taken before the
    // rebuild so the current record can be found again. When the table is open, ResolveAll may
    // raise, which TIndexDefs::Add relies on to roll back.
    if (!d->indexName.isEmpty() && FIndexDefs.IndexOf(d->indexName) < 0)
        d->indexName.clear();
    const qint64 current = Bookmark();
    d->RebuildIndexList();
    if (Active())
        d->ResolveAll();
    OrderChanged(current);
}

void TClientDataSet::OrderChanged(qint64 pCurrent)
{
    // pCurrent is the bookmark, the row id, of the record that was current before the change.
    d->Invalidate();
    if (!Active())
        return;
    // The link fields follow the current index, so the detail range may change with it.
    if (d->RefreshLink())
        ViewReset();
    else
        ViewChanged(pCurrent, 0);
}

QString TClientDataSet::IndexName() const
{
    return d->indexName;
}

void TClientDataSet::SetIndexName(const QString& pName)
{
    const QString name = pName.trimmed();
    // Returns early only when the name is unchanged and no IndexFieldNames order overrides it.
    if (name.compare(d->indexName, Qt::CaseInsensitive) == 0 && d->indexFieldNames.isEmpty())
        return;
    if (!name.isEmpty() && FIndexDefs.IndexOf(name) < 0)
        throw EDatabaseError(QStringLiteral("Index '%1' neexistuje.").arg(name));
    if (Active())
        CheckBrowseMode();
    const qint64 current = Bookmark();
    // Stores the definition's own spelling of the name. The two ways of choosing an order exclude
    // each other, so IndexFieldNames is cleared.
    d->indexName = name.isEmpty() ? QString() : FIndexDefs.Items(FIndexDefs.IndexOf(name)).Name();
    d->indexFieldNames.clear();
    d->fieldNamesIndex.reset();
    OrderChanged(current);
}

QString TClientDataSet::IndexFieldNames() const
{
    return d->indexFieldNames;
}

void TClientDataSet::SetIndexFieldNames(const QString& pFields)
{
    const QString fields = pFields.trimmed();
    if (fields == d->indexFieldNames && d->indexName.isEmpty())
        return;
    if (Active())
        CheckBrowseMode();
    std::unique_ptr<Index> ix;
    // When the table is open, an unknown field raises here, before any state changes. Sorting
    // waits for the next EnsureView.
    if (!fields.isEmpty()) {
        ix = std::make_unique<Index>();
        ix->fieldNames = fields;
        if (Active())
            d->Resolve(*ix);
    }
    const qint64 current = Bookmark();
    d->indexFieldNames = fields;
    d->indexName.clear();
    d->fieldNamesIndex = std::move(ix);
    OrderChanged(current);
}

TDataSource* TClientDataSet::MasterSource() const
{
    return d->masterSource.data();
}

void TClientDataSet::SetMasterSource(TDataSource* pSource)
{
    // A table cannot be its own master.
    if (pSource && pSource->DataSet() == this)
        throw EDatabaseError(QStringLiteral("Tabulka nemůže být sama sobě nadřízenou."));
    const QPointer<TDataSource> old = d->masterSource;
    d->masterSource = pSource;
    // On failure the old source is restored. The signal connection is switched only after the link
    // was computed without error.
    try {
        if (Active() && d->RefreshLink())
            ViewReset();
    } catch (...) {
        d->masterSource = old;
        throw;
    }
    QObject::disconnect(d->masterConnection);
    if (pSource)
        d->masterConnection = connect(pSource, &TDataSource::DataChange, this, &TClientDataSet::MasterChanged);
}

QString TClientDataSet::MasterFields() const
{
    return d->masterFields;
}

void TClientDataSet::SetMasterFields(const QString& pFields)
{
    const QString old = d->masterFields;
    d->masterFields = pFields;
    // On failure the old field list is restored before rethrowing.
    try {
        if (Active() && d->RefreshLink())
            ViewReset();
    } catch (...) {
        d->masterFields = old;
        throw;
    }
}

void TClientDataSet::MasterChanged(TField* pField)
{
    if (!Active())
        return;
    // A single-field change matters only when it is one of the master's link fields. A null pField
    // always refreshes the link.
    if (pField && d->linkActive) {
        TDataSet* master = d->MasterDataSet();
        if (pField->DataSet() != master
            || std::find(d->linkMasterFields.begin(), d->linkMasterFields.end(), pField->Index()) == d->linkMasterFields.end())
            return;
    }
    bool changed = false;
    try {
        changed = d->RefreshLink();
    } catch (const Exception&) {
        // The master no longer has the link fields (reopened with other fields): the
        // detail stops following it rather than failing the master's move.
        changed = d->linkActive;
        d->linkActive = false;
        d->Invalidate();
    }
    if (changed)
        ViewReset();
}

void TClientDataSet::InitNewRecord(std::vector<TCell>& pBuffer)
{
    // New records take the link values, so they belong to the master's current row and pass
    // LinkMatches.
    if (!d->linkActive)
        return;
    for (size_t n = 0; n < d->linkDetailFields.size(); ++n)
        pBuffer[size_t(d->linkDetailFields[n])] = d->linkValues[n];
}

int TClientDataSet::ViewCount() const
{
    d->EnsureView();
    return int(d->hi - d->lo);
}

TCell TClientDataSet::ReadCell(int pPosition, int pField) const
{
    return d->cols[size_t(pField)].Get(d->RowAt(pPosition));
}

qint64 TClientDataSet::RowIdAt(int pPosition) const
{
    return d->RowAt(pPosition);
}

bool TClientDataSet::RowIdExists(qint64 pRowId) const
{
    // Row ids run from 0 to physicalRows - 1; deleted ids still exist in storage but count as
    // absent.
    return pRowId >= 0 && pRowId < d->physicalRows && !d->deleted[size_t(pRowId)];
}

int TClientDataSet::PositionOfRowId(qint64 pRowId) const
{
    if (!RowIdExists(pRowId))
        return -1;
    d->EnsureView();
    const auto& seq = *d->viewSeq;
    const int row = int(pRowId);
    // The last visible row is checked first, since it is often the row just appended.
    if (d->hi > d->lo && seq[d->hi - 1] == row)
        return int(d->hi - 1 - d->lo);
    Index* cur = d->CurrentIndex();
    // When the view is a slice of the current order, a binary search finds the row without
    // building positions.
    if (cur && &cur->order == d->viewSeq) {
        auto first = seq.begin() + qsizetype(d->lo), last = seq.begin() + qsizetype(d->hi);
        auto it = std::lower_bound(first, last, row, [&](int x, int r) { return d->Less(*cur, x, r); });
        return (it != last && *it == row) ? int(it - first) : -1;
    }
    // Otherwise the row-to-position map answers, giving -1 for a hidden row.
    d->EnsureViewPos();
    return d->viewPos[size_t(row)];
}

qint64 TClientDataSet::DoPost(bool pInsert, int pInsertBefore, qint64 pRowId, const std::vector<TCell>& pBuffer)
{
    // Unique indexes are sorted first so duplicates can be found by binary search.
    std::vector<Index*> all = d->AllIndexes();
    for (Index* ix : all)
        if (ix->Unique())
            d->EnsureBuilt(*ix);
    if (pInsert) {
        // The row to insert before is read from the view before the new row changes it.
        const int insertBeforeRow = (pInsertBefore >= 0 && pInsertBefore < ViewCount()) ? d->RowAt(pInsertBefore) : -1;
        const int row = d->AddPhysicalRow(pBuffer);
        // Each unique index is checked before the row joins `natural` or any order. A violation
        // then only has to drop the last physical row.
        for (Index* ix : all)
            if (ix->Unique()) {
                if (d->DuplicateOf(*ix, row) >= 0) {
                    const EKeyViolation error = d->KeyViolation(*ix, row);
                    d->DropLastPhysicalRow();
                    throw error;
                }
            }
        auto at = d->natural.end();
        // The requested place in `natural` is used only without a current index; with one, the
        // index decides the position.
        if (insertBeforeRow >= 0 && !d->CurrentIndex())
            at = std::find(d->natural.begin(), d->natural.end(), insertBeforeRow);
        const bool appended = at == d->natural.end();
        d->natural.insert(at, row);
        // Unbuilt indexes are skipped; they will sort `natural` when first used.
        for (Index* ix : all)
            if (ix->built)
                d->InsertInto(*ix, row);
        d->RowChanged(row, Impl::Change::Added, appended);
        return row;
    }

    const int row = int(pRowId);
    if (!RowIdExists(row))
        throw EDatabaseError(QStringLiteral("Upravovaný záznam už neexistuje."));
    // The old cells are kept so a key violation can restore the row.
    std::vector<TCell> old(d->cols.size());
    for (size_t f = 0; f < d->cols.size(); ++f)
        old[f] = d->cols[f].Get(row);
    std::vector<Index*> moved;
    for (Index* ix : all) {
        if (!ix->built)
            continue;
        bool keyChanged = false;
        // The comparison is case-sensitive, so a change of letter case alone counts as a key
        // change. Editing only Name on a row indexed by Id leaves the Id index untouched.
        for (const IndexKey& k : ix->keys)
            keyChanged = keyChanged
                || Compare(d->cols[size_t(k.field)].storage, old[size_t(k.field)], pBuffer[size_t(k.field)], false) != 0;
        if (keyChanged) {
            // Removal has to happen while the cells still hold the old key.
            d->RemoveFrom(*ix, row);
            moved.push_back(ix);
        }
    }
    for (size_t f = 0; f < d->cols.size(); ++f)
        d->cols[f].Set(row, pBuffer[f]);
    // Only indexes whose key changed can gain a duplicate. On a violation the old cells come back
    // and the row returns to every index it left, then the error is thrown.
    for (Index* ix : moved)
        if (ix->Unique() && d->DuplicateOf(*ix, row) >= 0) {
            const EKeyViolation error = d->KeyViolation(*ix, row);
            for (size_t f = 0; f < d->cols.size(); ++f)
                d->cols[f].Set(row, old[f]);
            for (Index* back : moved)
                d->InsertInto(*back, row);
            throw error;
        }
    for (Index* ix : moved)
        d->InsertInto(*ix, row);
    d->RowChanged(row, Impl::Change::Edited, false);
    return row;
}

void TClientDataSet::DoDelete(qint64 pRowId)
{
    const int row = int(pRowId);
    // Orders are searched with the row's current cells, so removal comes before the cells are
    // emptied. The row id is never handed out again.
    for (Index* ix : d->AllIndexes())
        if (ix->built)
            d->RemoveFrom(*ix, row);
    d->natural.erase(std::remove(d->natural.begin(), d->natural.end(), row), d->natural.end());
    d->deleted[size_t(row)] = 1;
    for (Column& c : d->cols)
        c.Set(row, TCell());
    d->RowChanged(row, Impl::Change::Removed, false);
}

void TClientDataSet::FilterChanged()
{
    // The view is rebuilt with the new filter on next use.
    d->Invalidate();
}

void TClientDataSet::DoAfterOpen()
{
    // The link needs the table to be open, so it is computed after the open.
    d->RefreshLink();
}

int TClientDataSet::FindMatch(const std::vector<int>& pFields, const std::vector<TCell>& pValues,
                              TLocateOptions pOptions) const
{
    // Returns the view position of the first row in view order matching every field, or -1.
    // Searching {City, Name} picks an index on (City, Name), with key length 2, over one on (City,
    // Age), with length 1. A binary search narrows the rows to equal keys, and ValueMatches then
    // checks every field.
    d->EnsureView();
    // The index whose leading keys cover the most searched fields with a usable comparison.
    Index* best = nullptr;
    std::vector<TCell> bestKey;
    for (Index* ix : d->AllIndexes()) {
        if (!ix->resolved)
            d->Resolve(*ix);
        std::vector<TCell> key;
        for (const IndexKey& k : ix->keys) {
            const auto it = std::find(pFields.begin(), pFields.end(), k.field);
            if (it == pFields.end())
                break;
            const bool text = d->cols[size_t(k.field)].storage == TFieldStorage::Text;
            // A partial key cannot bound a range of text keys, so such a key ends the usable
            // prefix.
            if (text && pOptions.testFlag(loPartialKey))
                break;
            // A case-insensitive key groups every case variant together, while a case-sensitive
            // one would split them.
            if (text && pOptions.testFlag(loCaseInsensitive) && !k.caseInsensitive)
                break;
            key.push_back(pValues[size_t(it - pFields.begin())]);
        }
        if (!key.empty() && key.size() > bestKey.size()) {
            best = ix;
            bestKey = key;
        }
    }
    if (!best)
        return TDataSet::FindMatch(pFields, pValues, pOptions);

    d->EnsureBuilt(*best);
    const auto& order = best->order;
    const size_t k = bestKey.size();
    auto first = std::lower_bound(order.begin(), order.end(), 0,
                                  [&](int r, int) { return d->CompareRowToKey(*best, r, bestKey, k) < 0; });
    auto last = std::upper_bound(first, order.end(), 0,
                                 [&](int, int r) { return d->CompareRowToKey(*best, r, bestKey, k) > 0; });
    auto matches = [&](int r) {
        for (size_t n = 0; n < pFields.size(); ++n)
            if (!ValueMatches(*Fields(pFields[n]), d->cols[size_t(pFields[n])].Get(r), pValues[n], pOptions))
                return false;
        return true;
    };
    // When the view is a slice of this order, candidates come in view order, so the first visible
    // match ends the scan. Otherwise candidates follow the index order, and the smallest view
    // position is kept.
    const bool viewIsThisOrder = d->viewSeq == &order;
    int bestPos = -1;
    if (!viewIsThisOrder)
        d->EnsureViewPos();
    for (auto it = first; it != last; ++it) {
        const int r = *it;
        int pos;
        if (viewIsThisOrder) {
            const size_t at = size_t(it - order.begin());
            pos = (at >= d->lo && at < d->hi) ? int(at - d->lo) : -1;
        } else {
            pos = d->viewPos[size_t(r)];
        }
        // Skips hidden rows, rows not before the best position found, and rows failing the full
        // match.
        if (pos < 0 || (bestPos >= 0 && pos >= bestPos) || !matches(r))
            continue;
        bestPos = pos;
        if (viewIsThisOrder)
            break;
    }
    return bestPos;
}
