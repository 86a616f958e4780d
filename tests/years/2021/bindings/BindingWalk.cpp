// Support of the 2021 binding tests; see BindingWalk.h.
#include "tests/years/2021/bindings/BindingWalk.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <string>

// Joins the fixture root, which is fixed when the tests are compiled, with the 2021 folder and the
// file name, read as UTF-8 so names with diacritics survive.
QString FixturePath(const char* name)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/") + QString::fromUtf8(name);
}

void ExpectPathValue(const char* path, const QString& actual, const char* expected)
{
    // Both sides are turned into std::string so that gtest prints the two texts on a mismatch, and
    // the streamed path names the failing row.
    EXPECT_EQ(actual.toStdString(), std::string(expected)) << "at " << path;
}

void FailPath(const char* path, const Exception& error)
{
    ADD_FAILURE() << "at " << path << ": " << error.Message().toStdString();
}

int CountElements(IXMLNode* node)
{
    // Text, comment and other non-element nodes count zero, so only elements are counted.
    if (node->NodeType() != TNodeType::ntElement)
        return 0;
    int count = 1;
    const TXMLNodeList children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        count += CountElements(children.Nodes(i));
    return count;
}

QString ChildNames(IXMLNode* node)
{
    QStringList names;
    const TXMLNodeList children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        if (children.Nodes(i)->NodeType() == TNodeType::ntElement)
            names << children.Nodes(i)->LocalName();
    return names.join(QLatin1Char(' '));
}

const TXMLNodeClass* ClassOf(IXMLNode* node)
{
    // A node object not derived from TXMLNode gives null here, and that null compares unequal to
    // every class address a test expects.
    const TXMLNode* object = dynamic_cast<const TXMLNode*>(node);
    return object ? object->NodeClass() : nullptr;
}
