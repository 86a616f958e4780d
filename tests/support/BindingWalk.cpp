/*
 * Checks a bound XML document against its own source file by reading the file a second time with
 * QXmlStreamReader into a plain FileElement tree and walking both trees side by side. Walker
 * matches each attribute and child element to a member row of the node's class through FindMember,
 * reaches it through the class's Reach accessor, and compares the text or node it gets with the
 * file; each mismatch becomes one path-prefixed line in Findings. WalkBinding counts elements
 * before and after the walk, so accessors that create elements the file lacks show up too.
 * MembersTheFilesLack works the other way round: it gathers the names each class actually carries
 * across one or more bound roots, then walks the class graph breadth-first and reports member
 * names that no element of a class carried. The Expect helpers turn these results into gtest
 * assertions over a table of fixture cases.
 */
#include "tests/support/BindingWalk.h"

#include "platform/base/Exception.h"
#include "platform/xml/XmlBinding.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <vector>

namespace {

// An element as the file spells it, read without the document layer.
struct FileElement
{
    QString Name; // local name
    // Local names and values in file order; prefixes are not kept, so lookups and paths use the
    // local name only.
    std::vector<std::pair<QString, QString>> Attributes;
    QString Text; // whitespace-only text is dropped, as the document layer drops it
    std::vector<FileElement> Children;
};

// Fills `root` with the whole document. It returns false with `error` set when the file cannot be
// opened or is not well-formed XML, and in that case `root` may hold a partial tree.
bool ReadFile(const QString& fileName, FileElement& root, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader reader(&file);
    std::vector<FileElement*> open; // the ancestors: their vectors do not grow while open
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The first start element is the document element and fills `root` itself; every later
            // one is appended to the innermost open element's children.
            FileElement* element = &root;
            if (!open.empty())
                element = &open.back()->Children.emplace_back();
            element->Name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element->Attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Whitespace-only text is kept only when it comes from CDATA. Text split over several
            // tokens is concatenated, including pieces that stand between child elements.
            if (!open.empty() && (reader.isCDATA() || !reader.isWhitespace()))
                open.back()->Text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        error = reader.errorString();
        return false;
    }
    return true;
}

// Null when the node object is not a TXMLNode.
TXMLNode* Object(IXMLNode* node)
{
    return dynamic_cast<TXMLNode*>(node);
}

// The row of `nodeClass` that reads `name`: an attribute row or an element row.
int FindMember(const TXMLNodeClass* nodeClass, const QString& name, bool attribute)
{
    // Scans rows in order and returns the first match. Rows without an XmlName are skipped, and
    // the attribute flag must agree with the row's kind, so an attribute and an element with the
    // same name find different rows. Returns -1 when nothing matches.
    for (int i = 0; i < nodeClass->MemberCount; ++i) {
        const TXMLMember& member = nodeClass->Members[i];
        if (member.XmlName && (member.Kind == TXMLMemberKind::Attribute) == attribute
            && name == QString::fromUtf8(member.XmlName))
            return i;
    }
    return -1;
}

// The value the file's text gives through a simple kind's conversion.
QString Expected(TXMLMemberKind kind, const QString& text)
{
    // Empty text is turned into a null value before conversion, as an empty element gives. For
    // number kinds the expected text is QString::number of the converted value, so the accessor
    // must give that decimal form rather than the file's spelling; other kinds compare the raw
    // text.
    const TXMLValue value = text.isEmpty() ? TXMLValue::Null() : TXMLValue(text);
    switch (kind) {
    case TXMLMemberKind::Int32:
        return QString::number(XmlValueToInt32(value));
    case TXMLMemberKind::UInt32:
        return QString::number(XmlValueToUInt32Kind(value));
    case TXMLMemberKind::Int16:
        return QString::number(XmlValueToInt16Kind(value));
    case TXMLMemberKind::Bool:
        return TXMLValue(XmlValueToBool(value)).ToText();
    default:
        return text;
    }
}

// Walks one bound node and its FileElement together (Element calls Node or Value, and Node calls
// Element again), adding findings in document order.
class Walker
{
public:
    QStringList Findings;

