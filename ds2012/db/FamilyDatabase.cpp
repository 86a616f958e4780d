/*
 * Builds and fills the product family's databases. CreateFamilyDatabase creates the file, runs the
 * kind's compiled-in SQL scripts (read through FamilyResourceText from the Qt resource tree) and
 * returns the connection with a started default transaction. FillCodeLists then writes the states
 * and the waste catalogue, and, depending on which tables the schema has, the municipality and
 * handling lists. Each list goes through Fill, one prepared update-or-insert per row, and the work
 * ends with a retaining commit, so the transaction stays open for the caller.
 */
#include "ds2012/db/FamilyDatabase.h"

#include "ds2012/codelists/CodeList.h"
#include "platform/firebird/FIBMeta.h"
#include "resources/codelists/countries_cs.h"
#include "resources/codelists/municipalities.h"
#include "resources/codelists/orp.h"
#include "resources/codelists/vehicle_makes.h"
#include "platform/firebird/FIBQuery.h"

#include <QFile>

static void InitFamilyResources()
{
    // Registers the ds2012_db resource collection so that the ":/ds2012/db/" paths below can be
    // opened.
    Q_INIT_RESOURCE(ds2012_db);
}

QString FamilyResourceText(const QString& pName)
{
    InitFamilyResources();
    QFile file(QStringLiteral(":/ds2012/db/") + pName);
    // A file that cannot be opened raises Exception naming it; empty text is never returned in its
    // place.
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Soubor %1 chybí v programu.").arg(pName));
    return QString::fromUtf8(file.readAll());
}

QStringList FamilySchemaScripts(TFamilyDbKind pKind)
{
    switch (pKind) {
    case TFamilyDbKind::Vul: return {QStringLiteral("vul.sql"), QStringLiteral("export.sql")};
    case TFamilyDbKind::Veld: return {QStringLiteral("veld.sql"), QStringLiteral("export.sql")};
    case TFamilyDbKind::Res: return {QStringLiteral("res.sql")};
    }
    // Reached only for a value outside the enumeration; no script then runs.
    return {};
}

std::unique_ptr<TpFIBDatabase> CreateFamilyDatabase(const QString& pPath, TFamilyDbKind pKind, bool pForcedWrites)
{
    auto database = std::make_unique<TpFIBDatabase>();
    database->SetDBName(pPath);
    database->CreateDatabase(8192, pForcedWrites);
    for (const QString& script : FamilySchemaScripts(pKind))
        FIBMeta::ExecuteScript(database.get(), FamilyResourceText(script));
    // This becomes the default transaction used by FillCodeLists and the module's queries;
    // FillCodeLists throws when a database has none.
    auto* transaction = new TpFIBTransaction(database.get());
    database->SetDefaultTransaction(transaction);
    transaction->StartTransaction();
    return database;
}

