/*
 * Runs a Firebird select into the in-memory table and writes edits back through the dataset's SQL
 * texts. Open runs the ready select, which is its lines plus any applied conditions spliced in by
 * ReadySelectText, and builds one field per distinct column name, recording each field's origin
 * and select column in parallel. DoAfterOpen then copies every row into the table with FLoading
 * set, so DoPost passes those rows straight through. A later post or delete first runs the
 * matching insert, update or delete text, with parameters bound by BindRow from the new row and
 * the row as stored. It then optionally reads the row back through the refresh text, changes the
 * table, and commits when AutoCommit is set.
 */
#include "platform/firebird/FIBDataSet.h"

#include "platform/dataset/Cell.h"

namespace {

// Numeric and Float both become ftFloat; any kind not listed, blobs included, becomes ftMemo.
TFieldType FieldTypeOf(TFIBFieldKind pKind)
{
    switch (pKind) {
    case TFIBFieldKind::Text: return ftString;
    case TFIBFieldKind::SmallInt: return ftSmallint;
    case TFIBFieldKind::Integer: return ftInteger;
    case TFIBFieldKind::BigInt: return ftLargeint;
    case TFIBFieldKind::Numeric:
    case TFIBFieldKind::Float: return ftFloat;
    case TFIBFieldKind::Date: return ftDate;
    case TFIBFieldKind::Time: return ftTime;
    case TFIBFieldKind::Timestamp: return ftDateTime;
    case TFIBFieldKind::Boolean: return ftBoolean;
    default: return ftMemo;
    }
}

// Where a clause that must come after the conditions begins at the top level of a select
// (outside parentheses and quotes), or the end of the text.
int EndOfWhereClause(const QString& pText, int& pWhereEnd)
{
    static const QStringList after{QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("ORDER"),
                                   QStringLiteral("PLAN"), QStringLiteral("ROWS"), QStringLiteral("UNION")};
    // pWhereEnd ends just after the last top-level WHERE met before the returned position, or
    // stays -1. For "select * from T where A = 1 order by B" it points after "where", and the
    // result is the index of "order".
    pWhereEnd = -1;
    int depth = 0;
    QChar quote;
    for (int k = 0; k < pText.size(); ++k) {
        const QChar c = pText[k];
        // Inside a quote every character up to the matching quote is skipped, so keywords and
        // parentheses in strings or quoted names do not count; a doubled quote simply closes and
        // reopens the quote.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && c.isLetter() && (k == 0 || !(pText[k - 1].isLetterOrNumber() || pText[k - 1] == QLatin1Char('_')))) {
            // A word starts at a letter at depth 0 that has no letter, digit or underscore before
            // it, so WHERE inside a subquery or inside a name like MY_WHERE is ignored; the word
            // runs over letters, digits, underscores and dollar signs.
            int end = k;
            while (end < pText.size() && (pText[end].isLetterOrNumber() || pText[end] == QLatin1Char('_') || pText[end] == QLatin1Char('$')))
                ++end;
            const QString word = pText.mid(k, end - k).toUpper();
            if (word == QStringLiteral("WHERE"))
                pWhereEnd = end;
            else if (after.contains(word))
                return k;
            // Jumping to the word's last character keeps its inner letters from being tested as
            // word starts.
            k = end - 1;
        }
    }
    return int(pText.size());
}

} // namespace

TFIBDataSet::TFIBDataSet(QObject* pParent) : TClientDataSet(pParent) {}

QString TFIBDataSet::ReadySelectText() const
{
    QString text = FSelectSQL.join(QStringLiteral("\r\n"));
    if (!FConditionsApplied || FConditions.isEmpty())
        return text;
    int whereEnd = -1;
    // For "select * from T where A=1 or B=2 order by C" with the condition D>0, the own condition
    // "A=1 or B=2" is cut out and put back as " (A=1 or B=2) AND (D>0)", with CR LF before
    // "order". A select without WHERE gets " WHERE (D>0)" at its end.
    int at = EndOfWhereClause(text, whereEnd);
    QString clause;
    for (const QString& condition : FConditions)
        clause += QStringLiteral(" AND (") + condition + QLatin1Char(')');
    if (whereEnd >= 0) {
        // the select's own condition in parentheses, so that an OR in it stays whole
        const QString own = text.mid(whereEnd, at - whereEnd).trimmed();
        clause = QStringLiteral("(") + own + QLatin1Char(')') + clause;
        text.remove(whereEnd, at - whereEnd);
        at = whereEnd;
        clause = QLatin1Char(' ') + clause;
    } else {
        // mid(5) drops the leading " AND " (five characters) of the first condition.
        clause = QStringLiteral(" WHERE ") + clause.mid(5);
    }
    // A whitespace character already before the insertion point, such as the end of a line, makes
    // the clause's leading space unneeded.
    if (at > 0 && text[at - 1].isSpace())
        clause.remove(0, 1);
    // CR LF is added only when text follows, so a later clause such as ORDER BY starts on its own
    // line.
    text.insert(at, at < text.size() ? clause + QStringLiteral("\r\n") : clause);
    return text;
}