    void Element(IXMLNode* node, const FileElement& element, const QString& path);

private:
    void Note(const QString& path, const QString& what) { Findings << path + QStringLiteral(": ") + what; }
    bool Reach(IXMLNode* node, int member, int item, TXMLReached& out, const QString& path);
    void Value(IXMLNode* node, int member, int item, const FileElement& element, const QString& path);
    void Node(IXMLNode* node, int member, int item, IXMLNode* parent, int position, const FileElement& element,
              const QString& path);
    void Items(IXMLNode* list, TXMLMemberKind kind, int member, IXMLNode* parent, const FileElement& host,
               const QString& name, const QString& path);
    void Undescribed(const FileElement& element, const QString& path);
};

// An Exception from the accessor becomes a "fails:" finding at `path`, and the false return makes
// callers skip the comparison for that place.
bool Walker::Reach(IXMLNode* node, int member, int item, TXMLReached& out, const QString& path)
{
    try {
        ClassOf(node)->Reach(node, member, item, out);
        return true;
    } catch (const Exception& error) {
        Note(path, QStringLiteral("fails: ") + error.Message());
        return false;
    }
}

// A simple member: its text, and nothing below it.
void Walker::Value(IXMLNode* node, int member, int item, const FileElement& element, const QString& path)
{
    TXMLReached reached;
    if (Reach(node, member, item, reached, path)) {
        // The comparison uses the converted text, but the finding quotes the file's raw text.
        const QString expected = Expected(ClassOf(node)->Members[member].Kind, element.Text);
        if (reached.Text != expected)
            Note(path, QStringLiteral("reads \"%1\", the file holds \"%2\"").arg(reached.Text, element.Text));
    }
    // A simple member has no rows for anything below it, so every attribute or child it carries is
    // reported.
    Undescribed(element, path);
}

// A member of a binding class: the accessor must give the element at `position` among the
// parent's child elements, which is then walked in its turn.
void Walker::Node(IXMLNode* node, int member, int item, IXMLNode* parent, int position, const FileElement& element,
                  const QString& path)
{
    TXMLReached reached;
    if (!Reach(node, member, item, reached, path))
        return;
    // Only element children are counted, matching FileElement children, which are elements only.
    // For example, position 2 among [text, a, comment, b, c] counts a=0, b=1, c=2 and gives c.
    const TXMLNodeList children = parent->ChildNodes();
    IXMLNode* expected = nullptr;
    for (int i = 0, elements = 0; i < children.Count() && !expected; ++i)
        if (children.Nodes(i)->NodeType() == TNodeType::ntElement && elements++ == position)
            expected = children.Nodes(i);
    // Compares the DOM nodes underneath, not the wrapper objects, so two wrappers over one element
    // still match.
    if (!reached.Node || !expected || Object(reached.Node)->DOMNode() != Object(expected)->DOMNode()) {
        Note(path, QStringLiteral("the accessor reaches another element"));
        return;
    }
    Element(reached.Node, element, path);
}

// The items named `name` of a list or collection object, against the file's elements of
// that name below `host`.
void Walker::Items(IXMLNode* list, TXMLMemberKind kind, int member, IXMLNode* parent, const FileElement& host,
                   const QString& name, const QString& path)
{
    // Indexes into host.Children of the elements with this name; they double as positions among
    // the parent's element children for Node.
    std::vector<int> positions;
    for (int i = 0; i < int(host.Children.size()); ++i)
        if (host.Children[size_t(i)].Name == name)
            positions.push_back(i);
    auto* collection = dynamic_cast<IXMLNodeCollection*>(list);
    // -1 when the object is not a collection, so the counts then always differ; the loop below
    // only walks as many items as both sides have.
    const int count = collection ? collection->Count() : -1;
    if (count != int(positions.size()))
        Note(path + QLatin1Char('/') + name,
             QStringLiteral("the list counts %1, the file holds %2").arg(count).arg(positions.size()));
    for (int j = 0; j < int(positions.size()) && j < count; ++j) {
        const FileElement& element = host.Children[size_t(positions[size_t(j)])];
        QString itemPath = path + QLatin1Char('/') + name;
        // "[k]" is added only when the name occurs more than once.
        if (positions.size() > 1)
            itemPath += QStringLiteral("[%1]").arg(j + 1);
        // Text items are read by item index j. Class items are walked as nodes, checked against
        // the element at their file position below `parent`.
        if (kind == TXMLMemberKind::TextItems)
            Value(list, member, j, element, itemPath);
        else
            Node(list, member, j, parent, positions[size_t(j)], element, itemPath);
    }
}

