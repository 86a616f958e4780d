/*
 * Text rows are held in a vector and read through a cursor that starts at row 0. A closed table
 * reports Eof, a count of 0 and no fields, while keeping its rows.
 */
#include "platform/report/ReportMemoryTable.h"

ReportMemoryTable::ReportMemoryTable(const QStringList& fieldNames)
    : FFieldNames(fieldNames), FOpen(true)
{
}

void ReportMemoryTable::AppendRow(const QStringList& values)
{
    // Short rows are padded with empty strings and long rows are cut, so every row has exactly one
    // value per field name.
    QStringList row = values;
    while (row.size() < FFieldNames.size())
        row.append(QString());
    row.resize(FFieldNames.size());
    FRows.push_back(std::move(row));
}

void ReportMemoryTable::Next()
{
    // The cursor stops at one past the last row, so repeated Next calls keep Eof true.
    if (FRow < static_cast<int>(FRows.size()))
        ++FRow;
}

bool ReportMemoryTable::Eof() const
{
    return !FOpen || FRow >= static_cast<int>(FRows.size());
}

int ReportMemoryTable::RecordCount() const
{
    return FOpen ? static_cast<int>(FRows.size()) : 0;
}

int ReportMemoryTable::FieldIndex(const QString& name) const
{
    if (!FOpen)
        return -1;
    // Names are compared without case, and the first match wins when names repeat.
    for (int i = 0; i < FFieldNames.size(); ++i)
        if (FFieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString ReportMemoryTable::FieldText(int index) const
{
    if (Eof() || index < 0 || index >= FFieldNames.size())
        return QString();
    return FRows[FRow][index];
}
