/*
 * Looks up a field's text by name through the table's own FieldIndex.
 */
#include "platform/report/ReportDataset.h"

ReportDataset::~ReportDataset() = default;

QString ReportDataset::FieldText(const QString& name) const
{
    const int index = FieldIndex(name);
    // An unknown name (index -1) yields empty text rather than an error.
    return index < 0 ? QString() : FieldText(index);
}
