// The report engine's cursor over a dataset of the program (TDataSet): the rows the
// dataset shows (after its filter and master-detail link), fields by name without regard
// to case, values as the field shows them. The dataset is watched, not owned: one freed
// elsewhere reads as a table that is not open.
#pragma once

#include "platform/report/ReportDataset.h"

#include <QPointer>

class TDataSet;

class TDataSetReportAdapter : public ReportDataset
{
public:
    explicit TDataSetReportAdapter(TDataSet* dataSet);
    ~TDataSetReportAdapter() override;

    TDataSet* DataSet() const;

    bool IsOpen() const override;
    void First() override;
    void Next() override;
    bool Eof() const override;
    int RecordCount() const override;
    int FieldIndex(const QString& name) const override;
    QString FieldText(int index) const override;
    using ReportDataset::FieldText;

private:
    QPointer<TDataSet> FDataSet;
};
