// Support of the 2021 binding tests. A report file is bound the way the report-data classes
// bind it (a new document, its file name, the root tag and root class), then read through the
// generated accessors along a table of PATH rows, each an accessor chain with the value the
// file holds. Counting the elements before and after such a walk tells whether every getter
// found the element it names: a getter of a missing element adds one.
#pragma once

#include "platform/base/Exception.h"
#include "platform/xml/XmlDocument.h"

#include <QString>

#include <cstdint>

QString FixturePath(const char* name);

template <class I> I* BindFixture(TXMLDocument& doc, const char* file, const char* rootTag, const TXMLNodeClass& rootClass)
{
    doc.SetFileName(FixturePath(file));
    return doc.GetDocBindingAs<I>(QString::fromUtf8(rootTag), rootClass);
}

inline QString AsText(const QString& value) { return value; }
inline QString AsText(int value) { return QString::number(value); }
inline QString AsText(std::uint32_t value) { return QString::number(value); }
inline QString AsText(std::int16_t value) { return QString::number(value); }
inline QString AsText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Record the outcome of one row: its value against the expected UTF-8 text, or the failure.
void ExpectPathValue(const char* path, const QString& actual, const char* expected);
void FailPath(const char* path, const Exception& error);

// One row of a path table: reads the accessor chain and compares its text with `expected`;
// a failure of the chain fails the row alone.
#define PATH(expr, expected)                                                                                 \
    do {                                                                                                     \
        QString pathValue_;                                                                                  \
        try {                                                                                                \
            pathValue_ = AsText(expr);                                                                       \
        } catch (const Exception& pathError_) {                                                              \
            FailPath(#expr, pathError_);                                                                     \
            break;                                                                                           \
        }                                                                                                    \
        ExpectPathValue(#expr, pathValue_, expected);                                                        \
    } while (false)

// Elements in the subtree of a node, the node included.
int CountElements(IXMLNode* node);
// The local names of an element's child elements in document order, joined by blanks.
QString ChildNames(IXMLNode* node);
// The class a node object was made with: the generated class registered for its tag, or the
// plain node class.
const TXMLNodeClass* ClassOf(IXMLNode* node);
