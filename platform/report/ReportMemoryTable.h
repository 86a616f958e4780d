// A small table held in memory: named text columns and rows appended in order. It feeds
// the engine where no dataset library is involved (tests, benchmarks, generated lists).
#pragma once

#include "platform/report/ReportDataset.h"

#include <QStringList>
#include <vector>

class ReportMemoryTable : public ReportDataset
{
public:
    explicit ReportMemoryTable(const QStringList& fieldNames = {});

    void SetOpen(bool open) { FOpen = open; }
    void AppendRow(const QStringList& values);
    const QStringList& FieldNames() const { return FFieldNames; }

    bool IsOpen() const override { return FOpen; }
    void First() override { FRow = 0; }
    void Next() override;
    bool Eof() const override;
    int RecordCount() const override;
    int FieldIndex(const QString& name) const override;
    QString FieldText(int index) const override;
    using ReportDataset::FieldText;

private:
    QStringList FFieldNames;
    std::vector<QStringList> FRows;
    int FRow = 0;
    bool FOpen = true;
};
