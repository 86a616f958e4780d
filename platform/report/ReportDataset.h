// The report engine's view of a table: a forward cursor with text fields found by name
// without regard to case. The engine never writes to a table, never closes it and never
// depends on which dataset library supplies it; adapters turn the program's datasets into
// this interface, and ReportMemoryTable serves tests and tools.
#pragma once

#include <QString>

class ReportDataset
{
public:
    virtual ~ReportDataset();

    // An unopened table has no rows and no fields for the engine: it prints as empty.
    virtual bool IsOpen() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual int RecordCount() const = 0;

    // Index of the field named `name` (compared without regard to case), or -1.
    virtual int FieldIndex(const QString& name) const = 0;
    // Text of a field of the current row; empty when the cursor stands on no row.
    virtual QString FieldText(int index) const = 0;

    bool HasField(const QString& name) const { return FieldIndex(name) >= 0; }
    QString FieldText(const QString& name) const;
};
