/*
 * Answers schema questions from Firebird's system tables and runs multi-statement scripts. Each
 * look-up builds a UseTransaction, which connects the database, picks or makes a transaction and
 * hands out one query bound to both. Its destructor closes that query and commits only a
 * transaction it made itself. ExecuteScript cuts the text with SplitScript and strips leading
 * comments with Bare. It drops isql-only commands and runs the rest on a private transaction,
 * committing (retaining) after each statement.
 */
#include "platform/firebird/FIBMeta.h"

#include "platform/firebird/FIBQuery.h"

#include <QRegularExpression>
#include <memory>

namespace FIBMeta {

namespace {

// The transaction a look-up runs on; one made here is committed and freed at the end.
class UseTransaction
{
public:
    // A caller's transaction, or the database default, is used as given and stays active
    // afterwards even when it was started here; only when neither exists is a private one made and
    // tied to the database.
    UseTransaction(TFIBDatabase* pDatabase, TFIBTransaction* pTransaction)
    {
        if (!pDatabase)
            throw EFIBError(QStringLiteral("Není zadána databáze."));
        pDatabase->Open();
        FTransaction = pTransaction ? pTransaction : pDatabase->DefaultTransaction();
        if (!FTransaction) {
            FOwn = std::make_unique<TFIBTransaction>();
            FOwn->SetDefaultDatabase(pDatabase);
            FTransaction = FOwn.get();
        }
        if (!FTransaction->Active())
            FTransaction->StartTransaction();
        FQuery.SetDatabase(pDatabase);
        FQuery.SetTransaction(FTransaction);
    }
    // This also runs while an exception unwinds the stack, so a failing commit of the private
    // transaction is swallowed rather than thrown out of the destructor.
    ~UseTransaction()
    {
        FQuery.Close();
        if (FOwn && FOwn->Active()) {
            try {
                FOwn->Commit();
            } catch (...) {
            }
        }
    }
    TFIBQuery& Query() { return FQuery; }

private:
    // Declared before FQuery, so FQuery is destroyed first and leaves the transaction's query list
    // while that transaction still exists.
    std::unique_ptr<TFIBTransaction> FOwn;
    TFIBTransaction* FTransaction = nullptr;
    TFIBQuery FQuery;
};

} // namespace

// Example: ab"c becomes "ab""c", so a quote inside cannot end the identifier early; quoting also
// keeps the name's case.
QString QuoteIdentifier(const QString& pName)
{
    QString inner = pName;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool TableExists(TFIBDatabase* pDatabase, const QString& pTable, TFIBTransaction* pTransaction)
{
    UseTransaction use(pDatabase, pTransaction);
    TFIBQuery& q = use.Query();
    q.SetSQL(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :NAME"));
    q.ParamByName(QStringLiteral("NAME")).SetAsString(pTable);
    q.ExecQuery();
    return !q.Eof();
}

QStringList PrimaryKeyFields(TFIBDatabase* pDatabase, const QString& pTable, TFIBTransaction* pTransaction)
{
    UseTransaction use(pDatabase, pTransaction);
    TFIBQuery& q = use.Query();
    // The system name columns are fixed-length and blank-padded, hence the trim below. Only index
    // segments of the table's PRIMARY KEY constraint qualify, ordered by their position in the
    // key.
    q.SetSQL(QStringList{
        QStringLiteral("SELECT INSE.RDB$FIELD_NAME AS PK"),
        QStringLiteral("FROM RDB$INDEX_SEGMENTS INSE"),
        QStringLiteral("LEFT JOIN RDB$RELATION_CONSTRAINTS RECO ON RECO.RDB$INDEX_NAME = INSE.RDB$INDEX_NAME"),
        QStringLiteral("WHERE (RECO.RDB$CONSTRAINT_TYPE='PRIMARY KEY') AND (RECO.RDB$RELATION_NAME=:TABLE_NAME)"),
        QStringLiteral("ORDER BY INSE.RDB$FIELD_POSITION")});
    q.ParamByName(QStringLiteral("TABLE_NAME")).SetAsString(pTable);
    QStringList fields;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        fields.append(q.FieldByName(QStringLiteral("PK")).AsString().trimmed());
    return fields;
}

QList<TRelationField> RelationFields(TFIBDatabase* pDatabase, const QString& pTable, TFIBTransaction* pTransaction)
{
    UseTransaction use(pDatabase, pTransaction);
    TFIBQuery& q = use.Query();
    q.SetSQL(QStringList{
        QStringLiteral("select RF.RDB$FIELD_NAME, F.RDB$COMPUTED_SOURCE"),
        QStringLiteral("from RDB$RELATION_FIELDS RF"),
        QStringLiteral("inner join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
        QStringLiteral("where RF.RDB$RELATION_NAME = :TABLE_NAME"),
        QStringLiteral("order by RF.RDB$FIELD_POSITION")});
    q.ParamByName(QStringLiteral("TABLE_NAME")).SetAsString(pTable);
    QList<TRelationField> fields;
    // A column counts as computed when its domain has a computed source.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        fields.append({q.Fields(0).AsString().trimmed(), !q.Fields(1).IsNull()});
    return fields;
}

qint64 GenId(TFIBDatabase* pDatabase, const QString& pGenerator, qint64 pStep, TFIBTransaction* pTransaction)
{
    UseTransaction use(pDatabase, pTransaction);
    TFIBQuery& q = use.Query();
    // gen_id takes a generator identifier, not a parameter, so the name is checked here before it
    // may go into the text of the second statement.
    q.SetSQL(QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :NAME"));
    q.ParamByName(QStringLiteral("NAME")).SetAsString(pGenerator);
    q.ExecQuery();
    if (q.Eof())
        throw EFIBError(QStringLiteral("Generátor '%1' v databázi neexistuje.").arg(pGenerator));
    // the name is known to exist and goes in quoted; the step is bound
    q.SetSQL(QStringLiteral("select gen_id(%1, cast(:STEP as bigint)) from RDB$DATABASE").arg(QuoteIdentifier(pGenerator)));
    q.ParamByName(QStringLiteral("STEP")).SetAsInt64(pStep);
    q.ExecQuery();
    return q.Fields(0).AsInt64();
}

// Example: "SET TERM ^ ;" ends at the first ";" and switches the terminator to "^", so "create
// procedure P as begin x = 1; end^" stays one statement with its inner ";". A later "SET TERM ; ^"
// ends at "^" and switches back. Literals and comments are copied whole, with no search for the
// terminator inside them.
QStringList SplitScript(const QString& pScript)
{
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const int n = pScript.size();
    int i = 0;
    // Trims and stores the text gathered so far; blank pieces, as between two terminators in a
    // row, are dropped.
    auto flush = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty())
            return;
        // SET TERM changes the terminator and is no statement of its own
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = setTerm.match(statement);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        statements.append(statement);
    };
    while (i < n) {
        const QChar c = pScript[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            // Stops on a quote not followed by the same quote; a doubled quote, as in 'it''s', is
            // stepped over as two characters. An unclosed literal runs to the end of the script,
            // and i then passes n, which ends the loop.
            while (j < n && !(pScript[j] == c && !(j + 1 < n && pScript[j + 1] == c)))
                j += (pScript[j] == c) ? 2 : 1;
            current += pScript.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && pScript[i + 1] == QLatin1Char('-')) {
            // A line comment keeps its newline; one on the last line runs to the end of the
            // script.
            int j = pScript.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n : j + 1;
            current += pScript.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && pScript[i + 1] == QLatin1Char('*')) {
            // An unclosed block comment takes the rest of the script.
            int j = pScript.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            current += pScript.mid(i, j - i);
            i = j;
        } else if (pScript.mid(i, terminator.size()) == terminator) {
            flush();
            i += terminator.size();
        } else {
            current += c;
            ++i;
        }
    }
    // The last statement needs no terminator.
    flush();
    return statements;
}

namespace {
// The statement without its leading comments, for recognising isql's own commands.
QString Bare(const QString& pStatement)
{
    // Comments are removed one at a time, trimming between them; an unclosed comment leaves
    // nothing, and the statement is then skipped.
    QString s = pStatement;
    for (;;) {
        s = s.trimmed();
        if (s.startsWith(QStringLiteral("--"))) {
            const int end = s.indexOf(QLatin1Char('\n'));
            s = end < 0 ? QString() : s.mid(end + 1);
        } else if (s.startsWith(QStringLiteral("/*"))) {
            const int end = s.indexOf(QStringLiteral("*/"));
            s = end < 0 ? QString() : s.mid(end + 2);
        } else {
            return s;
        }
    }
}
} // namespace

void ExecuteScript(TFIBDatabase* pDatabase, const QString& pScript)
{
    const QStringList statements = SplitScript(pScript);
    // The script runs on a transaction of its own, apart from the database's default one.
    TFIBTransaction transaction;
    transaction.SetDefaultDatabase(pDatabase);
    transaction.StartTransaction();
    TFIBQuery q;
    q.SetDatabase(pDatabase);
    q.SetTransaction(&transaction);
    // Parameter parsing is off so that colons in procedure and trigger bodies (":variable") reach
    // the server unchanged.
    q.SetParamCheck(false);
    for (const QString& statement : statements) {
        const QString bare = Bare(statement);
        if (bare.isEmpty())
            continue;
        const QString upper = bare.toUpper();
        if (upper == QStringLiteral("COMMIT") || upper.startsWith(QStringLiteral("COMMIT ")))
            continue;  // every statement is committed anyway
        // Of the SET lines, only SET GENERATOR and SET STATISTICS are sent to the server; every
        // other one is dropped.
        if (upper.startsWith(QStringLiteral("SET ")) && !upper.startsWith(QStringLiteral("SET GENERATOR"))
            && !upper.startsWith(QStringLiteral("SET STATISTICS")))
            continue;
        try {
            q.SetSQL(bare);
            q.ExecQuery();
            q.Close();
            transaction.CommitRetaining();
        } catch (const EFIBError& e) {
            EFIBError error = e;  // keeps the codes, so constraint names stay readable
            // Only the statement's first line is named, e.g. "create table T (" for a multi-line
            // table definition.
            error.SetMessage(QStringLiteral("Chyba skriptu v příkazu \"%1\":\r\n%2")
                                 .arg(bare.section(QLatin1Char('\n'), 0, 0).trimmed(), e.Message()));
            throw error;
        }
    }
    q.Unprepare();
    transaction.Commit();
}

} // namespace FIBMeta
