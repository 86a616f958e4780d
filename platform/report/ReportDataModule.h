// The base of the template data modules (one per year reader, such as TdmReporty2021): it
// creates the module's report and dataset components in the order its description
// declares them, all from the program's resources (<root>/<module>/module.xml and
// <root>/<module>/<report>.xml; docs/templates.md). A report's template is loaded when the
// report is first asked for: a run shows one form of a module of many. Every report of the
// module can read every dataset component of it by user name. Destroying the module frees
// the datasets attached to its components, each once.
#pragma once

#include "platform/report/TemplateLoader.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TfrxReport;
class TfrxDBDataset;

// A component of a module description.
struct TReportModuleEntry
{
    bool isReport = false;
    QString name;
    QString userName;   // of a dataset
    QString file;       // template of a report, relative to the module folder
    TParametrySablony parametry;   // what the module gives the template's parameters
};

// Reads a module description; EReportError when it is missing or malformed.
std::vector<TReportModuleEntry> ReadReportModule(const QString& fileName);

class TReportDataModule
{
public:
    static const char* const kResourceRoot;   // ":/reports"

    explicit TReportDataModule(const QString& moduleName, const QString& root = QString::fromLatin1(kResourceRoot));
    virtual ~TReportDataModule();
    TReportDataModule(const TReportDataModule&) = delete;
    TReportDataModule& operator=(const TReportDataModule&) = delete;

    // Reads the description and creates the dataset components; EReportError when the
    // description is missing or malformed. Templates wait for their first use.
    void Load();

    const QString& Name() const { return FName; }
    QString Folder() const;
    // Components by name, without regard to case; null when the module has none. A report
    // is loaded on first use: EReportError naming the template when it is not valid.
    TfrxReport* Report(const QString& name);
    TfrxDBDataset* Dataset(const QString& name) const;
    // Every report of the module, each loaded.
    std::vector<TfrxReport*> Reports();
    const std::vector<TfrxDBDataset*>& Datasets() const { return FDatasetOrder; }
    // Names of all components in declared order.
    const QStringList& ComponentNames() const { return FComponentNames; }

    // Takes a report out of the module; the caller owns it from then on.
    std::unique_ptr<TfrxReport> TakeReport(TfrxReport* report);

    // The destroy handler: frees the dataset attached to each dataset component, a dataset
    // attached to several components once, ignoring failures; runs when the module is
    // destroyed.
    void DataModuleDestroy();

private:
    // A declared report: its template file and, once loaded, the report; taken reports
    // leave the list.
    struct ReportSlot
    {
        QString name;
        QString file;
        TParametrySablony parametry;
        std::unique_ptr<TfrxReport> report;
    };

    QString FName;
    QString FRoot;
    std::vector<ReportSlot> FReports;
    std::vector<std::unique_ptr<TfrxDBDataset>> FDatasets;
    std::vector<TfrxDBDataset*> FDatasetOrder;

    TfrxReport* Loaded(ReportSlot& slot);
    QStringList FComponentNames;
};
