/*
 * Shows each report file of a folder through a reader subclass whose working copy is the file
 * itself, then gathers three kinds of contract breaks from the report that comes out: undeclared
 * variables, missing objects, and filled dataset fields that no printed object read.
 * UnprintedFields groups the report's active datasets by their underlying TDataSet, so a table
 * attached under several user names counts as printed when any one of those names was read. Each
 * file yields one table line. A line with a fault fails the running test unless the known-gap list
 * holds it word for word, and a listed gap that no longer occurs fails as well. Golden pages are
 * compared only when a folder for them is given.
 */
#include "tests/support/FormContract.h"

#include "platform/base/Exception.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "tests/support/GoldenPages.h"

#include <QDir>
#include <QHash>
#include <gtest/gtest.h>

namespace {

// A row key ("ID", "TAB2_ID") ties a table's rows to the rows of another; the filler makes
// it for the link, not for the paper.
bool JeKlicRadku(const QString& pPole)
{
    // Case-insensitive: "ID", "id" and any name ending in "_ID" (e.g. "Tab2_Id") count as row
    // keys, but "IDENT" does not.
    return pPole.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 ||
           pPole.endsWith(QLatin1String("_ID"), Qt::CaseInsensitive);
}

// "dataset.FIELD" for every field of an attached table that holds a value in some row and
// that no printed object read, under any user name of that table (row keys aside).
QStringList UnprintedFields(const TfrxReport& pReport)
{
    // Keyed by the data set, not the component: two components over one table gather both user
    // names under one key, and components that are unattached or inactive are left out.
    QHash<const TDataSet*, QStringList> names;
    for (const TfrxDBDataset* component : pReport.DataSets())
        if (const TDataSet* data = component->DataSet(); data && data->Active())
            names[data] << component->UserName();
    QStringList unprinted;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const TDataSet* data = it.key();
        for (int field = 0; field < data->FieldCount(); ++field) {
            const QString fieldName = data->Fields(field)->FieldName();
            if (JeKlicRadku(fieldName))
                continue;
            bool filled = false;
            // Rows run from 1 to RecordCount inclusive and the loop stops at the first non-blank
            // text. A field that is blank or whitespace in every row, or that sits in an empty
            // table, is not filled and is never reported.
            for (int row = 1; row <= data->RecordCount() && !filled; ++row)
                filled = !data->DisplayTextAt(row, field).trimmed().isEmpty();
            if (!filled)
                continue;
            // Both sides of the dot are case-folded before the lookup, e.g. user name "Odpad" and
            // field "ODP_KOD" look up "odpad.odp_kod".
            const bool printed = std::any_of(it->cbegin(), it->cend(), [&](const QString& userName) {
                return pReport.PrintedFields().contains(userName.toCaseFolded() + QLatin1Char('.') +
                                                        fieldName.toCaseFolded());
            });
            if (!printed)
                unprinted << it->first() + QLatin1Char('.') + fieldName;
        }
    }
    // Sorted so the output does not depend on the order in which the hash yields its tables.
    unprinted.sort();
    return unprinted;
}

// The reader with its working copy set, as the reader base's preparation leaves it.
class TContractReader : public TCteckaHlaseniRoku
{
public:
    TContractReader(const std::shared_ptr<const TNastaveniRoku>& pNastaveni, const QString& pSoubor)
        : TCteckaHlaseniRoku(pNastaveni, pSoubor, QString(), frmtPdf)
    {
        // Sets the working copy to the file itself, the state the base's preparation would leave,
        // so p_ShowFileHandler can run directly on it.
        FFileTmp = pSoubor;
    }
};

} // namespace

QStringList CheckFormContracts(const std::shared_ptr<const TNastaveniRoku>& pNastaveni, const QString& pSlozka,
                               const QStringList& pZnameMezery, const QString& pZlateStrany)
{
    QStringList table;
    const QDir dir(pSlozka);
    // Files are taken in name order, so the returned table and the failures come out in a stable
    // order.
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        // A fresh recording message service and its scope for each file keep the messages of one
        // file apart from those of the next.
        RecordingMessageService messages;
        RecordingMessageService::Scope scope(messages);
        TContractReader reader(pNastaveni, dir.filePath(name));
        TfrxReport* report = nullptr;
        QString fault;
        try {
            // Only Exception is caught here: it turns into the fault text and the table line, and
            // any other exception type leaves this function.
            reader.p_ShowFileHandler(report);
            if (!report)
                fault = QStringLiteral("no report");
        } catch (const Exception& e) {
            fault = QStringLiteral("not shown: ") + e.Message();
        }
        QStringList names;
        if (report) {
            for (const QString& variable : report->UndeclaredVariables())
                names << QStringLiteral("variable %1").arg(variable);
            for (const QString& object : report->MissingObjects())
                names << QStringLiteral("object %1").arg(object);
            for (const QString& field : UnprintedFields(*report))
                names << QStringLiteral("field %1").arg(field);
            if (!pZlateStrany.isEmpty())
                CheckGoldenPages(pZlateStrany + QLatin1Char('/') + name + QStringLiteral(".txt"), report->PreparedPages());
            // Any contract names found replace the fault text, joined by ", ".
            if (!names.isEmpty())
                fault = names.join(QStringLiteral(", "));
        }
        // A clean file gives e.g. "F_ODP_PROD.xml | repOdpProd | -", and "?" stands in the name
        // column when no report came out. The known-gap list must match this whole line.
        const QString line = QStringLiteral("%1 | %2 | %3")
                                 .arg(name, report ? report->Name() : QStringLiteral("?"),
                                      fault.isEmpty() ? QStringLiteral("-") : fault);
        table << line;
        // A faulty line listed as a known gap stays in the table but does not fail.
        if (!fault.isEmpty() && !pZnameMezery.contains(line))
            ADD_FAILURE() << line.toStdString();
    }
    // A known gap whose line changed, e.g. by one more name at fault, fails twice: above as a new
    // line and here as a gap that no longer occurs.
    for (const QString& known : pZnameMezery)
        if (!table.contains(known))
            ADD_FAILURE() << "known gap no longer occurs: " << known.toStdString();
    return table;
}
