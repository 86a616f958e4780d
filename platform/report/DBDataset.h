// A dataset component: the name under which a report's bands and texts refer to a table
// (its user name) and the table attached at run time. One table may be attached to several
// components. A component without a table, or with a table that is not open, prints as
// empty. The engine never closes an attached table.
#pragma once

#include <QString>

#include <memory>

class ReportDataset;
class TDataSet;
class TDataSetReportAdapter;

class TfrxDBDataset
{
public:
    explicit TfrxDBDataset(QString name = QString(), QString userName = QString());
    virtual ~TfrxDBDataset();

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& userName) { FUserName = userName; }

    // The program's dataset attached to the component, or null. The component does not own
    // it: the template data module holding the component frees it (TReportDataModule).
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);

    // The table the engine reads: the attached dataset's cursor, or any other table
    // attached by SetTable (which its owner keeps and frees); null when none.
    ReportDataset* Table() const { return FTable; }
    void SetTable(ReportDataset* table);

private:
    QString FName;
    QString FUserName;
    ReportDataset* FTable = nullptr;
    std::unique_ptr<TDataSetReportAdapter> FAdapter;
};