TFIBDataSet::~TFIBDataSet() = default;

void TFIBDataSet::SetDatabase(TFIBDatabase* pDatabase)
{
    // The table is closed before the database changes, so rows read through one connection are not
    // kept under another; the select query follows the new database.
    Close();
    FDatabase = pDatabase;
    FSelect.SetDatabase(pDatabase);
}

TFIBTransaction* TFIBDataSet::Transaction() const
{
    if (FTransaction)
        return FTransaction;
    return FDatabase ? FDatabase->DefaultTransaction() : nullptr;
}

void TFIBDataSet::PrepareQuery(TFIBQuery& pQuery, const QStringList& pSql)
{
    if (!FDatabase)
        throw EFIBError(QStringLiteral("Dataset nemá nastavenou databázi."));
    pQuery.SetDatabase(FDatabase);
    pQuery.SetTransaction(Transaction());
    const QString text = pSql.join(QStringLiteral("\r\n"));
    // Comparing first means that Open, given the same text ParamByName already set on FSelect,
    // does not call SetSQL on FSelect between setting parameter values and running the select.
    if (pQuery.SQLText() != text)
        pQuery.SetSQL(text);
}

TFIBParam& TFIBDataSet::ParamByName(const QString& pName)
{
    // The select's text is brought up to date before the lookup, so the parameter belongs to the
    // text Open will run.
    const QString text = ReadySelectText();
    if (FSelect.SQLText() != text)
        FSelect.SetSQL(text);
    return FSelect.ParamByName(pName);
}

void TFIBDataSet::Open()
{
    // An active dataset is left as it is; FullRefresh closes first to run the select again.
    if (Active())
        return;
    PrepareQuery(FSelect, QStringList{ReadySelectText()});
    FSelect.Prepare();
    // Field definitions, origins and select columns are rebuilt from the new select; the three
    // stay parallel, one entry per field.
    FieldDefs().Clear();
    FOrigins.clear();
    FSelectColumns.clear();
    // The columns are described before the cursor opens, so the fields exist when the
    // table is created.
    FSelect.ExecQuery();
    for (int k = 0; k < FSelect.FieldCount(); ++k) {
        const TFIBXSQLVAR column = FSelect.Fields(k);
        const QString name = column.Name();
        if (FieldDefs().IndexOf(name) >= 0)
            continue;  // a repeated alias: the first column wins
        const TFIBFieldKind kind = column.Kind();
        const TFieldType type = FieldTypeOf(kind);
        // Only string fields get a size, the column's length in characters; other types pass 0.
        FieldDefs().Add(name, type, type == ftString ? column.CharLength() : 0);
        FOrigins.push_back({column.RelationName(), column.OriginName(), kind});
        FSelectColumns.push_back(k);
    }
    // The rows themselves are read by DoAfterOpen, which needs FSelect's cursor still open from
    // the ExecQuery above.
    CreateDataSet();
}

void TFIBDataSet::DoAfterOpen()
{
    TClientDataSet::DoAfterOpen();
    // Without an open select cursor there is nothing to load, and the table stays empty.
    if (!FSelect.Open())
        return;
    // FLoading makes this class's DoPost hand each row straight to the table instead of running
    // the insert text; each row is appended (insert, no position, no row id).
    FLoading = true;
    try {
        for (; !FSelect.Eof(); FSelect.Next())
            TClientDataSet::DoPost(true, -1, -1, ReadRow(FSelect, FSelectColumns));
    } catch (...) {
        // On a failed fetch the flag is cleared and the cursor closed before the error goes on, so
        // later posts reach the server again.
        FLoading = false;
        FSelect.Close();
        throw;
    }
    FLoading = false;
    FSelect.Close();
}

void TFIBDataSet::FullRefresh()
{
    // The position is restored only when the new result still has that many rows; if the cursor
    // was on row 7 and the select now gives 5 rows, it stays where Open left it.
    const int position = RecNo();
    Close();
    Open();
    if (position > 0 && position <= RecordCount())
        SetRecNo(position);
}

