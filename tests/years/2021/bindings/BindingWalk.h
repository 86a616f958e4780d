// Support of the 2021 binding tests. A report file is bound the way the report-data classes
// bind it (a new document, its file name, the root tag and root class), then read through the
// generated accessors along a table of paths with the values the file holds. Counting the
// elements before and after such a walk tells whether every getter found the element it
// names: a getter of a missing element adds one.
#pragma once

#include "platform/base/Exception.h"
#include "platform/xml/XmlDocument.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline QString FixturePath(const char* name)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/") + QString::fromUtf8(name);
}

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

struct TPathCase
{
    const char* Path;
    std::function<QString()> Read;
    const char* Expected; // UTF-8
};

// One row of a path table: the accessor chain as written, read lazily.
#define PATH(expr, expected) TPathCase{#expr, [&] { return AsText(expr); }, expected}

inline void ExpectPaths(const std::vector<TPathCase>& cases)
{
    for (const TPathCase& c : cases) {
        SCOPED_TRACE(c.Path);
        try {
            EXPECT_EQ(c.Read().toStdString(), std::string(c.Expected));
        } catch (const Exception& e) {
            ADD_FAILURE() << "failed with: " << e.Message().toStdString();
        }
    }
}

inline int CountElements(IXMLNode* node)
{
    int count = node->NodeType() == TNodeType::ntElement ? 1 : 0;
    if (node->NodeType() != TNodeType::ntElement)
        return count;
    const TXMLNodeList children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        count += CountElements(children.Nodes(i));
    return count;
}

// The names of an element's child elements in document order, joined by blanks.
inline QString ChildNames(IXMLNode* node)
{
    QStringList names;
    const TXMLNodeList children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        if (children.Nodes(i)->NodeType() == TNodeType::ntElement)
            names << children.Nodes(i)->LocalName();
    return names.join(QLatin1Char(' '));
}

// The class a node object was made with: the generated class registered for its tag, or the
// plain node class.
inline const TXMLNodeClass* ClassOf(IXMLNode* node)
{
    const TXMLNode* object = dynamic_cast<const TXMLNode*>(node);
    return object ? object->NodeClass() : nullptr;
}