void Walker::Undescribed(const FileElement& element, const QString& path)
{
    // Child paths carry no "[k]" here, even for repeated names.
    for (const auto& [name, value] : element.Attributes)
        Note(path + QStringLiteral("/@") + name, QStringLiteral("not in the binding"));
    for (const FileElement& child : element.Children)
        Note(path + QLatin1Char('/') + child.Name, QStringLiteral("not in the binding"));
}

void Walker::Element(IXMLNode* node, const FileElement& element, const QString& path)
{
    const TXMLNodeClass* nodeClass = ClassOf(node);
    // No class, or the plain node or collection class, means no generated class is bound to this
    // element, so the whole subtree gets a single finding.
    if (!nodeClass || nodeClass == &TXMLNode::Class || nodeClass == &TXMLNodeCollection::Class) {
        Note(path, QStringLiteral("not in the binding"));
        return;
    }
    // Attribute values are compared as raw text, without the conversion Expected applies.
    for (const auto& [name, value] : element.Attributes) {
        const QString attributePath = path + QStringLiteral("/@") + name;
        const int member = FindMember(nodeClass, name, true);
        TXMLReached reached;
        if (member < 0)
            Note(attributePath, QStringLiteral("not in the binding"));
        else if (Reach(node, member, 0, reached, attributePath) && reached.Text != value)
            Note(attributePath, QStringLiteral("reads \"%1\", the file holds \"%2\"").arg(reached.Text, value));
    }
    // An element of a binding class that holds text (a signature value) reads it as a node.
    if (element.Children.empty() && !element.Text.isEmpty()) {
        try {
            if (node->Text() != element.Text)
                Note(path, QStringLiteral("reads \"%1\", the file holds \"%2\"").arg(node->Text(), element.Text));
        } catch (const Exception& error) {
            Note(path, QStringLiteral("fails: ") + error.Message());
        }
    }

    // Counts per name, so "[k]" is only added to names that repeat among siblings.
    QHash<QString, int> total;
    for (const FileElement& child : element.Children)
        ++total[child.Name];
    QHash<QString, int> seen;
    for (int position = 0; position < int(element.Children.size()); ++position) {
        const FileElement& child = element.Children[size_t(position)];
        // Zero-based index among same-named siblings. For children a, b, a the occurrences are 0,
        // 0, 1 and the paths /x/a[1], /x/b, /x/a[2].
        const int occurrence = seen[child.Name]++;
        QString childPath = path + QLatin1Char('/') + child.Name;
        if (total[child.Name] > 1)
            childPath += QStringLiteral("[%1]").arg(occurrence + 1);
        const int member = FindMember(nodeClass, child.Name, false);
        if (member < 0) {
            Note(childPath, QStringLiteral("not in the binding"));
            continue;
        }
        const TXMLMemberKind kind = nodeClass->Members[member].Kind;
        if (kind == TXMLMemberKind::List || kind == TXMLMemberKind::TextItems || kind == TXMLMemberKind::ClassItems) {
            if (occurrence > 0)
                continue; // all items were walked at the first
            if (kind == TXMLMemberKind::List) {
                TXMLReached reached;
                // An accessor failure here is reported under the name without "[k]".
                if (!Reach(node, member, 0, reached, path + QLatin1Char('/') + child.Name))
                    continue;
                const TXMLNodeClass* listClass = ClassOf(reached.Node);
                // A list object must have exactly one member row; that row gives the item kind,
                // and its index 0 is used to reach the items.
                if (!listClass || listClass->MemberCount != 1) {
                    Note(childPath, QStringLiteral("the accessor gives no list"));
                    continue;
                }
                // The items are looked up among the host's own file children, with `node` as their
                // parent, since the list object has no element of its own.
                Items(reached.Node, listClass->Members[0].Kind, 0, node, element, child.Name, path);
            } else {
                Items(node, kind, member, node, element, child.Name, path);
            }
            continue;
        }
        // A single-valued member can only read one element, so each later occurrence is reported
        // instead of walked.
        if (occurrence > 0) {
            Note(childPath, QStringLiteral("repeated, the binding reads the first only"));
            continue;
        }
        // `position` lets Node check that the accessor gives this very element.
        if (kind == TXMLMemberKind::Child)
            Node(node, member, 0, node, position, child, childPath);
        else
            Value(node, member, 0, child, childPath);
    }
}

} // namespace

