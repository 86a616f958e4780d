// The node model of the XML document layer: every node of a parsed document (element,
// attribute, text, comment, ...) is reached through one node object of class TXMLNode or of a
// generated binding class derived from it. The document creates that object the first time
// the node is reached and owns it until the document itself is destroyed, so a pointer handed
// out by any operation stays valid exactly as long as its document.
//
// Interfaces are abstract classes: IXMLNode is the pure node interface; IXMLNodeCollection
// and the generated IXML<T> interfaces are abstract classes over TXMLNode (single
// inheritance keeps the few hundred generated classes of a year small and quick to compile),
// and each TXML<T> class implements its interface.
//
// The behaviour follows the binding conventions of the report files: a look-up by name
// creates a missing element or attribute (unless the document's auto-creation option is off),
// the text of an element is its single text child, node values are null for empty text, and
// child classes registered by tag decide the class of each child's node object.
#pragma once

#include "platform/xml/XmlValue.h"

#include <QString>
#include <cstdint>
#include <QByteArray>
#include <memory>
#include <vector>

struct _xmlNode;
class TXMLDocument;
class IXMLNode;
class IXMLNodeCollection;
class TXMLNode;
class TXMLNodeCollection;
class TXMLNodeList;
struct TXMLNodeClass;

enum class TNodeType {
    ntReserved,
    ntElement,
    ntAttribute,
    ntText,
    ntCData,
    ntEntityRef,
    ntEntity,
    ntProcessingInstr,
    ntComment,
    ntDocument,
    ntDocType,
    ntDocFragment,
    ntNotation
};

// Tells whether a node object implements an interface: the "item interface" of a collection.
using TXMLSupportsFn = bool (*)(IXMLNode*);

// What the document hands to a node object's constructor.
struct TXMLNodeInit
{
    _xmlNode* Node;
    const TXMLNodeClass* Class;
};

// A registration of the class of child elements with a tag.
struct TXMLChildClass
{
    const char* Tag; // UTF-8
    const TXMLNodeClass* Class;
};

// What a member of a binding class reads: an attribute, a simple child element, a child of
// a binding class, the list object of a repeated child, or an item of a collection or list.
enum class TXMLMemberKind : unsigned char { Attribute, Text, Int32, UInt32, Int16, Bool, Child, List, TextItems, ClassItems };

// One row of a binding class's member table: the XML name as the description gives it
// (nullptr for the items of a list class, whose tag is the repeated member's) and its kind.
struct TXMLMember
{
    const char* XmlName;
    TXMLMemberKind Kind;
};

// What an accessor gave: the node of a Child, List or ClassItems member, the value of the
// others as text (numbers in decimal digits, Booleans "true"/"false").
struct TXMLReached
{
    IXMLNode* Node = nullptr;
    QString Text;
};

// Calls the accessor of row `member` of a binding class's table on `node` (an object of
// that class); `item` is the index for the items kinds.
using TXMLReachFn = void (*)(IXMLNode* node, int member, int item, TXMLReached& out);

// Static description of a binding class: how to make its node objects, which classes its
// child elements get, for a collection type its item element, and its members with their
// accessors (so that one generic walk can read any document through its binding). Generated
// classes define one constant of this type each, so all this costs nothing per node object.
struct TXMLNodeClass
{
    TXMLNode* (*Create)(const TXMLNodeInit&);
    const TXMLChildClass* Children = nullptr;
    int ChildCount = 0;
    const char* ItemTag = nullptr; // collection types only
    TXMLSupportsFn ItemSupports = nullptr;
    const TXMLMember* Members = nullptr;
    int MemberCount = 0;
    TXMLReachFn Reach = nullptr;
};

// The node interface every node object offers.
class IXMLNode
{
public:
    virtual ~IXMLNode() = default;

