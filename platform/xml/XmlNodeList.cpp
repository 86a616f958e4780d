// Child, attribute and top-level lists of the node layer. A list is a view computed from the
// libxml2 tree on each call; positional access goes through a cached index of the children
// that is rebuilt only after the child list changed.
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlNodePrivate.h"

using namespace xmlnode;

namespace {

// Gathers an element's attributes in order; any other node type gives an empty list. libxml2 gives
// xmlAttr the same leading fields as xmlNode, so each attribute is handed on through the node
// type.
std::vector<xmlNode*> AttributesOf(xmlNode* element)
{
    std::vector<xmlNode*> result;
    if (element->type == XML_ELEMENT_NODE) {
        for (xmlAttr* a = element->properties; a; a = a->next)
            result.push_back(reinterpret_cast<xmlNode*>(a));
    }
    return result;
}

} // namespace

int TXMLNodeList::Count() const
{
    // Child counts come from the owner's cached positional index. Attribute and top-level counts
    // walk the libxml2 lists on every call.
    switch (FKind) {
    case TKind::Children:
        return int(TXMLNodeAccess::Children(FOwner).size());
    case TKind::Attributes:
        return int(AttributesOf(FOwner->DOMNode()).size());
    case TKind::Document: {
        FDocument->RequireActive();
        // libxml2 keeps no node for the XML declaration, so it is counted separately as an extra
        // first entry. For example, a declaration, a comment and the root element give 3.
        int n = FDocument->FHasDeclaration ? 1 : 0;
        for (xmlNode* c = FDocument->FDoc->children; c; c = c->next)
            ++n;
        return n;
    }
    }
    // Reached only if FKind holds a value outside the enum.
    return 0;
}

IXMLNode* TXMLNodeList::Nodes(int index) const
{
    // A negative index is rejected before any list is built, so the later checks only test the
    // upper bound.
    if (index < 0)
        ThrowIndex(index);
    switch (FKind) {
    case TKind::Children: {
        const auto& children = TXMLNodeAccess::Children(FOwner);
        if (index >= int(children.size()))
            ThrowIndex(index);
        // Passing FOwner as context lets the owner's child registrations choose the class of the
        // returned node object. Attributes are wrapped without a context.
        return TXMLNodeAccess::Wrap(children[index], FOwner);
    }
    case TKind::Attributes: {
        const auto attrs = AttributesOf(FOwner->DOMNode());
        if (index >= int(attrs.size()))
            ThrowIndex(index);
        return TXMLNodeAccess::Wrap(attrs[index]);
    }
    case TKind::Document: {
        FDocument->RequireActive();
        int i = index;
        // With a declaration, position 0 is the declaration and the libxml2 children shift up by
        // one. For example, index 2 becomes i = 1, which is the second top-level child.
        if (FDocument->FHasDeclaration) {
            if (i == 0)
                return FDocument->Wrap(FDocument->Declaration());
            --i;
        }
        for (xmlNode* c = FDocument->FDoc->children; c; c = c->next) {
            if (i-- == 0)
                return FDocument->Wrap(c);
        }
        ThrowIndex(index);
    }
    }
    ThrowIndex(index);
}

IXMLNode* TXMLNodeList::Nodes(const QString& name) const
{
    const QByteArray utf8 = name.toUtf8();
    switch (FKind) {
    case TKind::Children:
        // ChildOrCreate and AttributeOrCreate apply the auto-creation option themselves; a missing
        // node under the option off fails inside them.
        return TXMLNodeAccess::Wrap(ChildOrCreate(FOwner->DOMNode(), utf8.constData()), FOwner);
    case TKind::Attributes:
        return TXMLNodeAccess::Wrap(reinterpret_cast<xmlNode*>(AttributeOrCreate(FOwner->DOMNode(), utf8.constData())));
    case TKind::Document:
        if (IXMLNode* found = FindNode(name))
            return found;
        // A document has one element: a missing one is created only when there is none yet.
        if ((FDocument->Options() & doNodeAutoCreate) && !FDocument->DocumentElement()) {
            // The new root has no namespace; its name is the given name as written.
            xmlNode* root = xmlNewDocNode(FDocument->FDoc, nullptr, Xml(utf8), nullptr);
            xmlDocSetRootElement(FDocument->FDoc, root);
            return FDocument->Wrap(root);
        }
        ThrowNotFound(name);
    }
    ThrowNotFound(name);
}