QStringList WalkBinding(IXMLNode* root, const QString& fileName)
{
    FileElement file;
    QString error;
    // An unreadable file gives one finding with the reader's error.
    if (!ReadFile(fileName, file, error))
        return {fileName + QStringLiteral(": ") + error};
    Walker walker;
    // Counted before and after, because accessors that create missing elements would otherwise go
    // unnoticed.
    const int before = CountElements(root);
    const QString path = QLatin1Char('/') + file.Name;
    // When the root names differ, nothing below the root is walked.
    if (root->LocalName() != file.Name)
        walker.Findings << path + QStringLiteral(": the document's root is ") + root->LocalName();
    else
        walker.Element(root, file, path);
    const int added = CountElements(root) - before;
    if (added != 0)
        walker.Findings << QStringLiteral("the walk added %1 elements").arg(added);
    return walker.Findings;
}

QStringList WalkBindingOfFile(const QString& fileName, const char* rootTag, const TXMLNodeClass& rootClass)
{
    TXMLDocument doc;
    doc.SetFileName(fileName);
    IXMLNode* root = nullptr;
    // A binding failure gives one finding instead of a walk.
    try {
        root = doc.GetDocBinding(QString::fromUtf8(rootTag), rootClass);
    } catch (const Exception& error) {
        return {fileName + QStringLiteral(": ") + error.Message()};
    }
    return WalkBinding(root, fileName);
}

int CountElements(IXMLNode* node)
{
    // Non-element nodes (text, comments) count zero; each element counts itself plus its subtree.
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
    // Only element children are named; text and other node types are skipped.
    const TXMLNodeList children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        if (children.Nodes(i)->NodeType() == TNodeType::ntElement)
            names << children.Nodes(i)->LocalName();
    return names.join(QLatin1Char(' '));
}

const TXMLNodeClass* ClassOf(IXMLNode* node)
{
    // Null for an object that is not a TXMLNode.
    const TXMLNode* object = dynamic_cast<const TXMLNode*>(node);
    return object ? object->NodeClass() : nullptr;
}

namespace {

// The names each class carries in the file: child element tags and attribute names of the
// elements bound to it.
void CollectNames(IXMLNode* node, QHash<const TXMLNodeClass*, QSet<QString>>& names)
{
    QSet<QString> own; // merged at the end: the recursion grows the table
    const TXMLNodeList attributes = node->AttributeNodes();
    for (int i = 0; i < attributes.Count(); ++i)
        own.insert(QLatin1Char('@') + attributes.Nodes(i)->LocalName());
    const TXMLNodeList children = node->ChildNodes();
    for (int i = 0; i < children.Count(); ++i) {
        IXMLNode* child = children.Nodes(i);
        if (child->NodeType() != TNodeType::ntElement)
            continue;
        own.insert(child->LocalName());
        CollectNames(child, names);
    }
    // Keyed by class, so all elements of one class, across every file walked, share one set.
    names[ClassOf(node)].unite(own);
}

} // namespace

QStringList MembersTheFileLacks(IXMLNode* root)
{
    return MembersTheFilesLack({root});
}

