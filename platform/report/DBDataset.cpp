/*
 * Holds the table a report component reads in FTable: either an adapter the component owns over a
 * TDataSet, or a table set from outside. Each setter replaces what the other one set.
 */
#include "platform/report/DBDataset.h"

#include "platform/report/DataSetAdapter.h"

TfrxDBDataset::TfrxDBDataset(QString name, QString userName)
    : FName(std::move(name)), FUserName(std::move(userName))
{
    if (FUserName.isEmpty())
        FUserName = FName;
}

TfrxDBDataset::~TfrxDBDataset() = default;

TDataSet* TfrxDBDataset::DataSet() const
{
    return FAdapter ? FAdapter->DataSet() : nullptr;
}

void TfrxDBDataset::SetDataSet(TDataSet* dataSet)
{
    // Replacing FAdapter frees the previous adapter, so FTable is re-pointed at once. A null
    // dataSet leaves both null.
    FAdapter = dataSet ? std::make_unique<TDataSetReportAdapter>(dataSet) : nullptr;
    FTable = FAdapter.get();
}

void TfrxDBDataset::SetTable(ReportDataset* table)
{
    FAdapter.reset();
    FTable = table;
}
