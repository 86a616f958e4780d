#include "tests/support/FormContract.h"

#include "platform/base/Exception.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TContractReader : public TCteckaHlaseniRoku
{
public:
    TContractReader(const std::shared_ptr<const TNastaveniRoku>& pNastaveni, const QString& pSoubor)
        : TCteckaHlaseniRoku(pNastaveni, pSoubor, QString(), frmtPdf)
    {
        FFileTmp = pSoubor;
    }
};

} // namespace

QStringList CheckFormContracts(const std::shared_ptr<const TNastaveniRoku>& pNastaveni, const QString& pSlozka,
                               const QStringList& pZnameMezery)
{
    QStringList table;
    const QDir dir(pSlozka);
    for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        RecordingMessageService messages;
        RecordingMessageService::Scope scope(messages);
        TContractReader reader(pNastaveni, dir.filePath(name));
        TfrxReport* report = nullptr;
        QString fault;
        try {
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
            if (!names.isEmpty())
                fault = names.join(QStringLiteral(", "));
        }
        const QString line = QStringLiteral("%1 | %2 | %3")
                                 .arg(name, report ? report->Name() : QStringLiteral("?"),
                                      fault.isEmpty() ? QStringLiteral("-") : fault);
        table << line;
        if (!fault.isEmpty() && !pZnameMezery.contains(line))
            ADD_FAILURE() << line.toStdString();
    }
    for (const QString& known : pZnameMezery)
        if (!table.contains(known))
            ADD_FAILURE() << "known gap no longer occurs: " << known.toStdString();
    return table;
}
