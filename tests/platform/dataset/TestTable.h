// Small helpers shared by the dataset tests: building a table and reading a column of the
// visible rows in cursor order.
#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <tuple>
#include <utility>

// Opens pTable with the given fields (name, type, size).
inline void MakeTable(TClientDataSet& pTable, std::initializer_list<std::tuple<const char*, TFieldType, int>> pFields)
{
    for (const auto& [name, type, size] : pFields)
        pTable.FieldDefs().Add(QString::fromUtf8(name), type, size);
    pTable.CreateDataSet();
}

// Appends and posts one row; values go in field order, a null QVariant leaves a field null.
inline void AddRow(TDataSet& pTable, std::initializer_list<QVariant> pValues)
{
    pTable.Append();
    int i = 0;
    for (const QVariant& v : pValues)
        pTable.Fields(i++)->SetValue(v);
    pTable.Post();
}

// The values of one field over the visible rows, from First to Eof; the cursor ends at Eof.
inline QStringList Column(TDataSet& pTable, const char* pField)
{
    QStringList out;
    for (pTable.First(); !pTable.Eof(); pTable.Next())
        out << pTable.FieldByName(QString::fromUtf8(pField))->AsString();
    return out;
}

inline QStringList L(std::initializer_list<const char*> pItems)
{
    QStringList out;
    for (const char* s : pItems)
        out << QString::fromUtf8(s);
    return out;
}

// Readable QString output in failure messages.
inline void PrintTo(const QString& pText, std::ostream* pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}
