// Node objects over libxml2 nodes. A node object keeps only its libxml2 node and class; the
// tree itself stays in libxml2, so walking a large document costs one small object per node
// reached, and leaf values read through the bindings need no object at all.
#include "platform/xml/XmlNode.h"

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlNodePrivate.h"

#include <libxml/tree.h>

#include <QList>

#include <cstring>

using namespace xmlnode;

namespace xmlnode {

// Matches a node against a tag given either as its bare local name or, when the node's namespace
// has a prefix, as "prefix:local". For a node "Item" with prefix "r", both "Item" and "r:Item"
// match. For a node without a prefix, "r:Item" never matches. Attributes are passed in cast to
// xmlNode, so only the name and ns fields are read.
bool NameMatches(const xmlNode* node, const char* tag)
{
    if (!node->name)
        return false;
    if (std::strcmp(Utf8(node->name), tag) == 0)
        return true;
    if (node->ns && node->ns->prefix) {
        // strncmp succeeds only when the tag's first plen characters equal the prefix, so
        // tag[plen] is then at most the terminator and the read stays inside the string.
        const std::size_t plen = std::strlen(Utf8(node->ns->prefix));
        return std::strncmp(tag, Utf8(node->ns->prefix), plen) == 0 && tag[plen] == ':' &&
               std::strcmp(tag + plen + 1, Utf8(node->name)) == 0;
    }
    return false;
}

// A parent without a namespace, or with an empty namespace URI, accepts children of any namespace.
// Otherwise the child must carry the same URI, so a same-named child in a foreign namespace is
// neither found nor given a registered class.
bool InNamespaceOf(const xmlNode* child, const xmlNode* parent)
{
    if (!parent->ns || !parent->ns->href || !*parent->ns->href)
        return true;
    return child->ns && child->ns->href && xmlStrEqual(child->ns->href, parent->ns->href);
}

// Returns the first matching element in document order; later duplicates of the same tag are never
// reached through this look-up.
xmlNode* FindChildElement(xmlNode* parent, const char* tag)
{
    for (xmlNode* c = parent->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE && NameMatches(c, tag) && InNamespaceOf(c, parent))
            return c;
    }
    return nullptr;
}

// Non-elements have no attributes here, so HasAttribute and GetAttribute on a text or attribute
// node report a missing attribute.
xmlAttr* FindAttribute(xmlNode* element, const char* name)
{
    if (element->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttr* a = element->properties; a; a = a->next) {
        if (NameMatches(reinterpret_cast<const xmlNode*>(a), name))
            return a;
    }
    return nullptr;
}

// Index -1 appends. Any index at or past the number of children also appends, because the walk
// runs off the list. The index counts every child kind (texts, comments, elements), not just
// elements.
void InsertAt(xmlNode* parent, xmlNode* node, int index)
{
    // The node is not linked yet, so it is freed here before the throw, or it would leak.
    if (index < -1) {
        xmlFreeNode(node);
        ThrowIndex(index);
    }
    xmlNode* before = nullptr;
    if (index >= 0) {
        before = parent->children;
        for (int i = 0; before && i < index; ++i)
            before = before->next;
    }
    if (before)
        xmlAddPrevSibling(before, node);
    else
        xmlAddChild(parent, node);
    // Bumps the parent's stamp, so cached child and item lists of its objects rebuild on their
    // next read.
    TXMLNodeAccess::Touch(parent);
}

// The new element defaults to the parent's namespace, or to none when the parent is not an element
// (the document node). A prefix is resolved from the parent upwards. With an undeclared prefix,
// "x:Foo" becomes "Foo" in the parent's namespace.
xmlNode* NewChildElement(xmlNode* parent, const char* tag, int index)
{
    xmlNs* ns = parent->type == XML_ELEMENT_NODE ? parent->ns : nullptr;
    const char* local = tag;
    if (const char* colon = std::strchr(tag, ':')) {
        const QByteArray prefix(tag, int(colon - tag));
        if (xmlNs* found = xmlSearchNs(parent->doc, parent, Xml(prefix)))
            ns = found;
        local = colon + 1;
    }
    xmlNode* node = xmlNewDocNode(parent->doc, ns, Xml(local), nullptr);
    InsertAt(parent, node, index);
    return node;
}

