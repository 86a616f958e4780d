/*
 * Decides whether a grid row counts as marked by reading the configured marking field of the
 * column's dataset, at a given record or at the current one.
 */
#include "controls/ADBGridAddons.h"

#include "platform/dataset/DataSet.h"

bool gSelectionEnabled = true;
TColor gSelectionColor = clYellow;

bool TSelectionProperties::IsSelected(const TField* pColumnField, int pRecNo) const
{
    if (!gSelectionEnabled || !Pouzij || SloupecOznacujiciVyber.isEmpty() || !pColumnField || !pColumnField->DataSet())
        return false;
    TDataSet* ds = pColumnField->DataSet();
    TField* mark = ds->FindField(SloupecOznacujiciVyber);
    if (!mark)
        return false;
    try {
        // Record numbers from 1 read that stored row, and 0 or below read the current record; a
        // value of 2 marks the row, while 0 or null does not.
        const QVariant value = pRecNo > 0 ? ds->ValueAt(pRecNo, mark->Index()) : mark->Value();
        return !value.isNull() && value.toLongLong() > 0;
    } catch (const Exception&) {
        return false;
    }
}