    virtual TXMLDocument* OwnerDocument() const = 0;
    virtual TNodeType NodeType() const = 0;
    // Qualified name ("ds:Signature"); "#text", "#comment", "#cdata-section" for the others.
    virtual QString NodeName() const = 0;
    virtual QString LocalName() const = 0;
    virtual QString NamespaceURI() const = 0;
    virtual QString Prefix() const = 0;

    // Element: the value of its single text or CDATA child; an element without children gets
    // an empty text child and gives ""; any other content fails with "Element "%s" does not
    // contain a single text node". Attribute, text, comment: their value.
    virtual QString Text() = 0;
    virtual void SetText(const QString& text) = 0;
    // Text() with the empty string as null.
    virtual TXMLValue NodeValue() = 0;
    // Booleans are written "true"/"false", other values as their text.
    virtual void SetNodeValue(const TXMLValue& value) = 0;
    virtual bool IsTextElement() const = 0;

    virtual TXMLNodeList ChildNodes() = 0;
    virtual TXMLNodeList AttributeNodes() = 0;
    virtual bool HasChildNodes() const = 0;
    virtual bool HasAttribute(const QString& name) const = 0;
    // The attribute's value without creating it: null when absent (with the document option
    // doAttrNull, else the empty string).
    virtual TXMLValue GetAttribute(const QString& name) const = 0;
    // A null value removes the attribute.
    virtual void SetAttribute(const QString& name, const TXMLValue& value) = 0;
    virtual IXMLNode* ParentNode() const = 0;

    // Adds a child element at child position index (-1: last) in this node's namespace.
    virtual IXMLNode* AddChild(const QString& tagName, int index = -1) = 0;
    // Child elements named tag get node objects of `nodeClass` from now on (also those
    // already made: they are made again).
    virtual void RegisterChildNode(const QString& tag, const TXMLNodeClass& nodeClass) = 0;
    // A collection object that works on this node's element and children, with the given
    // item tag and item interface; it lives as long as the document.
    virtual IXMLNodeCollection* CreateCollection(const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                                 const QString& itemTag) = 0;

    // The node serialised as XML text.
    virtual QString XML() const = 0;
};

// The child or attribute list of a node, or the top-level list of a document: a light view
// handed out by value. On a document the XML declaration, when the file has one, is the
// first node (a processing instruction named "xml").
class TXMLNodeList
{
public:
    int Count() const;
    // By position; "List index out of bounds (%d)" outside the list.
    IXMLNode* Nodes(int index) const;
    // The first element (attribute) whose node name or local name is `name`; a missing one is
    // created when the document's doNodeAutoCreate option is on, else "Node "%s" not found".
    IXMLNode* Nodes(const QString& name) const;
    IXMLNode* operator[](int index) const { return Nodes(index); }
    IXMLNode* operator[](const QString& name) const { return Nodes(name); }
    // The same look-up without creating anything: nullptr when absent.
    IXMLNode* FindNode(const QString& name) const;
    // By local name and namespace URI, creating nothing.
    IXMLNode* FindNode(const QString& localName, const QString& namespaceURI) const;
    int IndexOf(const IXMLNode* node) const;
    int IndexOf(const QString& name) const;
    IXMLNode* First() const;
    IXMLNode* Last() const;
    // Removal takes the node out of the tree; its node object stays valid (and empty of
    // meaning) until the document is destroyed.
    void Delete(int index) const;
    void Delete(const QString& name) const;
    int Remove(IXMLNode* node) const;
    void Clear() const;

private:
    friend class TXMLNode;
    friend class TXMLDocument;
    enum class TKind { Children, Attributes, Document };
    TXMLNodeList(TXMLNode* owner, TKind kind) : FOwner(owner), FDocument(nullptr), FKind(kind) {}
    explicit TXMLNodeList(TXMLDocument* document) : FOwner(nullptr), FDocument(document), FKind(TKind::Document) {}

    TXMLNode* FOwner;
    TXMLDocument* FDocument;
    TKind FKind;
};