// Finds the child, or appends a new one only under doNodeAutoCreate; without that option a missing
// child raises EXMLDocError.
xmlNode* ChildOrCreate(xmlNode* parent, const char* tag)
{
    if (xmlNode* c = FindChildElement(parent, tag))
        return c;
    if (!(TXMLNodeAccess::Document(parent)->Options() & doNodeAutoCreate))
        ThrowNotFound(QString::fromUtf8(tag));
    return NewChildElement(parent, tag, -1);
}

// Same rule as ChildOrCreate, but a created attribute starts with an empty value.
xmlAttr* AttributeOrCreate(xmlNode* element, const char* name)
{
    if (xmlAttr* a = FindAttribute(element, name))
        return a;
    if (!(TXMLNodeAccess::Document(element)->Options() & doNodeAutoCreate))
        ThrowNotFound(QString::fromUtf8(name));
    return xmlSetProp(element, Xml(name), Xml(""));
}

// Reads the text of an element that holds one text or CDATA node. Any other content raises
// EXMLDocError: several children, a child element, or a lone comment.
QString ElementText(xmlNode* element)
{
    xmlNode* c = element->children;
    if (!c) {
        // Reading the text of an empty element gives it an empty text child, as later
        // look-ups of the same tree expect.
        xmlAddChild(element, xmlNewDocText(element->doc, Xml("")));
        TXMLNodeAccess::Touch(element);
        // The freshly added text child is empty, so the result is a null string; NodeValue and
        // ValueOf then give a null value.
        return QString();
    }
    if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE))
        return ToQString(c->content);
    QString name = ToQString(element->name);
    if (element->ns && element->ns->prefix)
        name = ToQString(element->ns->prefix) + u':' + name;
    throw EXMLDocError(QStringLiteral("Element \"%1\" does not contain a single text node").arg(name));
}

// An empty element gets a new text child, and the parent is touched because its child list
// changed. Replacing the content of an existing single text child leaves the list as it was, so no
// touch is needed.
void SetElementText(xmlNode* element, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    xmlNode* c = element->children;
    if (!c) {
        xmlAddChild(element, xmlNewDocText(element->doc, Xml(utf8)));
        TXMLNodeAccess::Touch(element);
        return;
    }
    if (!c->next && (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)) {
        xmlNodeSetContent(c, Xml(utf8)); // raw text: text nodes take no entity syntax
        return;
    }
    // Reached only when the element has children that are not one text node, so ElementText adds
    // nothing here and always throws.
    ElementText(element); // raises the single-text-node failure
}

QString AttributeValue(const xmlAttr* attr)
{
    // xmlNodeGetContent returns an allocated copy of the attribute's text, which must be released
    // with xmlFree after conversion.
    xmlChar* v = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attr));
    QString result = ToQString(v);
    xmlFree(v);
    return result;
}

void SetAttributeValue(xmlAttr* attr, const QString& value)
{
    // xmlSetNsProp keeps the attribute structure (and so its node object) and stores the
    // value as plain text.
    xmlSetNsProp(attr->parent, attr->ns, attr->name, Xml(value.toUtf8()));
}

void ThrowIndex(int index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void ThrowNotFound(const QString& name)
{
    throw EXMLDocError(QStringLiteral("Node \"%1\" not found").arg(name));
}

} // namespace xmlnode

// Gives an object of another class over the same libxml2 node. A null node stays null. The
// static_cast assumes every IXMLNode here is a TXMLNode.
IXMLNode* XmlNodeAs(IXMLNode* node, const TXMLNodeClass& nodeClass)
{
    if (!node)
        return nullptr;
    xmlNode* dom = static_cast<TXMLNode*>(node)->DOMNode();
    return TXMLNodeAccess::WrapAs(dom, &nodeClass);
}

void XmlThrowIntfNotSupported()
{
    throw EIntfCastError(QStringLiteral("Interface not supported"));
}

