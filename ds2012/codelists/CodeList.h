// The built-in code lists (vehicle makes, countries, municipalities): constant tables that
// tools/codelists/codelists.py generates from resources/codelists/*.csv at build time,
// sorted by key, and the one look-up every list uses. A key is matched exactly, letter
// case and blanks included, so halving gives the answer of a walk from the first row.
#pragma once

#include <QString>

struct TCodeList
{
    const char* name;          // the file's base name
    int columns;
    int rows;
    const char* const* header; // the column names of the file's header line
    const char* const* cells;  // rows * columns UTF-8 texts, sorted by the first column
};

// The cells of the row whose key (first column) equals pKey; nullptr when none does.
const char* const* FindCodeRow(const TCodeList& pList, const QString& pKey);
// One cell of the row with that key; empty text when the key is not listed.
QString CodeListValue(const TCodeList& pList, const QString& pKey, int pColumn);
// The cell of row pRow (0-based, in key order).
QString CodeListCell(const TCodeList& pList, int pRow, int pColumn);