// Internal state a node object needs only sometimes (per-object registrations, list fields,
// the positional child index); allocated on first use.
struct TXMLNodeState;

class TXMLNode : public IXMLNode
{
public:
    explicit TXMLNode(const TXMLNodeInit& init);
    ~TXMLNode() override;
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    static const TXMLNodeClass Class;

    TXMLDocument* OwnerDocument() const override;
    TNodeType NodeType() const override;
    QString NodeName() const override;
    QString LocalName() const override;
    QString NamespaceURI() const override;
    QString Prefix() const override;
    QString Text() override;
    void SetText(const QString& text) override;
    TXMLValue NodeValue() override;
    void SetNodeValue(const TXMLValue& value) override;
    bool IsTextElement() const override;
    TXMLNodeList ChildNodes() override;
    TXMLNodeList AttributeNodes() override;
    bool HasChildNodes() const override;
    bool HasAttribute(const QString& name) const override;
    TXMLValue GetAttribute(const QString& name) const override;
    void SetAttribute(const QString& name, const TXMLValue& value) override;
    IXMLNode* ParentNode() const override;
    IXMLNode* AddChild(const QString& tagName, int index = -1) override;
    void RegisterChildNode(const QString& tag, const TXMLNodeClass& nodeClass) override;
    IXMLNodeCollection* CreateCollection(const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                         const QString& itemTag) override;
    QString XML() const override;

    _xmlNode* DOMNode() const { return FNode; }
    const TXMLNodeClass* NodeClass() const { return FClass; }
    // The object whose registrations decide the classes of this object's children.
    virtual TXMLNode* Registrar() { return this; }

protected:
    // One-call steps of the generated accessors (tags are UTF-8 literals).
    IXMLNode* ChildElement(const char* tag);
    template <class I> I* ChildAs(const char* tag);
    QString ChildText(const char* tag);
    std::int32_t ChildInt32(const char* tag);
    // The same read failing with the conversion error on a number out of range (2019 bindings).
    std::int32_t ChildInt32CastError(const char* tag);
    std::uint32_t ChildUInt32(const char* tag);
    std::int16_t ChildInt16(const char* tag);
    bool ChildBool(const char* tag);
    void SetChildText(const char* tag, const QString& value);
    void SetChildInt32(const char* tag, std::int32_t value);
    void SetChildUInt32(const char* tag, std::uint32_t value);
    void SetChildInt16(const char* tag, std::int16_t value);
    void SetChildBool(const char* tag, bool value);
    QString AttrText(const char* name);
    void SetAttrText(const char* name, const QString& value);
    // The list object of a repeated child, made on first use and kept in `slot`.
    TXMLNodeCollection* ListField(int slot, const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                  const char* tag);
    template <class L> L* ListFieldAs(int slot, const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                      const char* tag)
    {
        return static_cast<L*>(ListField(slot, listClass, itemInterface, tag));
    }

private:
    friend class TXMLDocument;
    friend class TXMLNodeList;
    friend class TXMLNodeCollection;
    friend struct TXMLNodeAccess;

    TXMLNodeState& State();
    TXMLNodeCollection* MakeCollection(const TXMLNodeClass& listClass, TXMLSupportsFn itemInterface,
                                       const QString& itemTag);

    _xmlNode* FNode;
    const TXMLNodeClass* FClass;
    std::unique_ptr<TXMLNodeState> FState;
    // Changed whenever this node's child list changes (kept in the node's first object);
    // caches compare it.
    std::uint64_t FChildStamp = 0;
    // The next object of the same node with another class.
    TXMLNode* FNextView = nullptr;
};

// A collection: the items are this node's child elements whose local name is the item tag
// (one tag, or several separated by ";") and whose node object supports the item interface.
class IXMLNodeCollection : public TXMLNode
{
public:
    using TXMLNode::TXMLNode;

