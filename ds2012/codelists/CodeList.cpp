/*
 * Looks rows up in the generated constant code lists. FindCodeRow halves the key-sorted table,
 * comparing with strcmp on UTF-8 bytes. CodeListValue reads one column of the row it finds, and
 * CodeListCell reads a cell by its row and column position.
 */
#include "ds2012/codelists/CodeList.h"

#include <QByteArray>
#include <cstring>

const char* const* FindCodeRow(const TCodeList& pList, const QString& pKey)
{
    // The generator sorted the keys by their UTF-8 bytes, the order strcmp compares in.
    const QByteArray key = pKey.toUtf8();
    // Example with 5 rows: the first probe is mid 2. A key greater than row 2's continues with low
    // 3 and high 4, and it ends with nullptr once low passes high.
    int low = 0;
    int high = pList.rows - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        // Rows lie one after another, each columns cells long, so row mid starts at cell mid *
        // columns.
        const char* const* row = pList.cells + static_cast<qsizetype>(mid) * pList.columns;
        const int cmp = std::strcmp(row[0], key.constData());
        if (cmp == 0)
            return row;
        if (cmp < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return nullptr;
}

QString CodeListValue(const TCodeList& pList, const QString& pKey, int pColumn)
{
    const char* const* row = FindCodeRow(pList, pKey);
    // Both an unlisted key and a column outside 0..columns-1 give empty text.
    if (!row || pColumn < 0 || pColumn >= pList.columns)
        return QString();
    return QString::fromUtf8(row[pColumn]);
}

QString CodeListCell(const TCodeList& pList, int pRow, int pColumn)
{
    if (pRow < 0 || pRow >= pList.rows || pColumn < 0 || pColumn >= pList.columns)
        return QString();
    return QString::fromUtf8(pList.cells[static_cast<qsizetype>(pRow) * pList.columns + pColumn]);
}