// Decides which class a child of `parent` gets. Non-elements and children outside the parent's
// namespace get none. Run-time registrations are searched newest first, so a later
// RegisterChildNode for a tag overrides an earlier one. After them comes the class's static table
// in order; nullptr means no registration matched.
const TXMLNodeClass* TXMLNodeAccess::RegisteredClass(TXMLNode* parent, const xmlNode* child)
{
    if (child->type != XML_ELEMENT_NODE)
        return nullptr;
    if (!InNamespaceOf(child, parent->FNode))
        return nullptr;
    if (parent->FState) {
        const auto& regs = parent->FState->Registrations;
        for (auto it = regs.rbegin(); it != regs.rend(); ++it) {
            if (NameMatches(child, it->Tag.constData()))
                return it->Class;
        }
    }
    for (int i = 0; i < parent->FClass->ChildCount; ++i) {
        if (NameMatches(child, parent->FClass->Children[i].Tag))
            return parent->FClass->Children[i].Class;
    }
    return nullptr;
}

// Caches the child pointers in the object's state and rebuilds them whenever the node's stamp
// differs from the one stored at the last build. A non-element owner yields an empty list.
std::vector<xmlNode*>& TXMLNodeAccess::Children(TXMLNode* owner)
{
    TXMLNodeState& st = owner->State();
    const std::uint64_t stamp = Stamp(owner->FNode);
    if (st.ChildrenStamp != stamp) {
        st.Children.clear();
        if (owner->FNode->type == XML_ELEMENT_NODE) {
            for (xmlNode* c = owner->FNode->children; c; c = c->next)
                st.Children.push_back(c);
        }
        st.ChildrenStamp = stamp;
    }
    return st.Children;
}

// ---------------------------------------------------------------------------------------------
// TXMLNode

const TXMLNodeClass TXMLNode::Class = {&XmlNew<TXMLNode>};

TXMLNode::TXMLNode(const TXMLNodeInit& init) : FNode(init.Node), FClass(init.Class) {}

TXMLNode::~TXMLNode() = default;

// State is made on first use, so objects without registrations, lists or cached children carry no
// extra allocation.
TXMLNodeState& TXMLNode::State()
{
    if (!FState)
        FState = std::make_unique<TXMLNodeState>();
    return *FState;
}

TXMLDocument* TXMLNode::OwnerDocument() const
{
    return TXMLNodeAccess::Document(FNode);
}

// Maps libxml2 node types onto the DOM kinds. Entities and entity declarations share ntEntity,
// document-type and DTD nodes share ntDocType, and any other type becomes ntReserved.
TNodeType TXMLNode::NodeType() const
{
    switch (FNode->type) {
    case XML_ELEMENT_NODE:
        return TNodeType::ntElement;
    case XML_ATTRIBUTE_NODE:
        return TNodeType::ntAttribute;
    case XML_TEXT_NODE:
        return TNodeType::ntText;
    case XML_CDATA_SECTION_NODE:
        return TNodeType::ntCData;
    case XML_ENTITY_REF_NODE:
        return TNodeType::ntEntityRef;
    case XML_ENTITY_NODE:
    case XML_ENTITY_DECL:
        return TNodeType::ntEntity;
    case XML_PI_NODE:
        return TNodeType::ntProcessingInstr;
    case XML_COMMENT_NODE:
        return TNodeType::ntComment;
    case XML_DOCUMENT_NODE:
        return TNodeType::ntDocument;
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE:
        return TNodeType::ntDocType;
    case XML_DOCUMENT_FRAG_NODE:
        return TNodeType::ntDocFragment;
    case XML_NOTATION_NODE:
        return TNodeType::ntNotation;
    default:
        return TNodeType::ntReserved;
    }
}

// Elements and attributes give their qualified "prefix:local" name. Text, CDATA and comments give
// the fixed DOM names, and other types give libxml2's name field.
QString TXMLNode::NodeName() const
{
    switch (FNode->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        if (FNode->ns && FNode->ns->prefix)
            return ToQString(FNode->ns->prefix) + u':' + ToQString(FNode->name);
        return ToQString(FNode->name);
    case XML_TEXT_NODE:
        return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE:
        return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE:
        return QStringLiteral("#comment");
    default:
        return ToQString(FNode->name);
    }
}

