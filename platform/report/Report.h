// A report: its pages (page 0 is the data page "Data", the printed pages follow), its
// variables, the dataset components it reads, and the result of preparing it. A report is
// loaded from a template file (see docs/templates.md), filled by code through variables,
// page and object visibility and attached tables, prepared, and exported by a filter.
#pragma once

#include "platform/base/Exception.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportObjects.h"
#include "platform/report/TemplateLoader.h"
#include "platform/report/Variables.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TfrxDBDataset;
class TfrxCustomExportFilter;

// Errors of loading a template or of preparing and exporting a report.
PLATFORM_DECLARE_EXCEPTION(EReportError, Exception);

// A dataset a template declares: its user name and the fields the template may print.
struct TfrxDatasetDeclaration
{
    QString userName;
    QStringList fields;
};

class TfrxReport : public TfrxComponent
{
public:
    explicit TfrxReport(const QString& name = QString());
    ~TfrxReport() override;
    TfrxObjectKind Kind() const override { return TfrxObjectKind::Report; }

    // Replaces the report's contents by a template (a file or a ":/" resource path), its
    // parameters given the values named. EReportError, with the place of the fault, when the
    // template is not valid.
    void LoadFromFile(const QString& fileName, const TParametrySablony& parametry = {});
    void LoadFromText(const QByteArray& text, const QString& sourceName, const TParametrySablony& parametry = {});
    const QString& FileName() const { return FFileName; }
    // Empty report: only the data page.
    void Clear();

    int PagesCount() const { return static_cast<int>(Objects().size()); }
    TfrxPage* Pages(int index) const;
    TfrxReportPage* FindPage(const QString& name) const;

    TfrxVariables& Variables() { return FVariables; }
    const TfrxVariables& Variables() const { return FVariables; }

    // The first object of the report named `name`, without regard to case. Since the
    // template was loaded, the report records what code asked of it that the template does
    // not have: names looked up here that find nothing, and variables set without being
    // declared. Both print nothing, so tests check the records.
    TfrxComponent* FindObject(const QString& name) const;
    // The same look-up for code that asks whether an object is there (counting the boxes of
    // a row, say): a miss is an answer, not a fault, so it is not recorded.
    TfrxComponent* FindObjectIfAny(const QString& name) const { return TfrxComponent::FindObject(name); }
    const QStringList& MissingObjects() const { return FMissingObjects; }
    const QStringList& UndeclaredVariables() const { return FVariables.Undeclared(); }
    // The dataset fields that printed objects read during the last preparation, as
    // "dataset.field" (user name and field folded to lower case): a field that code fills
    // and no printed object reads reaches no paper, which tests check.
    const QSet<QString>& PrintedFields() const { return FPrintedFields; }
    void NotePrintedField(const QString& userName, const QString& field);

    bool DoublePass() const { return FDoublePass; }
    void SetDoublePass(bool on) { FDoublePass = on; }

    // Dataset components the report can read, found by user name without regard to case.
    void AddDataset(TfrxDBDataset* dataset);
    void RemoveDataset(TfrxDBDataset* dataset);
    const std::vector<TfrxDBDataset*>& DataSets() const { return FDataSets; }
    TfrxDBDataset* FindDataset(const QString& userName) const;
    std::vector<TfrxDatasetDeclaration>& DeclaredDatasets() { return FDeclared; }
    const std::vector<TfrxDatasetDeclaration>& DeclaredDatasets() const { return FDeclared; }

    // Runs once at the start of every preparation, before any page is laid out.
    void SetOnBeginDoc(std::function<void(TfrxReport&)> handler) { FOnBeginDoc = std::move(handler); }

    // Lays the report out. A failure (a handler or a table raising, a missing font) leaves
    // no prepared pages and raises EReportError; it never passes for success.
    bool PrepareReport(bool clearLastReport = true);
    bool Prepared() const { return FPrepared; }
    const TPreparedReport& PreparedPages() const { return FPreparedPages; }

    // Exports the prepared report; EReportError when it is not prepared.
    bool Export(TfrxCustomExportFilter& filter);

private:
    QString FFileName;
    TfrxVariables FVariables;
    mutable QStringList FMissingObjects;
    QSet<QString> FPrintedFields;
    bool FDoublePass = false;
    std::vector<TfrxDBDataset*> FDataSets;
    std::vector<TfrxDatasetDeclaration> FDeclared;
    std::function<void(TfrxReport&)> FOnBeginDoc;
    TPreparedReport FPreparedPages;
    bool FPrepared = false;
};
