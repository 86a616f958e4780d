/*
 * Writes a column's bytes to a file through TDiscAccess::p_SaveToFile, which gives the error
 * report.
 */
#include "core/db/DAdbfile.h"

#include "platform/firebird/FIBQuery.h"


bool p_SaveToFile(const QString& pFile, const TFIBXSQLVAR& pField, const QString& pMsg)
{
    // The lambda captures pField by reference, so it is read only while p_SaveToFile runs, with
    // pField.AsBytes() written to whatever file path p_SaveToFile hands it.
    return TDiscAccess::p_SaveToFile(
        pFile,
        [&pField](const QString& file) { TDiscAccess::p_WriteBytes(file, pField.AsBytes()); },
        pMsg);
}
