// A dataset component: the name under which a report's bands and texts refer to a table
// (its user name) and the table attached at run time. One table may be attached to several
// components. A component without a table, or with a table that is not open, prints as
// empty. The engine never closes an attached table.
#pragma once

#include <QString>

class ReportDataset;

class TfrxDBDataset
{
public:
    explicit TfrxDBDataset(QString name = QString(), QString userName = QString());
    virtual ~TfrxDBDataset();

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& userName) { FUserName = userName; }

    // The attached table, or null. The component does not own it: the template data module
    // that holds the component frees the tables attached to its components.
    ReportDataset* Table() const { return FTable; }
    void SetTable(ReportDataset* table) { FTable = table; }

private:
    QString FName;
    QString FUserName;
    ReportDataset* FTable = nullptr;
};
