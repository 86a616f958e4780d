// The generic check of a binding against a report file. The file is read a second time with
// Qt's own XML reader, independently of the document layer, and walked alongside the bound
// root: every attribute and element of the file must be reached through the generated
// accessors (the member tables of the binding classes say which accessor reads which name)
// and read back the value the file holds. The walk names what it could not do, one line per
// place, so that a table of fixtures can say which findings each file is meant to have.
#pragma once

#include "platform/xml/XmlDocument.h"

#include <QString>
#include <QStringList>

#include <vector>

// Findings of the walk of the file `fileName` bound at `root` (an object of the root class
// from the file's document), in document order:
//   "<path>: not in the binding"                 an element or attribute no member names
//   "<path>: reads \"<value>\", the file holds \"<text>\""
//   "<path>: fails: <message>"                   the accessor throws (an empty number, ...)
//   "<path>: repeated, the binding reads the first only"
//   "<path>: the accessor reaches another element"
//   "<path>: the list counts <n>, the file holds <m>"
//   "the walk added <n> elements"                accessors created what the file lacks
// A path is "/root/child/..." with "[k]" (from 1) on elements that repeat among their
// siblings and "@name" for attributes.
QStringList WalkBinding(IXMLNode* root, const QString& fileName);

// Binds a report file as the report-data classes do (its root tag and root class) and walks
// it. A file that cannot be read gives one finding with the reason.
QStringList WalkBindingOfFile(const QString& fileName, const char* rootTag, const TXMLNodeClass& rootClass);

// Elements in the subtree of a node, the node included.
int CountElements(IXMLNode* node);
// The local names of an element's child elements in document order, joined by blanks.
QString ChildNames(IXMLNode* node);
// The class a node object was made with: the generated class registered for its tag, or the
// plain node class.
const TXMLNodeClass* ClassOf(IXMLNode* node);

// One row of a year's table of example files: the file (in the year's fixture folder), its
// root tag and class, and the findings the file is meant to have.
struct TFixtureWalk
{
    const char* File;
    const char* Root;
    const TXMLNodeClass& RootClass;
    QStringList Findings;
};

// Walks the file of every row in `dir`; gives, per row whose findings differ from the row's
// own, "<file>: <finding>" lines for both sides ("found" and "expected"). Empty when all agree.
QStringList WalkCasesDisagreeing(const QString& dir, const std::vector<TFixtureWalk>& cases);
// The report files of `dir` that no row names, and the rows whose file is missing.
QStringList WalkCasesUncovered(const QString& dir, const std::vector<TFixtureWalk>& cases);

// The root of a report file or text, bound as the report-data classes bind it.
template <class I> I* BindReportFile(TXMLDocument& doc, const QString& path, const char* rootTag, const TXMLNodeClass& rootClass)
{
    doc.SetFileName(path);
    return doc.GetDocBindingAs<I>(QString::fromUtf8(rootTag), rootClass);
}

template <class I> I* BindReportText(TXMLDocument& doc, const QString& xml, const char* rootTag, const TXMLNodeClass& rootClass)
{
    doc.LoadFromXML(xml);
    return doc.GetDocBindingAs<I>(QString::fromUtf8(rootTag), rootClass);
}
