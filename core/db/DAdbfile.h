// Saving a database value to a file, with the one error report of TDiscAccess::p_SaveToFile.
#pragma once

#include "core/util/DAfunc.h"

class TFIBXSQLVAR;

// The bytes of a column of the current row (a blob as stored, a text as UTF-8).
bool p_SaveToFile(const QString& pFile, const TFIBXSQLVAR& pField, const QString& pMsg = QString());
