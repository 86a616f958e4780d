// Shared internals of the node layer (not part of the public interface): libxml2 helpers for
// name matching, child look-up and creation, and the per-object state.
#pragma once

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

#include <libxml/tree.h>

#include <QByteArray>
#include <vector>

struct TXMLNodeState
{
    struct TRegistration
    {
        QByteArray Tag;
        const TXMLNodeClass* Class;
    };
    std::vector<TRegistration> Registrations; // made at run time, newest last
    std::vector<TXMLNodeCollection*> Lists;   // list fields by slot
    std::vector<xmlNode*> Children;           // positional index of the child list
    std::uint64_t ChildrenStamp = ~std::uint64_t(0);
};

// Access to the private parts of nodes and documents for the layer's own code.
struct TXMLNodeAccess
{
    static TXMLDocument* Document(const xmlNode* node) { return static_cast<TXMLDocument*>(node->doc->_private); }
    static TXMLNode* Wrap(xmlNode* node, TXMLNode* context = nullptr)
    {
        return node ? Document(node)->Wrap(node, context) : nullptr;
    }
    static TXMLNode* WrapAs(xmlNode* node, const TXMLNodeClass* nodeClass)
    {
        return Document(node)->WrapAs(node, nodeClass);
    }
    static void Touch(xmlNode* parent) { Document(parent)->Touch(parent); }
    static void Detach(xmlNode* node) { Document(node)->Detach(node); }
    static std::uint64_t Stamp(const xmlNode* node)
    {
        return node->_private ? static_cast<TXMLNode*>(node->_private)->FChildStamp : 0;
    }
    static const TXMLNodeClass* RegisteredClass(TXMLNode* parent, const xmlNode* child);
    static std::vector<xmlNode*>& Children(TXMLNode* owner);
};

namespace xmlnode {

inline const char* Utf8(const xmlChar* s) { return reinterpret_cast<const char*>(s); }
inline QString ToQString(const xmlChar* s) { return s ? QString::fromUtf8(Utf8(s)) : QString(); }
inline const xmlChar* Xml(const QByteArray& s) { return reinterpret_cast<const xmlChar*>(s.constData()); }
inline const xmlChar* Xml(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// Node name ("prefix:local") or local name equals tag.
bool NameMatches(const xmlNode* node, const char* tag);
// The child may be matched under parent: in the parent's namespace when it has one.
bool InNamespaceOf(const xmlNode* child, const xmlNode* parent);
xmlNode* FindChildElement(xmlNode* parent, const char* tag);
xmlAttr* FindAttribute(xmlNode* element, const char* name);
// Inserts node at child position index of parent (-1 or past the end: last); an index below
// -1 fails with the list-index error.
void InsertAt(xmlNode* parent, xmlNode* node, int index);
// A new element named tag (with the parent's namespace, or the prefix in tag) at child
// position index of parent (-1 or past the end: last).
xmlNode* NewChildElement(xmlNode* parent, const char* tag, int index);
// The child element by name, created when missing and the document allows it.
xmlNode* ChildOrCreate(xmlNode* parent, const char* tag);
xmlAttr* AttributeOrCreate(xmlNode* element, const char* name);

QString ElementText(xmlNode* element);
void SetElementText(xmlNode* element, const QString& text);
QString AttributeValue(const xmlAttr* attr);
void SetAttributeValue(xmlAttr* attr, const QString& value);

[[noreturn]] void ThrowIndex(int index);
[[noreturn]] void ThrowNotFound(const QString& name);

} // namespace xmlnode