// Only elements and attributes have a local name distinct from NodeName; other types return the
// same string.
QString TXMLNode::LocalName() const
{
    if (FNode->type == XML_ELEMENT_NODE || FNode->type == XML_ATTRIBUTE_NODE)
        return ToQString(FNode->name);
    return NodeName();
}

QString TXMLNode::NamespaceURI() const
{
    if ((FNode->type == XML_ELEMENT_NODE || FNode->type == XML_ATTRIBUTE_NODE) && FNode->ns)
        return ToQString(FNode->ns->href);
    return QString();
}

QString TXMLNode::Prefix() const
{
    if ((FNode->type == XML_ELEMENT_NODE || FNode->type == XML_ATTRIBUTE_NODE) && FNode->ns)
        return ToQString(FNode->ns->prefix);
    return QString();
}

// For elements this goes through ElementText, so it may add an empty text child or throw.
// Attributes give their full value, and other nodes their raw content.
QString TXMLNode::Text()
{
    switch (FNode->type) {
    case XML_ELEMENT_NODE:
        return ElementText(FNode);
    case XML_ATTRIBUTE_NODE:
        return AttributeValue(reinterpret_cast<xmlAttr*>(FNode));
    default:
        return ToQString(FNode->content);
    }
}

void TXMLNode::SetText(const QString& text)
{
    switch (FNode->type) {
    case XML_ELEMENT_NODE:
        SetElementText(FNode, text);
        break;
    case XML_ATTRIBUTE_NODE:
        SetAttributeValue(reinterpret_cast<xmlAttr*>(FNode), text);
        break;
    default:
        xmlNodeSetContent(FNode, Xml(text.toUtf8()));
        break;
    }
}

// An empty text reads as a null value, so an element holding "" cannot be told apart from a
// missing value here.
TXMLValue TXMLNode::NodeValue()
{
    const QString text = Text();
    return text.isEmpty() ? TXMLValue() : TXMLValue(text);
}

void TXMLNode::SetNodeValue(const TXMLValue& value)
{
    SetText(value.ToText());
}

// Uses the same test as ElementText but has no side effects. An empty element gives false, while
// ElementText would accept it and add a text child.
bool TXMLNode::IsTextElement() const
{
    const xmlNode* c = FNode->children;
    return FNode->type == XML_ELEMENT_NODE && c && !c->next &&
           (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE);
}

TXMLNodeList TXMLNode::ChildNodes()
{
    return TXMLNodeList(this, TXMLNodeList::TKind::Children);
}

TXMLNodeList TXMLNode::AttributeNodes()
{
    return TXMLNodeList(this, TXMLNodeList::TKind::Attributes);
}

// Counts children of any kind, comments included; non-elements always report none.
bool TXMLNode::HasChildNodes() const
{
    return FNode->type == XML_ELEMENT_NODE && FNode->children != nullptr;
}

bool TXMLNode::HasAttribute(const QString& name) const
{
    return FindAttribute(FNode, name.toUtf8().constData()) != nullptr;
}

// Never creates the attribute, even under doNodeAutoCreate. A missing attribute gives a null value
// with doAttrNull, otherwise an empty string.
TXMLValue TXMLNode::GetAttribute(const QString& name) const
{
    if (const xmlAttr* a = FindAttribute(FNode, name.toUtf8().constData()))
        return TXMLValue(AttributeValue(a));
    if (OwnerDocument()->Options() & doAttrNull)
        return TXMLValue();
    return TXMLValue(QString());
}

// A null value removes an existing attribute and does nothing when there is none. An existing
// attribute is updated in place. A new name whose prefix is declared in scope becomes a namespaced
// attribute under its local name. Any other name, including one starting with a colon, is set as
// given.
void TXMLNode::SetAttribute(const QString& name, const TXMLValue& value)
{
    if (FNode->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Node \"%1\" cannot have attributes").arg(NodeName()));
    const QByteArray utf8 = name.toUtf8();
    xmlAttr* a = FindAttribute(FNode, utf8.constData());
    if (value.IsNull()) {
        if (a)
            TXMLNodeAccess::Detach(reinterpret_cast<xmlNode*>(a));
        return;
    }
    if (a) {
        SetAttributeValue(a, value.ToText());
        return;
    }
    const QByteArray v = value.ToText().toUtf8();
    const int colon = utf8.indexOf(':');
    if (colon > 0) {
        if (xmlNs* ns = xmlSearchNs(FNode->doc, FNode, Xml(utf8.left(colon)))) {
            xmlSetNsProp(FNode, ns, Xml(utf8.mid(colon + 1)), Xml(v));
            return;
        }
    }
    xmlSetProp(FNode, Xml(utf8), Xml(v));
}

