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

// The members a report file never fills: every class reachable from the root's class through
// the child registrations, and each member of it (attribute, element, list or item element)
// that no element of that class in the file carries, as "<path>/<member>: never in the file"
// (the path by the first chain of tags that reaches the class; "@name" for attributes). The
// members of a class the file never holds are not listed: its tag is. Tells whether an example
// file shows the whole tree of its form.
QStringList MembersTheFileLacks(IXMLNode* root);

// The same over several files read together (the example files of a year): a member is
// lacking only when no file carries it in an element of its class. Shows that a year's files
// fill every member of its forms between them, where one file cannot (the alternatives of a
// choice that stands once in a form, spread over files).
QStringList MembersTheFilesLack(const QList<IXMLNode*>& roots);


// Elements in the subtree of a node, the node included.
int CountElements(IXMLNode* node);
// The local names of an element's child elements in document order, joined by blanks.
QString ChildNames(IXMLNode* node);
// The class a node object was made with: the generated class registered for its tag, or the
// plain node class.
const TXMLNodeClass* ClassOf(IXMLNode* node);

// The root of a report file, or of a report given as text, bound as the report-data classes
// bind it (root tag and root class) and cast to the root interface.
template <class I>
I* BindFile(TXMLDocument& doc, const QString& fileName, const char* rootTag, const TXMLNodeClass& rootClass)
{
    doc.SetFileName(fileName);
    return doc.GetDocBindingAs<I>(QString::fromUtf8(rootTag), rootClass);
}

template <class I>
I* BindText(TXMLDocument& doc, const QString& xml, const char* rootTag, const TXMLNodeClass& rootClass)
{
    doc.LoadFromXML(xml);
    return doc.GetDocBindingAs<I>(QString::fromUtf8(rootTag), rootClass);
}

// One example report file of a year: its root and the findings its walk is meant to have.
struct TBindingWalkCase
{
    const char* File;
    const char* Root;
    const TXMLNodeClass& RootClass;
    QStringList Findings;
    // The file shows its whole form: it must lack no member (MembersTheFileLacks is empty).
    bool WholeForm = false;
};

// Walks every case's file in `fixtureDir` and expects exactly its findings (a test assertion
// per file, traced with the file's name).
void ExpectWalkFindings(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases);

// The members that no file of the cases fills (MembersTheFilesLack over all their files
// together): tells whether the example files of a year show every member of every class
// between them, where a choice outside any list lets no single file show its whole form. A
// file that cannot be read is a finding with its reason.
QStringList MembersTheCasesLack(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases);
// Expects the files of the cases together to lack no member (MembersTheCasesLack is empty).
void ExpectFixturesFillEveryMember(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases);

// Expects the cases to name every example file ("*.xml") in `fixtureDir`, and no other.
void ExpectCasesCoverFixtures(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases);