namespace {

// The rows of a list file: tab-separated fields, "#" lines and blank lines skipped.
QList<QStringList> ListRows(const QString& pName)
{
    QList<QStringList> rows;
    for (const QString& line : FamilyResourceText(pName).split(QLatin1Char('\n'))) {
        // Removing '\r' makes files with CRLF line ends split the same way as LF ones.
        const QString text = QString(line).remove(QLatin1Char('\r'));
        // A line of blanks only is skipped. A '#' must be the very first character, so an indented
        // '#' line is kept as data.
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        // Fields are not trimmed here; Field trims each one when it is bound.
        rows.append(text.split(QLatin1Char('\t')));
    }
    return rows;
}

QVariant Field(const QStringList& pRow, int pIndex)
{
    // A row shorter than the column list gives NULL for the missing columns, and a blank field
    // gives NULL rather than empty text. Example: row {"CZ", " "} bound to three columns gives
    // 'CZ', NULL, NULL.
    const QString value = pIndex < pRow.size() ? pRow[pIndex].trimmed() : QString();
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// The rows of a built-in code list, the given columns in that order.
QList<QStringList> CodeListRows(const TCodeList& pList, std::initializer_list<int> pColumns)
{
    QList<QStringList> rows;
    // pColumns maps the table's columns to Fill's columns by position, e.g. {0, 1, 2} for NUTS5,
    // NAZEV, KOD_ORP.
    for (int r = 0; r < pList.rows; ++r) {
        QStringList row;
        for (int c : pColumns)
            row.append(CodeListCell(pList, r, c));
        rows.append(row);
    }
    return rows;
}

// One "update or insert" per row; the columns take the row's fields in order.
void Fill(TFIBDatabase* pDatabase, const QString& pTable, const QStringList& pColumns, const QList<QStringList>& pRows)
{
    TFIBQuery query;
    query.SetDatabase(pDatabase);
    query.SetTransaction(pDatabase->DefaultTransaction());
    QStringList params;
    for (const QString& column : pColumns)
        params.append(QLatin1Char(':') + column);
    // Table and column names go into the text, and values go as parameters named after their
    // columns. For STAT with KOD_STAT and NAZEV this gives "update or insert into STAT
    // (KOD_STAT,NAZEV) values (:KOD_STAT,:NAZEV)". Without a matching clause, update or insert
    // matches on the primary key, so a second fill updates the same rows.
    query.SetSQL(QStringLiteral("update or insert into %1 (%2) values (%3)")
                     .arg(pTable, pColumns.join(QLatin1Char(',')), params.join(QLatin1Char(','))));
    // Prepared once, then executed for each row with new parameter values.
    query.Prepare();
    for (const QStringList& row : pRows) {
        for (int c = 0; c < pColumns.size(); ++c)
            query.ParamByName(pColumns[c]).SetValue(Field(row, c));
        query.ExecQuery();
    }
}

} // namespace

void FillCodeLists(TFIBDatabase* pDatabase)
{
    // Checked before Open, because without a default transaction no statement here could run.
    if (!pDatabase || !pDatabase->DefaultTransaction())
        throw EFIBError(QStringLiteral("Databáze nemá nastavenou transakci!"));
    pDatabase->Open();
    TFIBTransaction* transaction = pDatabase->DefaultTransaction();
    if (!transaction->Active())
        transaction->StartTransaction();
    // The kind is told by its tables: SUBJEKT marks kind vul and FIRMA kind veld. A database with
    // both gets the vul lists; one with neither is refused before anything is written.
    const bool vul = FIBMeta::TableExists(pDatabase, QStringLiteral("SUBJEKT"));
    const bool veld = FIBMeta::TableExists(pDatabase, QStringLiteral("FIRMA"));
    if (!vul && !veld)
        throw EFIBError(QStringLiteral("Databáze %1 není databází rodiny produktů.").arg(pDatabase->DBName()));
    Fill(pDatabase, QStringLiteral("STAT"), {QStringLiteral("KOD_STAT"), QStringLiteral("NAZEV")},
         CodeListRows(codelists::countries_cs, {0, 1}));
    // The built-in list names foreign states only; the database also knows the home state.
    TFIBQuery home;
    home.SetDatabase(pDatabase);
    home.SetTransaction(transaction);
    // The home state's row is written after the foreign list; update or insert keeps this step
    // repeatable as well.
    home.SetSQL(QStringLiteral("update or insert into STAT (KOD_STAT, NAZEV) values (:KOD_STAT, :NAZEV)"));
    home.ParamByName(QStringLiteral("KOD_STAT")).SetAsString(QStringLiteral("CZ"));
    home.ParamByName(QStringLiteral("NAZEV")).SetAsString(QStringLiteral("Česká republika"));
    home.ExecQuery();
    Fill(pDatabase, QStringLiteral("KATALOG"), {QStringLiteral("KOD_ODP"), QStringLiteral("KTG"), QStringLiteral("NAZEV")},
         ListRows(QStringLiteral("codelists/katalog.txt")));
    // The two kinds name the municipality table's columns differently (NUTS5/NAZEV/KOD_ORP against
    // ZUJ_KOD/ZUJ_NAZEV/ZUJ_ORP), so the same built-in list is bound to either set. ORP, vehicle
    // makes and handling codes are filled for kind vul only.
    if (vul) {
        Fill(pDatabase, QStringLiteral("OBECRP"), {QStringLiteral("KOD_ORP"), QStringLiteral("NAZEV")},
             CodeListRows(codelists::orp, {0, 1}));
        Fill(pDatabase, QStringLiteral("ZUJ"), {QStringLiteral("NUTS5"), QStringLiteral("NAZEV"), QStringLiteral("KOD_ORP")},
             CodeListRows(codelists::municipalities, {0, 1, 2}));
        Fill(pDatabase, QStringLiteral("VRAK_ZNACKAMAISOH"), {QStringLiteral("KOD"), QStringLiteral("NAZEV")},
             CodeListRows(codelists::vehicle_makes, {0, 1}));
        Fill(pDatabase, QStringLiteral("NAKLODP"),
             {QStringLiteral("KOD_NAKL"), QStringLiteral("POPIS80"), QStringLiteral("PLUS"), QStringLiteral("PARTNER"),
              QStringLiteral("SKUPINA"), QStringLiteral("STAT_EU")},
             ListRows(QStringLiteral("codelists/naklodp.txt")));
    } else {
        Fill(pDatabase, QStringLiteral("ZUJ"),
             {QStringLiteral("ZUJ_KOD"), QStringLiteral("ZUJ_NAZEV"), QStringLiteral("ZUJ_ORP")},
             CodeListRows(codelists::municipalities, {0, 1, 2}));
    }
    // Makes the rows permanent while keeping the transaction active for the caller's next
    // statements.
    transaction->CommitRetaining();
}