QStringList MembersTheFilesLack(const QList<IXMLNode*>& roots)
{
    QHash<const TXMLNodeClass*, QSet<QString>> names;
    for (IXMLNode* root : roots)
        CollectNames(root, names);
    QStringList findings;
    QSet<const TXMLNodeClass*> seen;
    std::deque<std::pair<const TXMLNodeClass*, QString>> queue;
    // Roots that share a class are queued once, under the first root's tag.
    for (IXMLNode* root : roots) {
        if (!seen.contains(ClassOf(root))) {
            seen.insert(ClassOf(root));
            queue.emplace_back(ClassOf(root), QLatin1Char('/') + root->LocalName());
        }
    }
    // Breadth-first order means each class gets the path with the fewest tags that reaches it.
    while (!queue.empty()) {
        const auto [nodeClass, path] = queue.front();
        queue.pop_front();
        const auto found = names.constFind(nodeClass);
        if (found == names.constEnd())
            continue; // its tag is already named as a member its parent lacks
        for (int m = 0; m < nodeClass->MemberCount; ++m) {
            const TXMLMember& member = nodeClass->Members[m];
            if (!member.XmlName)
                continue;
            QString name = QString::fromUtf8(member.XmlName);
            if (member.Kind == TXMLMemberKind::Attribute)
                name.prepend(QLatin1Char('@'));
            // A member counts as filled when any element of its class, in any of the files,
            // carried its name.
            if (!found->contains(name))
                findings << path + QLatin1Char('/') + name + QStringLiteral(": never in the file");
        }
        // Follows the class's child registrations; `seen` stops cycles and repeats, so each class
        // is reported once, under its first path.
        for (int c = 0; c < nodeClass->ChildCount; ++c) {
            const TXMLChildClass& child = nodeClass->Children[c];
            if (seen.contains(child.Class))
                continue;
            seen.insert(child.Class);
            queue.emplace_back(child.Class, path + QLatin1Char('/') + QString::fromUtf8(child.Tag));
        }
    }
    return findings;
}

void ExpectWalkFindings(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases)
{
    for (const TBindingWalkCase& c : cases) {
        SCOPED_TRACE(c.File);
        const QStringList findings =
            WalkBindingOfFile(fixtureDir + QLatin1Char('/') + QString::fromUtf8(c.File), c.Root, c.RootClass);
        // Compared as one joined string, so a failure shows the full list of findings on both
        // sides.
        EXPECT_EQ(findings.join(QLatin1Char('\n')).toStdString(), c.Findings.join(QLatin1Char('\n')).toStdString());
        const QString file = fixtureDir + QLatin1Char('/') + QString::fromUtf8(c.File);
        // Only cases marked WholeForm are checked for lacking members. A missing file is skipped,
        // since the walk above already reported it.
        if (!c.WholeForm || !QFile::exists(file))
            continue;
        TXMLDocument doc(file);
        const QStringList lacking = MembersTheFileLacks(doc.GetDocBinding(QString::fromUtf8(c.Root), c.RootClass));
        EXPECT_EQ(lacking.join(QLatin1Char('\n')).toStdString(), "");
    }
}

QStringList MembersTheCasesLack(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases)
{
    // Each document stays in `documents` until the function returns, so every root taken from it
    // is used while its document still exists.
    std::vector<std::unique_ptr<TXMLDocument>> documents;
    QList<IXMLNode*> roots;
    QStringList unread;
    for (const TBindingWalkCase& c : cases) {
        const QString file = fixtureDir + QLatin1Char('/') + QString::fromUtf8(c.File);
        documents.push_back(std::make_unique<TXMLDocument>());
        documents.back()->SetFileName(file);
        try {
            roots << documents.back()->GetDocBinding(QString::fromUtf8(c.Root), c.RootClass);
        } catch (const Exception& error) {
            // A file that fails to bind adds no root; its reason is listed ahead of the lacking
            // members.
            unread << file + QStringLiteral(": ") + error.Message();
        }
    }
    return unread + MembersTheFilesLack(roots);
}

void ExpectFixturesFillEveryMember(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases)
{
    EXPECT_EQ(MembersTheCasesLack(fixtureDir, cases).join(QLatin1Char('\n')).toStdString(), "");
}

void ExpectCasesCoverFixtures(const QString& fixtureDir, const std::vector<TBindingWalkCase>& cases)
{
    std::set<QString> listed;
    for (const TBindingWalkCase& c : cases)
        listed.insert(QString::fromUtf8(c.File));
    // Only plain files matching "*.xml" directly in the directory are compared. The comparison is
    // between sets, so a file listed twice in the cases counts once.
    const QStringList files = QDir(fixtureDir).entryList({QStringLiteral("*.xml")}, QDir::Files);
    EXPECT_EQ(std::set<QString>(files.begin(), files.end()), listed);
}
