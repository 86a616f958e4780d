// The filter language of datasets, compiled once into a small tree: parsed when the text is
// set, bound to the fields of a table (names resolved, literals converted to the type of
// the field they meet) before the first row is tested. Internal to platform/dataset.
#pragma once

#include "platform/dataset/Cell.h"

#include <QString>

#include <memory>

class TDataSet;

// Reads the cells of the row under test.
class TFilterRow
{
public:
    virtual ~TFilterRow() = default;
    virtual TCell Cell(int pField) const = 0;
};

class TFilterExpression
{
public:
    struct Node;
    ~TFilterExpression();

    // Raises EDatabaseError naming the position of a syntax error.
    static std::unique_ptr<TFilterExpression> Parse(const QString& pText);
    // Resolves field names against pDataSet (without regard to case) and checks that every
    // comparison compares comparable values; raises EDatabaseError otherwise.
    void Bind(const TDataSet& pDataSet, bool pCaseInsensitive);
    bool Bound() const { return FBound; }
    bool Evaluate(const TFilterRow& pRow) const;

private:
    TFilterExpression();
    std::unique_ptr<Node> FRoot;
    bool FBound = false;
    bool FCaseInsensitive = false;
};
