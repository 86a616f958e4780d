#include "platform/report/TemplateCheck.h"

#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"
#include "platform/report/TemplateShared.h"

#include <QDir>

namespace {

class Checker
{
public:
    explicit Checker(const TfrxReport& report) : FReport(report) {}

    QStringList Run()
    {
        Walk(FReport, QString());
        const TfrxVariables& vars = FReport.Variables();
        for (int i = 0; i < vars.Count(); ++i) {
            if (vars.IsCategory(i) || vars.Value(i).trimmed().isEmpty())
                continue;
            const QString where = QStringLiteral("proměnná %1").arg(vars.Name(i));
            try {
                if (ExprPtr expr = vars.Compiled(vars.Name(i)))
                    CheckExpression(*expr, where);
            } catch (const EExpressionError& e) {
                Problem(where, e.Message());
            }
        }
        return FProblems;
    }

private:
    const TfrxReport& FReport;
    QStringList FProblems;

    void Problem(const QString& where, const QString& what)
    {
        FProblems.append(QStringLiteral("%1: %2: %3").arg(FReport.Name(), where, what));
    }

    const TfrxDatasetDeclaration* Declared(const QString& userName) const
    {
        for (const TfrxDatasetDeclaration& decl : FReport.DeclaredDatasets())
            if (decl.userName.compare(userName, Qt::CaseInsensitive) == 0)
                return &decl;
        return nullptr;
    }

    void CheckField(const QString& dataset, const QString& field, const QString& where)
    {
        const TfrxDatasetDeclaration* decl = Declared(dataset);
        if (!decl)
            Problem(where, QStringLiteral("datový zdroj \"%1\" není deklarován").arg(dataset));
        else if (!decl->fields.contains(field, Qt::CaseInsensitive))
            Problem(where, QStringLiteral("pole \"%1\" zdroje \"%2\" není deklarováno").arg(field, dataset));
    }

    void CheckExpression(const ExprNode& expr, const QString& where)
    {
        ExprReferences refs;
        CollectReferences(expr, refs);
        for (const QString& name : refs.variables)
            if (FReport.Variables().IndexOf(name) < 0 || name.startsWith(QLatin1Char(' ')))
                Problem(where, QStringLiteral("proměnná \"%1\" není deklarována").arg(name));
        for (const auto& [dataset, field] : refs.fields)
            CheckField(dataset, field, where);
        for (const QString& function : refs.functions)
            if (!IsKnownFunction(function))
                Problem(where, QStringLiteral("neznámá funkce %1").arg(function));
    }

    static QString Describe(const TfrxComponent& object, const QString& page)
    {
        const QString name = object.Name().isEmpty() ? QStringLiteral("objekt bez názvu") : object.Name();
        return page.isEmpty() ? name : QStringLiteral("%1 (stránka %2)").arg(name, page);
    }

    void Walk(const TfrxComponent& parent, const QString& page)
    {
        for (const auto& child : parent.Objects()) {
            const QString pageName = child->Kind() == TfrxObjectKind::ReportPage ? child->Name() : page;
            const QString where = Describe(*child, pageName);
            switch (child->Kind()) {
            case TfrxObjectKind::Memo: {
                const auto* memo = static_cast<const TfrxMemoView*>(child.get());
                for (const TextSegment& seg : memo->Compiled().segments) {
                    if (!seg.isExpression)
                        continue;
                    if (!seg.expression)
                        Problem(where, seg.error);
                    else
                        CheckExpression(*seg.expression, where);
                }
                break;
            }
            case TfrxObjectKind::CheckBox:
                try {
                    if (ExprPtr expr = static_cast<const TfrxCheckBoxView*>(child.get())->CompiledExpression())
                        CheckExpression(*expr, where);
                } catch (const EExpressionError& e) {
                    Problem(where, e.Message());
                }
                break;
            case TfrxObjectKind::Band: {
                const auto* band = static_cast<const TfrxBand*>(child.get());
                if (!band->datasetName.isEmpty() && !Declared(band->datasetName))
                    Problem(where, QStringLiteral("datový zdroj \"%1\" není deklarován").arg(band->datasetName));
                if (!band->linkDetailField.isEmpty()) {
                    CheckField(band->datasetName, band->linkDetailField, where);
                    const TfrxComponent* master = band->Parent();
                    if (master && master->Kind() == TfrxObjectKind::Band)
                        CheckField(static_cast<const TfrxBand*>(master)->datasetName, band->linkMasterField, where);
                }
                break;
            }
            default:
                break;
            }
            Walk(*child, pageName);
        }
    }
};

} // namespace

QStringList CheckReportTemplate(const TfrxReport& report)
{
    return Checker(report).Run();
}

QStringList CheckTemplateModule(const QString& folder)
{
    QStringList problems;
    const QDir dir(folder);
    if (!dir.exists(QStringLiteral("module.xml")) && dir.exists())
        return CheckSharedTemplates(folder); // a folder of style sheets and fragments
    std::vector<TReportModuleEntry> entries;
    try {
        entries = ReadReportModule(dir.filePath(QStringLiteral("module.xml")));
    } catch (const EReportError& e) {
        return {e.Message()};
    }
    QStringList userNames;
    for (const TReportModuleEntry& entry : entries)
        if (!entry.isReport)
            userNames.append(entry.userName);
    QStringList listed;
    for (const TReportModuleEntry& entry : entries) {
        if (!entry.isReport)
            continue;
        listed.append(entry.file);
        TfrxReport report(entry.name);
        try {
            report.LoadFromFile(dir.filePath(entry.file));
        } catch (const EReportError& e) {
            problems.append(e.Message());
            continue;
        }
        report.SetName(entry.name);
        problems += CheckReportTemplate(report);
        for (const TfrxDatasetDeclaration& decl : report.DeclaredDatasets())
            if (!userNames.contains(decl.userName, Qt::CaseInsensitive))
                problems.append(QStringLiteral("%1: datový zdroj \"%2\" nemá v modulu komponentu").arg(entry.name, decl.userName));
    }
    for (const QString& file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files))
        if (file != QLatin1String("module.xml") && !listed.contains(file))
            problems.append(QStringLiteral("%1: šablona není v popisu modulu").arg(file));
    return problems;
}