std::vector<TCell> TFIBDataSet::ReadRow(TFIBQuery& pQuery, const std::vector<int>& pColumns) const
{
    // Each field starts as a default cell; a field whose column index is below 0, or whose column
    // is null, keeps it. pColumns must hold an entry for every field.
    std::vector<TCell> row(static_cast<size_t>(FieldCount()));
    for (int f = 0; f < FieldCount(); ++f) {
        if (pColumns[size_t(f)] < 0)
            continue;
        const TFIBXSQLVAR column = pQuery.Fields(pColumns[size_t(f)]);
        if (column.IsNull())
            continue;
        const TField* field = Fields(f);
        switch (FieldStorageOf(field->DataType())) {
        case TFieldStorage::Text:
            // Each byte of a binary blob becomes one Latin-1 character, undone by toLatin1 in
            // BindRow.
            row[size_t(f)] = column.Kind() == TFIBFieldKind::BinaryBlob ? TCell::Text(QString::fromLatin1(column.AsBytes()))
                                                                         : TCell::Text(column.AsString());
            break;
        case TFieldStorage::Integer:
            // Booleans kept in integer storage become 0 or 1.
            row[size_t(f)] = TCell::Int(field->DataType() == ftBoolean ? (column.AsBoolean() ? 1 : 0) : column.AsInt64());
            break;
        case TFieldStorage::Float: row[size_t(f)] = TCell::Real(column.AsDouble()); break;
        case TFieldStorage::Boolean: row[size_t(f)] = TCell::Int(column.AsBoolean() ? 1 : 0); break;
        case TFieldStorage::DateTime:
            // Date and time values are kept as milliseconds in an integer cell.
            row[size_t(f)] = TCell::Int(DataSetValues::DateTimeToMSecs(column.AsDateTime()));
            break;
        }
    }
    return row;
}

std::vector<TCell> TFIBDataSet::StoredRow(qint64 pRowId) const
{
    std::vector<TCell> row(static_cast<size_t>(FieldCount()));
    // A row id not found in the table gives a row of default cells.
    const int position = PositionOfRowId(pRowId);
    if (position < 0)
        return row;
    for (int f = 0; f < FieldCount(); ++f)
        row[size_t(f)] = ReadCell(position, f);
    return row;
}

void TFIBDataSet::BindRow(TFIBQuery& pQuery, const std::vector<TCell>* pNew, const std::vector<TCell>* pOld)
{
    for (int p = 0; p < pQuery.ParamCount(); ++p) {
        TFIBParam& param = pQuery.Params(p);
        QString name = param.Name();
        const std::vector<TCell>* row = pNew;
        // OLD_X takes field X from the old row and NEW_X takes it from the new row, unless a field
        // is itself named OLD_X or NEW_X; any other name reads the new row. For "update T set A =
        // :A where ID = :OLD_ID", :A comes from the posted row and :OLD_ID from the row as stored.
        if (name.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive) && FieldDefs().IndexOf(name) < 0) {
            name = name.mid(4);
            row = pOld;
        } else if (name.startsWith(QStringLiteral("NEW_"), Qt::CaseInsensitive) && FieldDefs().IndexOf(name) < 0) {
            name = name.mid(4);
        }
        const TField* field = FindField(name);
        // A parameter without a matching field, or one that asks for a row not given (OLD_ on
        // insert), keeps whatever value it had.
        if (!field || !row)
            continue;
        const TCell& cell = (*row)[size_t(field->Index())];
        if (cell.null) {
            param.Clear();
            continue;
        }
        const size_t f = size_t(field->Index());
        switch (FieldStorageOf(field->DataType())) {
        case TFieldStorage::Text:
            // Open built FOrigins in field order, so the field index finds the field's origin.
            if (FOrigins[f].Kind == TFIBFieldKind::BinaryBlob)
                param.SetAsBytes(cell.s.toLatin1());
            else
                param.SetAsString(cell.s);
            break;
        case TFieldStorage::Integer:
            if (field->DataType() == ftBoolean)
                param.SetAsBoolean(cell.i != 0);
            else
                param.SetAsInt64(cell.i);
            break;
        case TFieldStorage::Boolean: param.SetAsBoolean(cell.i != 0); break;
        case TFieldStorage::Float: param.SetAsDouble(cell.f); break;
        case TFieldStorage::DateTime:
            // The field's type decides which of the date, time or timestamp setters receives the
            // milliseconds.
            if (field->DataType() == ftDate)
                param.SetAsDate(DataSetValues::MSecsToDate(cell.i));
            else if (field->DataType() == ftTime)
                param.SetAsTime(DataSetValues::MSecsToTime(cell.i));
            else
                param.SetAsDateTime(DataSetValues::MSecsToDateTime(cell.i));
            break;
        }
    }
}

