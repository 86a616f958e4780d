/*
 * Reads a module description, module.xml, listing report templates and dataset components; it
 * creates the datasets at once and loads each report only when first asked for. ReadReportModule
 * validates the XML into entries, Load turns them into report slots and owned datasets, and Loaded
 * builds a report from its template on demand, attaching every dataset of the module in
 * declaration order. TakeReport hands a report's ownership to the caller and drops its slot, and
 * DataModuleDestroy detaches the tables from the datasets and frees them together when the module
 * closes.
 */
#include "platform/report/ReportDataModule.h"

#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>

const char* const TReportDataModule::kResourceRoot = ":/reports";

namespace {

// "name.xml", or "../Folder/name.xml": a plain file name, in the module's folder or in one
// folder beside it; nothing else (no deeper paths, no absolute ones, no backslashes).
bool TemplateFileOfModule(const QString& file)
{
    // "faktura.xml" and "../Sdilene/odprzEl.xml" match; "a/b.xml", "/x.xml", "../../x.xml" and
    // ".hidden" do not, since a slash appears only in the single optional "../Folder/" prefix and
    // a name may not start with a dot.
    static const QRegularExpression pattern(QStringLiteral("^(\\.\\./[A-Za-z0-9_]+/)?[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return pattern.match(file).hasMatch();
}

} // namespace

std::vector<TReportModuleEntry> ReadReportModule(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Popis modulu sestav %1 nelze otevřít: %2").arg(fileName, file.errorString()));
    QXmlStreamReader xml(&file);
    // fail always throws, so nothing after a call to it runs; the message carries the reader's
    // current line number.
    auto fail = [&](const QString& message) {
        throw EReportError(QStringLiteral("Popis modulu sestav %1, řádek %2: %3").arg(fileName).arg(xml.lineNumber()).arg(message));
    };
    std::vector<TReportModuleEntry> entries;
    // The root must be <module>; the loop then sees only its direct children, because each child
    // is skipped whole at the end of an iteration.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("module"))
        fail(QStringLiteral("kořenový prvek musí být <module>"));
    // Names seen so far, so a second component with the same name in any case is rejected.
    QStringList names;
    while (xml.readNextStartElement()) {
        TReportModuleEntry entry;
        const QXmlStreamAttributes attrs = xml.attributes();
        const bool sestava = xml.name() == QLatin1String("report");
        for (const QXmlStreamAttribute& a : attrs) {
            const QString n = a.name().toString();
            // name and file pass on any element and userName only on a dataset; on a report, any
            // other attribute except userName becomes a template parameter, while on a dataset any
            // other attribute is an error.
            if (n == QLatin1String("name") || n == QLatin1String("file") || (!sestava && n == QLatin1String("userName")))
                continue;
            // Any other attribute of a report is a value for a parameter of its template.
            if (!sestava || n == QLatin1String("userName"))
                fail(QStringLiteral("prvek <%1> nemá atribut \"%2\"").arg(xml.name().toString(), n));
            entry.parametry.insert(n, a.value().toString());
        }
        entry.name = attrs.value(QLatin1String("name")).toString();
        if (entry.name.isEmpty())
            fail(QStringLiteral("komponenta potřebuje atribut \"name\""));
        if (names.contains(entry.name, Qt::CaseInsensitive))
            fail(QStringLiteral("komponenta \"%1\" je v modulu dvakrát").arg(entry.name));
        names.append(entry.name);
        if (xml.name() == QLatin1String("report")) {
            entry.isReport = true;
            entry.file = attrs.value(QLatin1String("file")).toString();
            // The file defaults to the name plus ".xml": component Faktura reads Faktura.xml.
            if (entry.file.isEmpty())
                entry.file = entry.name + QStringLiteral(".xml");
            // A template lies in the module's own folder, or in a folder of shared files beside
            // it ("../Sdilene/odprzEl.xml") when several modules print a form alike. Never in
            // another module's folder: a change made there for that module would silently
            // change this one's form.
            if (!TemplateFileOfModule(entry.file))
                fail(QStringLiteral("šablona \"%1\" musí ležet ve složce modulu nebo ve složce vedle ní").arg(entry.file));
            // section(0, 1) keeps "../Folder"; if that sibling folder has its own module.xml it
            // belongs to another module, so "../Sklad/x.xml" fails when Sklad/module.xml lies
            // beside this module's folder.
            if (entry.file.startsWith(QLatin1String("../")) &&
                QFileInfo::exists(QFileInfo(fileName).dir().filePath(entry.file.section(QLatin1Char('/'), 0, 1) +
                                                                     QStringLiteral("/module.xml"))))
                fail(QStringLiteral("šablona \"%1\" leží ve složce jiného modulu; šablonu, kterou tiskne více "
                                    "modulů, patří do složky sdílených souborů").arg(entry.file));
        } else if (xml.name() == QLatin1String("dataset")) {
            entry.userName = attrs.value(QLatin1String("userName")).toString();
            if (entry.userName.isEmpty())
                entry.userName = entry.name;
        } else {
            // An element other than report or dataset is rejected here, unless an attribute check
            // or the name check has already failed on it.
            fail(QStringLiteral("v <module> smí být jen <report> a <dataset>"));
        }
        entries.push_back(entry);
        // The element's content is skipped unread, which keeps the reader at the next sibling.
        xml.skipCurrentElement();
    }
    // Malformed XML stops the loop through the reader's error state rather than an exception, so
    // it is checked only after the loop.
    if (xml.hasError())
        fail(QStringLiteral("chybné XML: %1").arg(xml.errorString()));
    return entries;
}

TReportDataModule::TReportDataModule(const QString& moduleName, const QString& root)
    : FName(moduleName), FRoot(root)
{
}

TReportDataModule::~TReportDataModule()
{
    DataModuleDestroy();
}

QString TReportDataModule::Folder() const
{
    // Root and module name joined with a trailing slash: ":/reports" and "Faktury" give
    // ":/reports/Faktury/".
    return FRoot + QLatin1Char('/') + FName + QLatin1Char('/');
}

void TReportDataModule::Load()
{
    // Every entry is read and checked first, so a fault anywhere in module.xml throws before any
    // component is added.
    const std::vector<TReportModuleEntry> entries = ReadReportModule(Folder() + QStringLiteral("module.xml"));
    for (const TReportModuleEntry& entry : entries) {
        FComponentNames.append(entry.name);
        if (entry.isReport) {
            FReports.push_back({entry.name, entry.file, entry.parametry, nullptr});
        } else {
            // FDatasets owns the datasets; FDatasetOrder keeps raw pointers in declaration order
            // for attaching and for look-up.
            auto dataset = std::make_unique<TfrxDBDataset>(entry.name, entry.userName);
            FDatasetOrder.push_back(dataset.get());
            FDatasets.push_back(std::move(dataset));
        }
    }
}

TfrxReport* TReportDataModule::Loaded(ReportSlot& slot)
{
    // A slot loads its template once; later calls return the same report.
    if (!slot.report) {
        auto report = std::make_unique<TfrxReport>(slot.name);
        // cleanPath resolves a shared template's "../Folder/" prefix:
        // ":/reports/Faktury/../Sdilene/x.xml" becomes ":/reports/Sdilene/x.xml". If loading
        // throws, the slot stays empty and the next call tries again.
        report->LoadFromFile(QDir::cleanPath(Folder() + slot.file), slot.parametry);
        // The slot's name is set again after the load, so the report keeps the module's component
        // name whatever the load did.
        report->SetName(slot.name);
        for (TfrxDBDataset* dataset : FDatasetOrder)
            report->AddDataset(dataset);
        slot.report = std::move(report);
    }
    return slot.report.get();
}

TfrxReport* TReportDataModule::Report(const QString& name)
{
    for (ReportSlot& slot : FReports)
        if (slot.name.compare(name, Qt::CaseInsensitive) == 0)
            return Loaded(slot);
    return nullptr;
}

std::vector<TfrxReport*> TReportDataModule::Reports()
{
    std::vector<TfrxReport*> reports;
    // Loads every slot not yet loaded, in declaration order; a failing template throws, and later
    // slots stay unloaded.
    for (ReportSlot& slot : FReports)
        reports.push_back(Loaded(slot));
    return reports;
}

TfrxDBDataset* TReportDataModule::Dataset(const QString& name) const
{
    // Matches the component name, not the user name, without regard to case.
    for (TfrxDBDataset* dataset : FDatasetOrder)
        if (dataset->Name().compare(name, Qt::CaseInsensitive) == 0)
            return dataset;
    return nullptr;
}

std::unique_ptr<TfrxReport> TReportDataModule::TakeReport(TfrxReport* report)
{
    // Null, or a report held by no slot, gives null; otherwise the slot is removed, so Report no
    // longer finds that name.
    if (!report)
        return nullptr;
    auto it = std::find_if(FReports.begin(), FReports.end(), [&](const ReportSlot& s) { return s.report.get() == report; });
    if (it == FReports.end())
        return nullptr;
    std::unique_ptr<TfrxReport> taken = std::move(it->report);
    FReports.erase(it);
    return taken;
}

void TReportDataModule::DataModuleDestroy()
{
    // Every dataset is detached first and the tables are freed together afterwards, so no dataset
    // is left pointing at a freed table.
    QList<TDataSet*> tables;
    for (TfrxDBDataset* dataset : FDatasetOrder) {
        if (TDataSet* table = dataset->DataSet())
            tables.append(table);
        dataset->SetDataSet(nullptr);
    }
    try {
        FreeDataSets(tables);
    } catch (...) {
        // A table that fails while being freed must not stop the module from closing.
    }
}
