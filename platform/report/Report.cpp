/*
 * Loads a report from a template, keeps the datasets it may read, prepares it into a
 * TPreparedReport and hands that to an export filter. Clear resets every piece of state and
 * re-adds the data page, so a new report and a failed load both end with only that page.
 * PrepareReport sets the prepared flag only after the engine returns, and Export refuses to run
 * without it, so loading, preparing and exporting must happen in that order.
 */
#include "platform/report/Report.h"

#include "platform/report/DBDataset.h"
#include "platform/report/ExportFilter.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/TemplateLoader.h"
#include "platform/system/BuildVersion.h"

#include <QFile>
#include <algorithm>

TfrxCustomExportFilter::~TfrxCustomExportFilter() = default;

QString TfrxCustomExportFilter::DocumentTitle(const TPreparedReport& report) const
{
    // A title set on the filter wins; otherwise the report's title, which PrepareReport sets to
    // the report's name.
    return FTitle.isEmpty() ? report.title : FTitle;
}

QString TfrxCustomExportFilter::Creator()
{
    return QStringLiteral(PRODUCT_NAME);
}

TfrxReport::TfrxReport(const QString& name)
{
    SetName(name);
    Clear();
}

TfrxReport::~TfrxReport() = default;

void TfrxReport::Clear()
{
    ClearObjects();
    // The data page is added right after ClearObjects empties the children, so it comes before any
    // page a template adds.
    auto data = std::make_unique<TfrxDataPage>();
    data->SetName(QStringLiteral("Data"));
    Add(std::move(data));
    FVariables.Clear();
    FMissingObjects.clear();
    FDeclared.clear();
    FDoublePass = false;
    FPreparedPages.Clear();
    FPrepared = false;
}

void TfrxReport::LoadFromFile(const QString& fileName, const TParametrySablony& parametry)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Šablonu sestavy %1 nelze otevřít: %2").arg(fileName, file.errorString()));
    // Templates are small; anything far bigger is not one.
    if (file.size() > 16 * 1024 * 1024)
        throw EReportError(QStringLiteral("Šablona sestavy %1 je příliš velká.").arg(fileName));
    LoadFromText(file.readAll(), fileName, parametry);
}

void TfrxReport::LoadFromText(const QByteArray& text, const QString& sourceName, const TParametrySablony& parametry)
{
    // The report is cleared before loading and again on any failure, so a bad template leaves
    // neither half-loaded pages nor the previous template; the exception is rethrown unchanged.
    Clear();
    FFileName = sourceName;
    try {
        LoadReportTemplate(*this, text, sourceName, parametry);
        FVariables.SealDeclarations();
    } catch (...) {
        Clear();
        throw;
    }
}

TfrxPage* TfrxReport::Pages(int index) const
{
    return static_cast<TfrxPage*>(Objects().at(index).get());
}

TfrxComponent* TfrxReport::FindObject(const QString& name) const
{
    // Each missing name is recorded once; FMissingObjects is mutable so this const look-up can
    // record it.
    TfrxComponent* found = TfrxComponent::FindObject(name);
    if (!found && !FMissingObjects.contains(name))
        FMissingObjects.append(name);
    return found;
}

TfrxReportPage* TfrxReport::FindPage(const QString& name) const
{
    for (const auto& child : Objects())
        if (child->Kind() == TfrxObjectKind::ReportPage && child->Name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<TfrxReportPage*>(child.get());
    return nullptr;
}

void TfrxReport::AddDataset(TfrxDBDataset* dataset)
{
    // Null and an already added dataset are ignored, so each pointer appears at most once.
    if (dataset && std::find(FDataSets.begin(), FDataSets.end(), dataset) == FDataSets.end())
        FDataSets.push_back(dataset);
}

void TfrxReport::RemoveDataset(TfrxDBDataset* dataset)
{
    // Removes every occurrence; a pointer not in the list leaves it unchanged.
    FDataSets.erase(std::remove(FDataSets.begin(), FDataSets.end(), dataset), FDataSets.end());
}

TfrxDBDataset* TfrxReport::FindDataset(const QString& userName) const
{
    for (TfrxDBDataset* ds : FDataSets)
        if (ds->UserName().compare(userName, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

bool TfrxReport::PrepareReport(bool clearLastReport)
{
    // With false, pages from an earlier preparation are not cleared before the engine runs.
    if (clearLastReport)
        FPreparedPages.Clear();
    // The flag and the printed-field record are reset before the engine runs, so a failure leaves
    // the report unprepared and Export refuses it.
    FPrepared = false;
    FPrintedFields.clear();
    FPreparedPages.title = Name();
    try {
        if (FOnBeginDoc)
            FOnBeginDoc(*this);
        RunReportEngine(*this, FPreparedPages);
    } catch (const Exception& e) {
        // Both platform and standard exceptions drop any pages made so far and are rethrown as
        // EReportError carrying the report's name.
        FPreparedPages.Clear();
        throw EReportError(QStringLiteral("Sestavu %1 se nepodařilo připravit: %2").arg(Name(), e.Message()));
    } catch (const std::exception& e) {
        FPreparedPages.Clear();
        throw EReportError(QStringLiteral("Sestavu %1 se nepodařilo připravit: %2")
                               .arg(Name(), QString::fromLocal8Bit(e.what())));
    }
    FPrepared = true;
    return true;
}

void TfrxReport::NotePrintedField(const QString& userName, const QString& field)
{
    // Both parts are case-folded: dataset Faktury and field Cislo give "faktury.cislo", so names
    // spelled differently in templates and code match.
    FPrintedFields.insert(userName.toCaseFolded() + QLatin1Char('.') + field.toCaseFolded());
}

bool TfrxReport::Export(TfrxCustomExportFilter& filter)
{
    if (!FPrepared)
        throw EReportError(QStringLiteral("Sestava %1 není připravena k exportu.").arg(Name()));
    return filter.Export(FPreparedPages);
}