void TFIBDataSet::AfterWrite()
{
    // Only an active transaction is committed. Inside a TFIBWorkScope, CommitRetaining only checks
    // that the transaction is active and leaves the commit to the scope.
    if (FAutoCommit && Transaction() && Transaction()->Active())
        Transaction()->CommitRetaining();
}

qint64 TFIBDataSet::DoPost(bool pInsert, int pInsertBefore, qint64 pRowId, const std::vector<TCell>& pBuffer)
{
    // Rows loaded by DoAfterOpen go to the table only.
    if (FLoading)
        return TClientDataSet::DoPost(pInsert, pInsertBefore, pRowId, pBuffer);
    const QStringList& sql = pInsert ? FInsertSQL : FUpdateSQL;
    // A text made of blank lines counts as missing.
    if (sql.join(QString()).trimmed().isEmpty())
        throw EFIBError(pInsert ? QStringLiteral("Dataset nemá příkaz pro vložení řádku.")
                                : QStringLiteral("Dataset nemá příkaz pro změnu řádku."));
    // The old row is read from the table before the table changes below; an insert has none, so
    // its OLD_ parameters are left unset.
    const std::vector<TCell> old = pInsert ? std::vector<TCell>() : StoredRow(pRowId);
    TFIBQuery write;
    PrepareQuery(write, sql);
    BindRow(write, &pBuffer, pInsert ? nullptr : &old);
    // If the server write fails, the exception leaves before the table is touched.
    write.ExecQuery();
    std::vector<TCell> stored = pBuffer;
    // The refresh text sees both new and old rows. Columns it returns overwrite the fields of the
    // same name, other fields keep the posted values, and an empty result keeps the posted row.
    if (!FRefreshSQL.join(QString()).trimmed().isEmpty()) {
        TFIBQuery refresh;
        PrepareQuery(refresh, FRefreshSQL);
        BindRow(refresh, &pBuffer, &old);
        refresh.ExecQuery();
        if (!refresh.Eof()) {
            std::vector<int> columns;
            for (int f = 0; f < FieldCount(); ++f)
                columns.push_back(refresh.FieldIndex(Fields(f)->FieldName()));
            const std::vector<TCell> fresh = ReadRow(refresh, columns);
            for (size_t f = 0; f < columns.size(); ++f)
                if (columns[f] >= 0)
                    stored[f] = fresh[f];
        }
    }
    // The table changes only after the server write, and the commit follows it.
    const qint64 row = TClientDataSet::DoPost(pInsert, pInsertBefore, pRowId, stored);
    AfterWrite();
    return row;
}

void TFIBDataSet::DoDelete(qint64 pRowId)
{
    if (FDeleteSQL.join(QString()).trimmed().isEmpty())
        throw EFIBError(QStringLiteral("Dataset nemá příkaz pro smazání řádku."));
    const std::vector<TCell> old = StoredRow(pRowId);
    TFIBQuery remove;
    PrepareQuery(remove, FDeleteSQL);
    // The stored row serves as both new and old row, so :ID and :OLD_ID both name the row being
    // deleted.
    BindRow(remove, &old, &old);
    remove.ExecQuery();
    // The table row is removed only after the server delete succeeds.
    TClientDataSet::DoDelete(pRowId);
    AfterWrite();
}

TFIBDataSet::TFieldOrigin TFIBDataSet::FieldOrigin(int pFieldIndex) const
{
    // An index out of range yields an empty origin of kind Other.
    if (pFieldIndex < 0 || size_t(pFieldIndex) >= FOrigins.size())
        return {};
    return FOrigins[size_t(pFieldIndex)];
}

qint64 TFIBDataSet::ServerRecordCount()
{
    TFIBQuery count;
    // The ready select, applied conditions included, is wrapped in a count, so the server counts
    // the rows Open would read.
    PrepareQuery(count, QStringList{QStringLiteral("select count(*) from ("), ReadySelectText(),
                                    QStringLiteral(")")});
    // Values are copied from FSelect's parameters by name; a parameter the select lacks keeps its
    // own value.
    for (int p = 0; p < count.ParamCount(); ++p) {
        TFIBParam& target = count.Params(p);
        if (TFIBParam* source = FSelect.FindParam(target.Name()))
            target = *source;
    }
    count.ExecQuery();
    return count.Fields(0).AsInt64();
}

QStringList TFIBDataSet::SelectParamNames()
{
    // The text is updated first, so the names are those of the select that would run.
    const QString text = ReadySelectText();
    if (FSelect.SQLText() != text)
        FSelect.SetSQL(text);
    QStringList names;
    for (int p = 0; p < FSelect.ParamCount(); ++p)
        names << FSelect.Params(p).Name();
    return names;
}