// Attributes and top-level nodes, whose parent is the document, report no parent. The parent is
// wrapped without a context, so it comes back as its first object.
IXMLNode* TXMLNode::ParentNode() const
{
    if (FNode->type == XML_ATTRIBUTE_NODE || !FNode->parent || FNode->parent->type == XML_DOCUMENT_NODE)
        return nullptr;
    return TXMLNodeAccess::Wrap(FNode->parent);
}

IXMLNode* TXMLNode::AddChild(const QString& tagName, int index)
{
    if (FNode->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Node \"%1\" cannot have child elements").arg(NodeName()));
    // Wrapping with this object as context applies the class registered for the new child's tag.
    return TXMLNodeAccess::Wrap(NewChildElement(FNode, tagName.toUtf8().constData(), index), this);
}

void TXMLNode::RegisterChildNode(const QString& tag, const TXMLNodeClass& nodeClass)
{
    const QByteArray utf8 = tag.toUtf8();
    // Children reached from now on get objects of the new class (objects are per class, so
    // those made before stay valid with their old class).
    Registrar()->State().Registrations.push_back({utf8, &nodeClass});
}

// Forwards to MakeCollection and returns the same object through its interface.
IXMLNodeCollection* TXMLNode::CreateCollection(const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                               const QString& itemTag)
{
    return MakeCollection(listClass, itemInterface, itemTag);
}

// Creates a second object over this same libxml2 node with `listClass`, owned by the document. If
// the class does not yield a TXMLNodeCollection, EIntfCastError is raised after the object is
// already owned. Setting the tag and interface invalidates the item cache.
TXMLNodeCollection* TXMLNode::MakeCollection(const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                             const QString& itemTag)
{
    TXMLNode* object = OwnerDocument()->Own(listClass.Create({FNode, &listClass}));
    auto* collection = dynamic_cast<TXMLNodeCollection*>(object);
    if (!collection)
        XmlThrowIntfNotSupported();
    collection->FOwner = Registrar();
    collection->SetItemTag(itemTag);
    collection->SetItemInterface(itemInterface);
    return collection;
}

// Serialises this node alone with no indentation or added line breaks.
QString TXMLNode::XML() const
{
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, FNode->doc, FNode, 0, 0);
    QString result = ToQString(xmlBufferContent(buf));
    xmlBufferFree(buf);
    return result;
}

// Missing children are created or reported as ChildOrCreate decides; the context gives the
// registered class.
IXMLNode* TXMLNode::ChildElement(const char* tag)
{
    return TXMLNodeAccess::Wrap(ChildOrCreate(FNode, tag), this);
}

QString TXMLNode::ChildText(const char* tag)
{
    return ElementText(ChildOrCreate(FNode, tag));
}

// The object-free counterpart of NodeValue: the same null-for-empty rule, read directly from the
// libxml2 element.
static TXMLValue ValueOf(xmlNode* element)
{
    const QString text = ElementText(element);
    return text.isEmpty() ? TXMLValue() : TXMLValue(text);
}

// Reading a missing child under doNodeAutoCreate creates it empty, so the conversion sees a null
// value.
std::int32_t TXMLNode::ChildInt32(const char* tag)
{
    return XmlValueToInt32(ValueOf(ChildOrCreate(FNode, tag)));
}

std::int32_t TXMLNode::ChildInt32CastError(const char* tag)
{
    return XmlValueToInt32(ValueOf(ChildOrCreate(FNode, tag)), TInt32Range::CastError);
}

std::uint32_t TXMLNode::ChildUInt32(const char* tag)
{
    return XmlValueToUInt32Kind(ValueOf(ChildOrCreate(FNode, tag)));
}

