// An XML document held in memory: loaded from a file or text, walked and changed through its
// node objects, optionally saved. Whoever loads a document owns it; every node object and
// binding of its tree lives exactly as long as the document.
//
// Parsing is hardened for files from outside: no DTD is loaded, no entity is expanded or
// declared, nothing is fetched from the network, and libxml2's size limits stay on. Text
// nodes that hold only white space are dropped while parsing (explicitly, independent of the
// parser's own heuristics), so element children are exactly the file's elements and texts.
#pragma once

#include "platform/xml/XmlNode.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

struct _xmlDoc;

enum TXMLDocOption : unsigned {
    doNodeAutoCreate = 1u << 0, // look-ups by name create missing elements and attributes
    doNodeAutoIndent = 1u << 1, // saving indents the elements
    doAttrNull = 1u << 2,       // GetAttribute of a missing attribute gives null
    // The two below name what the layer always does: new elements take the parent's
    // namespace and prefix, and saving writes the namespace declarations they need.
    doAutoPrefix = 1u << 3,
    doNamespaceDecl = 1u << 4,
};
using TXMLDocOptions = unsigned;

class TXMLDocument
{
public:
    static constexpr TXMLDocOptions DefaultOptions = doNodeAutoCreate | doAttrNull | doAutoPrefix | doNamespaceDecl;

    TXMLDocument();
    // Sets the file name; the file is parsed when the document is activated (SetActive,
    // GetDocBinding) as with SetFileName.
    explicit TXMLDocument(const QString& fileName);
    ~TXMLDocument();
    TXMLDocument(const TXMLDocument&) = delete;
    TXMLDocument& operator=(const TXMLDocument&) = delete;

    TXMLDocOptions Options() const { return FOptions; }
    void SetOptions(TXMLDocOptions options) { FOptions = options; }
    // The indentation of one level when saving with doNodeAutoIndent (default two blanks).
    QString NodeIndentStr() const { return FIndent; }
    void SetNodeIndentStr(const QString& indent) { FIndent = indent; }

    QString FileName() const { return FFileName; }
    // Deactivates the document; the next activation parses the new file.
    void SetFileName(const QString& fileName);
    bool Active() const;
    // Activating parses FileName, or starts an empty document when there is none;
    // deactivating drops the tree and every node object.
    void SetActive(bool active);

    // Parse errors raise EDOMParseError with a Czech text: an empty (or blank) document, one
    // that holds no XML, one cut short (with the parser's line and column), any other fault
    // with its position and the parser's words; a byte the declared encoding cannot decode
    // is named as such, with its line; a document over 64 MiB is refused before it is read.
    // A missing file raises EFileNotFoundError; a file that cannot be read, or is no regular
    // file (a folder, a FIFO, a device), EInOutError.
    void LoadFromFile(const QString& fileName);
    // Bytes in any encoding the file declares (UTF-8 with or without BOM, UTF-16, windows-1250).
    void LoadFromXML(const QByteArray& xml);
    // Text already decoded: an encoding declared inside is ignored.
    void LoadFromXML(const QString& xml);

    // The top-level nodes; the XML declaration, when the file has one, is the first.
    TXMLNodeList ChildNodes();
    // The root element, nullptr when there is none.
    IXMLNode* DocumentElement();
    // Binds `rootClass` to a root element named `tagName` (in namespace `namespaceURI` when
    // given): activates the document if needed, makes the root's node object again with the
    // class, adds a root element when the document has none, and returns the root. A root of
    // another name stays a plain node.
    IXMLNode* GetDocBinding(const QString& tagName, const TXMLNodeClass& rootClass,
                            const QString& namespaceURI = QString());
    template <class I> I* GetDocBindingAs(const QString& tagName, const TXMLNodeClass& rootClass)
    {
        return XmlCast<I>(GetDocBinding(tagName, rootClass));
    }

    // Values of the XML declaration. Setting the version on a new document gives it one.
    QString Version() const;
    void SetVersion(const QString& version);
    QString Encoding() const;
    void SetEncoding(const QString& encoding);
    bool HasDeclaration() const { return FHasDeclaration; }

    // Serialisation in Encoding (UTF-8 when none), indented with doNodeAutoIndent.
    QByteArray SaveToXML() const;
    void SaveToFile(const QString& fileName = QString()) const;

    // Internal: the libxml2 document.
    _xmlDoc* DOMDocument() const { return FDoc; }

private:
    friend class TXMLNode;
    friend class TXMLNodeList;
    friend class TXMLNodeCollection;
    friend struct TXMLNodeAccess;

    void RequireActive();
    void Reset();
    void Parse(const QByteArray& bytes, const char* forcedEncoding, const QString& url);
    void AdoptDocument(_xmlDoc* doc, bool hasDeclaration);
    // The node object of a libxml2 node with the class that `context` (an object of the
    // node's parent) registers for it; without a context, the node's first object (made with
    // its parent's first object's registrations). One object per node and class, made on
    // first request.
    TXMLNode* Wrap(_xmlNode* node, TXMLNode* context = nullptr);
    TXMLNode* WrapAs(_xmlNode* node, const TXMLNodeClass* nodeClass);
    const TXMLNodeClass* ClassFor(_xmlNode* node, TXMLNode* context);
    TXMLNode* Own(TXMLNode* object);
    void Detach(_xmlNode* node);
    void Touch(_xmlNode* parent);
    _xmlNode* Declaration();

    _xmlDoc* FDoc = nullptr;
    QString FFileName;
    QString FIndent = QStringLiteral("  ");
    TXMLDocOptions FOptions = DefaultOptions;
    bool FHasDeclaration = false;
    _xmlNode* FDeclaration = nullptr;
    QByteArray FRootTag;
    QByteArray FRootNamespace;
    const TXMLNodeClass* FRootClass = nullptr;
    std::vector<std::unique_ptr<TXMLNode>> FObjects;
    std::vector<_xmlNode*> FDetached;
    std::uint64_t FStamp = 0;
};

// The document element of a file as its start tag gives it.
struct TXMLRootElement
{
    QString LocalName;
    QString NamespaceURI;
    std::vector<std::pair<QString, QString>> Attributes; // local name and value, in file order
    // The first attribute of that local name (any prefix), empty when there is none.
    QString Attribute(const QString& localName) const;
};

// Reads a file only as far as its document element's start tag, under the rules of a full
// load (no DTD, no entity declarations, nothing fetched): errors before that point raise
// the same exceptions as LoadFromFile, what follows it is not looked at.
TXMLRootElement ReadRootElement(const QString& fileName);

// A document loaded for one root binding: owns the document and points to its typed root.
template <class I> struct TXMLBoundDocument
{
    std::unique_ptr<TXMLDocument> Document;
    I* Root = nullptr;
    I* operator->() const { return Root; }
};