IXMLNode* TXMLNodeList::FindNode(const QString& name) const
{
    const QByteArray utf8 = name.toUtf8();
    switch (FKind) {
    case TKind::Children:
        return TXMLNodeAccess::Wrap(FindChildElement(FOwner->DOMNode(), utf8.constData()), FOwner);
    case TKind::Attributes:
        return TXMLNodeAccess::Wrap(reinterpret_cast<xmlNode*>(FindAttribute(FOwner->DOMNode(), utf8.constData())));
    case TKind::Document:
        FDocument->RequireActive();
        // Only elements match, so the declaration, comments and processing instructions are never
        // found by name.
        for (xmlNode* c = FDocument->FDoc->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE && NameMatches(c, utf8.constData()))
                return FDocument->Wrap(c);
        }
        return nullptr;
    }
    return nullptr;
}

IXMLNode* TXMLNodeList::FindNode(const QString& localName, const QString& namespaceURI) const
{
    const QByteArray local = localName.toUtf8();
    const QByteArray ns = namespaceURI.toUtf8();
    auto matches = [&](const xmlNode* n) {
        // An empty namespace URI matches nodes with no namespace or an empty href. Otherwise the
        // href must be equal.
        const bool inNs = ns.isEmpty() ? (!n->ns || !n->ns->href || !*n->ns->href)
                                       : (n->ns && n->ns->href && xmlStrEqual(n->ns->href, Xml(ns)));
        return n->name && xmlStrEqual(n->name, Xml(local)) && inNs;
    };
    switch (FKind) {
    case TKind::Children:
        for (xmlNode* c = FOwner->DOMNode()->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE && matches(c))
                return TXMLNodeAccess::Wrap(c, FOwner);
        }
        return nullptr;
    case TKind::Attributes:
        for (xmlNode* a : AttributesOf(FOwner->DOMNode())) {
            if (matches(a))
                return TXMLNodeAccess::Wrap(a);
        }
        return nullptr;
    case TKind::Document:
        FDocument->RequireActive();
        for (xmlNode* c = FDocument->FDoc->children; c; c = c->next) {
            if (c->type == XML_ELEMENT_NODE && matches(c))
                return FDocument->Wrap(c);
        }
        return nullptr;
    }
    return nullptr;
}

int TXMLNodeList::IndexOf(const IXMLNode* node) const
{
    // By the underlying node: any object of it (of whatever class) is found.
    if (!node)
        return -1;
    // Comparison is by the underlying libxml2 node, so a view of another class over the same node
    // yields the same index.
    const xmlNode* dom = static_cast<const TXMLNode*>(node)->DOMNode();
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (static_cast<TXMLNode*>(Nodes(i))->DOMNode() == dom)
            return i;
    }
    return -1;
}

int TXMLNodeList::IndexOf(const QString& name) const
{
    IXMLNode* found = FindNode(name);
    // The index is a position in this list, so on a document that has a declaration it is one
    // higher than the element's place among the libxml2 children.
    return found ? IndexOf(found) : -1;
}

IXMLNode* TXMLNodeList::First() const
{
    return Count() > 0 ? Nodes(0) : nullptr;
}

IXMLNode* TXMLNodeList::Last() const
{
    const int n = Count();
    return n > 0 ? Nodes(n - 1) : nullptr;
}

void TXMLNodeList::Delete(int index) const
{
    Remove(Nodes(index));
}

// An absent name removes nothing and creates nothing, because FindNode is used instead of Nodes.
void TXMLNodeList::Delete(const QString& name) const
{
    if (IXMLNode* found = FindNode(name))
        Remove(found);
}

int TXMLNodeList::Remove(IXMLNode* node) const
{
    const int index = IndexOf(node);
    if (index < 0)
        return -1;
    xmlNode* dom = static_cast<TXMLNode*>(node)->DOMNode();
    // The declaration has no node in the tree to detach. Clearing FHasDeclaration hides it from
    // Count and Nodes instead.
    if (FKind == TKind::Document && dom == FDocument->FDeclaration) {
        FDocument->FHasDeclaration = false;
        return index;
    }
    TXMLNodeAccess::Detach(dom);
    return index;
}

void TXMLNodeList::Clear() const
{
    // The count is taken once and the last entry is deleted each time, so every index passed to
    // Delete is still in range.
    for (int n = Count(); n > 0; --n)
        Delete(n - 1);
}