std::int16_t TXMLNode::ChildInt16(const char* tag)
{
    return XmlValueToInt16Kind(ValueOf(ChildOrCreate(FNode, tag)));
}

bool TXMLNode::ChildBool(const char* tag)
{
    return XmlValueToBool(ValueOf(ChildOrCreate(FNode, tag)));
}

void TXMLNode::SetChildText(const char* tag, const QString& value)
{
    SetElementText(ChildOrCreate(FNode, tag), value);
}

void TXMLNode::SetChildInt32(const char* tag, std::int32_t value)
{
    SetChildText(tag, QString::number(value));
}

void TXMLNode::SetChildUInt32(const char* tag, std::uint32_t value)
{
    SetChildText(tag, QString::number(value));
}

void TXMLNode::SetChildInt16(const char* tag, std::int16_t value)
{
    SetChildText(tag, QString::number(value));
}

void TXMLNode::SetChildBool(const char* tag, bool value)
{
    // Uses TXMLValue's text form of a bool, so writing matches what ChildBool reads.
    SetChildText(tag, TXMLValue(value).ToText());
}

// Unlike GetAttribute, a missing attribute is created empty under doNodeAutoCreate, or raises
// without it.
QString TXMLNode::AttrText(const char* name)
{
    return AttributeValue(AttributeOrCreate(FNode, name));
}

void TXMLNode::SetAttrText(const char* name, const QString& value)
{
    SetAttribute(QString::fromUtf8(name), TXMLValue(value));
}

// Caches one collection per slot on this object, so repeated calls return the same pointer. The
// vector grows with nulls as needed: slot 2 on an empty vector makes it three entries long.
TXMLNodeCollection* TXMLNode::ListField(int slot, const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                        const char* tag)
{
    auto& lists = State().Lists;
    if (int(lists.size()) <= slot)
        lists.resize(slot + 1, nullptr);
    if (!lists[slot])
        lists[slot] = MakeCollection(listClass, itemInterface, QString::fromUtf8(tag));
    return lists[slot];
}

// ---------------------------------------------------------------------------------------------
// TXMLNodeCollection

const TXMLNodeClass TXMLNodeCollection::Class = {&XmlNew<TXMLNodeCollection>};

TXMLNodeCollection::TXMLNodeCollection(const TXMLNodeInit& init) : IXMLNodeCollection(init)
{
    // A static item tag and filter from the class are taken only when the class names an item tag.
    if (init.Class && init.Class->ItemTag) {
        FItemTag = init.Class->ItemTag;
        FItemSupports = init.Class->ItemSupports;
    }
}

TXMLNodeCollection::~TXMLNodeCollection() = default;

// Without a filter every child with an item tag counts as an item.
bool TXMLNodeCollection::IsItem(TXMLNode* node) const
{
    return !FItemSupports || FItemSupports(node);
}

// Rebuilt only when the host's stamp changes or the tag or filter was reset. FItemTag may list
// alternatives separated by ';': "Row;Line" collects both kinds in document order. Only the local
// name is compared, so prefixes and namespaces are ignored here.
const std::vector<TXMLNode*>& TXMLNodeCollection::Items()
{
    const std::uint64_t stamp = TXMLNodeAccess::Stamp(DOMNode());
    if (FItemsStamp == stamp)
        return FItems;
    FItems.clear();
    if (!FItemTag.isEmpty() && DOMNode()->type == XML_ELEMENT_NODE) {
        const QList<QByteArray> tags = FItemTag.split(';');
        for (xmlNode* c = DOMNode()->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            bool named = false;
            for (const QByteArray& t : tags)
                named = named || std::strcmp(Utf8(c->name), t.constData()) == 0;
            if (!named)
                continue;
            // Each item is wrapped with this collection as context, so registered classes apply
            // before the filter sees it.
            TXMLNode* n = TXMLNodeAccess::Wrap(c, this);
            if (IsItem(n))
                FItems.push_back(n);
        }
    }
    // Wrapping never changes the child list, so the stamp read above is still current.
    FItemsStamp = stamp;
    return FItems;
}

int TXMLNodeCollection::Count()
{
    return int(Items().size());
}

IXMLNode* TXMLNodeCollection::Nodes(int index)
{
    const auto& items = Items();
    if (index < 0 || index >= int(items.size()))
        ThrowIndex(index);
    return items[index];
}

