/*
 * Forwards the report engine's cursor calls to a TDataSet watched through QPointer. Every call
 * checks IsOpen first, so a freed or inactive dataset reads as empty: no rows, Eof true and no
 * fields.
 */
#include "platform/report/DataSetAdapter.h"

#include "platform/dataset/DataSet.h"

TDataSetReportAdapter::TDataSetReportAdapter(TDataSet* dataSet) : FDataSet(dataSet)
{
}

TDataSetReportAdapter::~TDataSetReportAdapter() = default;

TDataSet* TDataSetReportAdapter::DataSet() const
{
    return FDataSet.data();
}

bool TDataSetReportAdapter::IsOpen() const
{
    return FDataSet && FDataSet->Active();
}

void TDataSetReportAdapter::First()
{
    if (IsOpen())
        FDataSet->First();
}

void TDataSetReportAdapter::Next()
{
    if (IsOpen())
        FDataSet->Next();
}

bool TDataSetReportAdapter::Eof() const
{
    return !IsOpen() || FDataSet->Eof();
}

int TDataSetReportAdapter::RecordCount() const
{
    return IsOpen() ? FDataSet->RecordCount() : 0;
}

int TDataSetReportAdapter::FieldIndex(const QString& name) const
{
    if (!IsOpen())
        return -1;
    // The field name is compared without regard to case, and the first match wins.
    for (int i = 0; i < FDataSet->FieldCount(); ++i)
        if (FDataSet->Fields(i)->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TDataSetReportAdapter::FieldText(int index) const
{
    // Eof() already covers a dataset that is not open, so FieldCount is asked only of an open one.
    // An index out of range gives empty text.
    if (Eof() || index < 0 || index >= FDataSet->FieldCount())
        return QString();
    return FDataSet->Fields(index)->DisplayText();
}