    virtual int Count() = 0;
    // The index-th item; "List index out of bounds (%d)" outside 0..Count()-1.
    virtual IXMLNode* Nodes(int index) = 0;
    virtual void Clear() = 0;
    virtual void Delete(int index) = 0;
    // Removes the item and gives its former index, -1 when the node is not an item.
    virtual int Remove(IXMLNode* node) = 0;
    virtual QString ItemTag() const = 0;
    virtual void SetItemTag(const QString& tag) = 0;
    virtual TXMLSupportsFn ItemInterface() const = 0;
    virtual void SetItemInterface(TXMLSupportsFn supports) = 0;
    // A new item element at child position index (-1: last); fails with "ItemTag property is
    // not initialized" when there is no item tag.
    virtual IXMLNode* AddItem(int index) = 0;
};

class TXMLNodeCollection : public IXMLNodeCollection
{
public:
    explicit TXMLNodeCollection(const TXMLNodeInit& init);
    ~TXMLNodeCollection() override;

    static const TXMLNodeClass Class;

    int Count() override;
    IXMLNode* Nodes(int index) override;
    void Clear() override;
    void Delete(int index) override;
    int Remove(IXMLNode* node) override;
    QString ItemTag() const override;
    void SetItemTag(const QString& tag) override;
    TXMLSupportsFn ItemInterface() const override;
    void SetItemInterface(TXMLSupportsFn supports) override;
    IXMLNode* AddItem(int index) override;
    TXMLNode* Registrar() override { return FOwner ? FOwner : this; }

protected:
    // The text of item index as a text-item getter of a collection type reads it (Text).
    QString ItemText(int index);
    // The item's node value as text: an empty item fails with the conversion error.
    QString ItemValueText(int index);
    // A new item at child position index (-1: last) whose node value is `value`.
    IXMLNode* AddTextItem(int index, const QString& value);
    // A new item that becomes item `index`: placed before the present item index, or after
    // the last item when index is Count() or more (-1 and an empty list: the last child).
    // Children of the host that are not items keep their places, whatever their number.
    IXMLNode* InsertItem(int index);
    IXMLNode* InsertTextItem(int index, const QString& value);

private:
    const std::vector<TXMLNode*>& Items();
    bool IsItem(TXMLNode* node) const;

    friend class TXMLNode;
    TXMLNode* FOwner = nullptr; // the object that made this list over its own element
    QByteArray FItemTag;
    TXMLSupportsFn FItemSupports = nullptr;
    std::vector<TXMLNode*> FItems;
    std::uint64_t FItemsStamp = ~std::uint64_t(0);
};

// An object of `nodeClass` for the same node: its getters and the children it reaches follow
// that class's registrations. Used to read a subtree through another unit's classes (the
// report metadata of any year through uSystemoveTypyHlaseni). One object per node and class.
IXMLNode* XmlNodeAs(IXMLNode* node, const TXMLNodeClass& nodeClass);
template <class I> I* XmlBind(IXMLNode* node, const TXMLNodeClass& nodeClass);

// Fails with "Interface not supported".
[[noreturn]] void XmlThrowIntfNotSupported();

// The node as interface I; nullptr stays nullptr; a node of another class fails with
// "Interface not supported".
template <class I> I* XmlCast(IXMLNode* node)
{
    if (!node)
        return nullptr;
    if (I* p = dynamic_cast<I*>(node))
        return p;
    XmlThrowIntfNotSupported();
}

template <class I> bool XmlSupports(IXMLNode* node)
{
    return dynamic_cast<I*>(node) != nullptr;
}

// The factory of a node class.
template <class T> TXMLNode* XmlNew(const TXMLNodeInit& init)
{
    return new T(init);
}

template <class I> I* XmlBind(IXMLNode* node, const TXMLNodeClass& nodeClass)
{
    return XmlCast<I>(XmlNodeAs(node, nodeClass));
}

template <class I> I* TXMLNode::ChildAs(const char* tag)
{
    return XmlCast<I>(ChildElement(tag));
}