void TXMLNodeCollection::Clear()
{
    // A copy is taken so the loop does not run over the cached vector while each item is detached.
    const std::vector<TXMLNode*> items = Items();
    for (TXMLNode* n : items)
        TXMLNodeAccess::Detach(n->DOMNode());
}

void TXMLNodeCollection::Delete(int index)
{
    const auto& items = Items();
    if (index < 0 || index >= int(items.size()))
        ThrowIndex(index);
    TXMLNodeAccess::Detach(items[index]->DOMNode());
}

// Matching is by libxml2 node, so an object of any class over the same element is found. Returns
// the item's former index, or -1 for null or a non-item.
int TXMLNodeCollection::Remove(IXMLNode* node)
{
    if (!node)
        return -1;
    const xmlNode* dom = static_cast<TXMLNode*>(node)->DOMNode();
    const auto& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->DOMNode() == dom) {
            TXMLNodeAccess::Detach(items[i]->DOMNode());
            return int(i);
        }
    }
    return -1;
}

QString TXMLNodeCollection::ItemTag() const
{
    return QString::fromUtf8(FItemTag);
}

void TXMLNodeCollection::SetItemTag(const QString& tag)
{
    FItemTag = tag.toUtf8();
    // All bits set invalidate the item cache, since no stamp read in Items is expected to equal
    // it.
    FItemsStamp = ~std::uint64_t(0);
}

TXMLSupportsFn TXMLNodeCollection::ItemInterface() const
{
    return FItemSupports;
}

void TXMLNodeCollection::SetItemInterface(TXMLSupportsFn supports)
{
    FItemSupports = supports;
    FItemsStamp = ~std::uint64_t(0);
}

// Creates an element named by the first alternative of the item tag. The index is a child position
// among all children, not an item index.
IXMLNode* TXMLNodeCollection::AddItem(int index)
{
    if (FItemTag.isEmpty())
        throw EXMLDocError(QStringLiteral("ItemTag property is not initialized"));
    const QByteArray tag = FItemTag.split(';').first();
    // The item takes the host element's namespace (and prefix), whatever the tag says.
    xmlNode* host = DOMNode();
    xmlNode* node = xmlNewDocNode(host->doc, host->ns, Xml(tag), nullptr);
    InsertAt(host, node, index);
    return TXMLNodeAccess::Wrap(node, this);
}

// Translates an item index into a child position. With items at child positions 1, 3 and 5,
// InsertItem(1) inserts before position 3. InsertItem(7) inserts at 6, just after the last item.
// An empty list or -1 appends.
IXMLNode* TXMLNodeCollection::InsertItem(int index)
{
    if (index < -1)
        ThrowIndex(index);
    const auto& items = Items();
    if (index == -1 || items.empty())
        return AddItem(-1);
    // The child position of the item to insert before, or just after the last item.
    const bool after = index >= int(items.size());
    const xmlNode* anchor = items[after ? items.size() - 1 : std::size_t(index)]->DOMNode();
    int position = 0;
    for (const xmlNode* c = DOMNode()->children; c != anchor; c = c->next)
        ++position;
    return AddItem(after ? position + 1 : position);
}

// The new element is empty, so setting the value adds its text child.
IXMLNode* TXMLNodeCollection::InsertTextItem(int index, const QString& value)
{
    IXMLNode* node = InsertItem(index);
    node->SetNodeValue(TXMLValue(value));
    return node;
}

// Raises for an item that does not hold a single text node, like Text.
QString TXMLNodeCollection::ItemText(int index)
{
    return Nodes(index)->Text();
}

// Goes through NodeValue, so an empty item text becomes a null value before the string conversion.
QString TXMLNodeCollection::ItemValueText(int index)
{
    return XmlValueToString(Nodes(index)->NodeValue());
}

// The index is a child position passed to AddItem, unlike InsertTextItem, where it is an item
// index.
IXMLNode* TXMLNodeCollection::AddTextItem(int index, const QString& value)
{
    IXMLNode* node = AddItem(index);
    node->SetNodeValue(TXMLValue(value));
    return node;
}
