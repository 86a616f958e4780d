// Loading, binding and saving of documents. The parser runs with a SAX handler of our own on
// top of libxml2's tree builder: it drops whitespace-only text nodes as soon as they are
// complete (so a pretty-printed file never holds them in memory) and refuses what a report
// file never needs and a hostile file could abuse: entity declarations and any external
// resource.
#include "platform/xml/XmlDocument.h"

#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlNodePrivate.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlsave.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace xmlnode;

namespace {

// Parser state of one parse: what the guards refused (the name of a declared entity).
struct TParseGuard
{
    QString Refused;
    // Only while the document element alone is read: where it goes, whether its start tag
    // began and whether it was complete and well-formed.
    TXMLRootElement* Root = nullptr;
    bool RootFound = false;
    bool RootComplete = false;
};

bool IsBlank(const xmlChar* s)
{
    if (!s)
        return true;
    for (; *s; ++s) {
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r')
            return false;
    }
    return true;
}

// The text node before the node being started (or before the end tag) is complete now: drop
// it when it is only white space.
void DropBlankTail(void* ctx)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    xmlNode* parent = ctxt->node;
    if (!parent)
        return;
    xmlNode* last = parent->last;
    if (last && last->type == XML_TEXT_NODE && IsBlank(last->content)) {
        xmlUnlinkNode(last);
        xmlFreeNode(last);
    }
}

void OnStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* URI,
                    int nb_namespaces, const xmlChar** namespaces, int nb_attributes, int nb_defaulted,
                    const xmlChar** attributes)
{
    DropBlankTail(ctx);
    xmlSAX2StartElementNs(ctx, localname, prefix, URI, nb_namespaces, namespaces, nb_attributes, nb_defaulted,
                          attributes);
}

void OnEndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* URI)
{
    DropBlankTail(ctx);
    xmlSAX2EndElementNs(ctx, localname, prefix, URI);
}

void OnComment(void* ctx, const xmlChar* value)
{
    DropBlankTail(ctx);
    xmlSAX2Comment(ctx, value);
}

void OnProcessingInstruction(void* ctx, const xmlChar* target, const xmlChar* data)
{
    DropBlankTail(ctx);
    xmlSAX2ProcessingInstruction(ctx, target, data);
}

void OnCData(void* ctx, const xmlChar* value, int len)
{
    DropBlankTail(ctx);
    xmlSAX2CDataBlock(ctx, value, len);
}

void OnReference(void* ctx, const xmlChar* name)
{
    DropBlankTail(ctx);
    xmlSAX2Reference(ctx, name);
}

void Refuse(void* ctx, const QString& what)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto* guard = static_cast<TParseGuard*>(ctxt->_private);
    if (guard->Refused.isEmpty())
        guard->Refused = what;
    xmlStopParser(ctxt);
}

void OnEntityDecl(void* ctx, const xmlChar* name, int, const xmlChar*, const xmlChar*, xmlChar*)
{
    Refuse(ctx, ToQString(name));
}

void OnUnparsedEntityDecl(void* ctx, const xmlChar* name, const xmlChar*, const xmlChar*, const xmlChar*)
{
    Refuse(ctx, ToQString(name));
}

// The document element's start tag is all a root read wants. The parser reports a start
// tag before it has seen its closing ">", so the tag counts only once the next event
// arrives with the document still well-formed; then the read stops.
void RootEvent(void* ctx)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto* guard = static_cast<TParseGuard*>(ctxt->_private);
    if (!guard->RootFound || guard->RootComplete)
        return;
    guard->RootComplete = ctxt->wellFormed != 0;
    xmlStopParser(ctxt);
}
void OnRootEnd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) { RootEvent(ctx); }
void OnRootText(void* ctx, const xmlChar*, int) { RootEvent(ctx); }
void OnRootNamed(void* ctx, const xmlChar*) { RootEvent(ctx); }
void OnRootInstruction(void* ctx, const xmlChar*, const xmlChar*) { RootEvent(ctx); }
void OnRootDocumentEnd(void* ctx) { RootEvent(ctx); }

void OnRootStart(void* ctx, const xmlChar* localname, const xmlChar*, const xmlChar* URI, int, const xmlChar**,
                 int nb_attributes, int, const xmlChar** attributes)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto* guard = static_cast<TParseGuard*>(ctxt->_private);
    if (guard->RootFound) {
        RootEvent(ctx);
        return;
    }
    guard->Root->LocalName = ToQString(localname);
    guard->Root->NamespaceURI = ToQString(URI);
    for (int i = 0; i < nb_attributes; ++i) {
        const xmlChar** a = attributes + 5 * i; // local name, prefix, URI, value, end of value
        guard->Root->Attributes.emplace_back(
            ToQString(a[0]), QString::fromUtf8(reinterpret_cast<const char*>(a[3]), int(a[4] - a[3])));
    }
    guard->RootFound = true;
}

// Nothing outside the document is ever read: no external DTD subset, no external entity.
void OnExternalSubset(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}

xmlParserInputPtr OnResolveEntity(void*, const xmlChar*, const xmlChar*)
{
    return nullptr;
}

// Whether the bytes start with an XML declaration, in any of the encodings a report uses.
bool StartsWithDeclaration(const QByteArray& bytes)
{
    static const char decl[] = "<?xml";
    auto blank = [](char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    auto ascii = [&](qsizetype off) {
        if (n < off + 6)
            return false;
        for (int i = 0; i < 5; ++i) {
            if (p[off + i] != static_cast<unsigned char>(decl[i]))
                return false;
        }
        return blank(p[off + 5]);
    };
    auto utf16 = [&](qsizetype off, bool bigEndian) {
        if (n < off + 12)
            return false;
        for (int i = 0; i < 6; ++i) {
            const char16_t c = bigEndian ? char16_t(p[off + 2 * i] << 8 | p[off + 2 * i + 1])
                                         : char16_t(p[off + 2 * i + 1] << 8 | p[off + 2 * i]);
            if (i < 5 ? c != char16_t(decl[i]) : !blank(c))
                return false;
        }
        return true;
    };
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return ascii(3);
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        return utf16(2, false);
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        return utf16(2, true);
    if (n >= 2 && p[0] == '<' && p[1] == 0)
        return utf16(0, false);
    if (n >= 2 && p[0] == 0 && p[1] == '<')
        return utf16(0, true);
    return ascii(0);
}

// Who a message speaks of: the named file, or a document given as text.
QString Subject(const QString& fileName)
{
    return fileName.isEmpty() ? QStringLiteral("Dokument") : QStringLiteral("Soubor \"%1\"").arg(fileName);
}

// Why a document that declares an entity is not read: entities can pull in other files or
// blow a small document up in memory, and no report declares one.
QString EntityRefusal(const QString& fileName, const QString& entity)
{
    return QStringLiteral("%1 deklaruje entitu \"%2\"; dokument s deklarací entit program z bezpečnostních důvodů nečte.")
        .arg(Subject(fileName), entity);
}

// Whether the bytes hold nothing but blanks (after a UTF-8 byte order mark).
bool IsBlankDocument(const QByteArray& bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

// The first thing the parser found wrong, and whether it had read all of its input then:
// a document that ends in the middle of a construct is cut short, whatever the parser
// calls the construct.
struct TFirstParseError
{
    bool Set = false;
    int Code = 0;
    int Line = 0;
    int Column = 0;
    bool AtEnd = false;
    QString Text;
    // The names and the number the parser's own text was made of.
    QString Name1, Name2;
    int Number = 0;
};

// The fault in Czech, for the faults a hand-edited or badly exported report shows; an empty
// text for the rest, which keep the parser's words.
QString CzechFault(const TFirstParseError& e)
{
    switch (e.Code) {
    case XML_ERR_TAG_NAME_MISMATCH:
        return QStringLiteral("koncová značka </%1> nepatří k počáteční značce <%2> z řádku %3")
            .arg(e.Name2, e.Name1)
            .arg(e.Number);
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return QStringLiteral("atribut \"%1\" je u prvku uveden dvakrát").arg(e.Name1);
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
        return QStringLiteral("atribut \"%1\" nemá hodnotu").arg(e.Name1);
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
        return QStringLiteral("hodnota atributu není v uvozovkách");
    case XML_ERR_LT_IN_ATTRIBUTE:
        return QStringLiteral("znak < se v hodnotě atributu zapisuje jako &lt;");
    case XML_ERR_DOCUMENT_END:
        return QStringLiteral("za koncem kořenového prvku následuje další obsah");
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
        return QStringLiteral("odkaz na entitu nekončí středníkem (znak & se zapisuje jako &amp;)");
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
        return QStringLiteral("neznámá entita &%1;").arg(e.Name1);
    case XML_ERR_NAME_REQUIRED:
        // The parser names the construct it was reading first in its own text.
        if (e.Text.startsWith(QLatin1String("xmlParseEntityRef")))
            return QStringLiteral("znak & se zapisuje jako &amp;");
        if (e.Text.startsWith(QLatin1String("StartTag")))
            return QStringLiteral("za znakem < nestojí název prvku (znak < se zapisuje jako &lt;)");
        return QStringLiteral("chybí název atributu nebo prvku");
    case XML_ERR_INVALID_CHAR:
        return e.Number > 0 ? QStringLiteral("nepovolený znak s kódem %1").arg(e.Number) : QStringLiteral("nepovolený znak");
    case XML_ERR_INVALID_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_HEX_CHARREF:
        return QStringLiteral("neplatný číselný odkaz na znak");
    case XML_ERR_MISPLACED_CDATA_END:
        return QStringLiteral("posloupnost ]]> nesmí stát v textu");
    case XML_ERR_HYPHEN_IN_COMMENT:
        return QStringLiteral("dvě pomlčky uvnitř komentáře");
    case XML_ERR_SPACE_REQUIRED:
        return QStringLiteral("chybí mezera (například mezi dvěma atributy)");
    case XML_ERR_UNSUPPORTED_ENCODING:
    case XML_ERR_UNKNOWN_ENCODING:
        return e.Name1.isEmpty() ? QStringLiteral("nepodporované kódování")
                                 : QStringLiteral("nepodporované kódování \"%1\"").arg(e.Name1);
    case XML_ERR_RESERVED_XML_NAME:
        return QStringLiteral("deklarace XML smí stát jen na začátku dokumentu");
    case XML_ERR_VERSION_MISSING:
        return QStringLiteral("deklarace XML neuvádí verzi");
    case XML_ERR_GT_REQUIRED:
        return QStringLiteral("chybí znak > na konci značky");
    default:
        return QString();
    }
}

// The user's text of a failed parse, in Czech; the parser's position follows where it
// helps, and its own English words only for a fault no Czech text names.
QString ParseErrorText(const TFirstParseError& error, const QString& fileName, bool blank)
{
    const QString subject = Subject(fileName);
    if (blank)
        return QStringLiteral("%1 je prázdný.").arg(subject);
    if (!error.Set)
        return QStringLiteral("%1 není správně utvořené XML.").arg(subject);
    const QString position = QStringLiteral("řádek %1, sloupec %2").arg(error.Line).arg(error.Column);
    if (error.Code == XML_ERR_DOCUMENT_EMPTY && !error.AtEnd)
        return QStringLiteral("%1 neobsahuje XML.").arg(subject);
    if (error.AtEnd)
        return QStringLiteral("%1 je neúplný: XML v něm končí předčasně (%2).").arg(subject, position);
    const QString fault = CzechFault(error);
    return QStringLiteral("%1 není správně utvořené XML (%2: %3).").arg(subject, position, fault.isEmpty() ? error.Text : fault);
}

// A parsed document takes a dozen times its size in memory; real report files stay far below
// a megabyte (a 5,000-row production report has 3.3 MB). Anything beyond this is refused
// before it is read into memory.
constexpr qint64 kMaxDocumentBytes = qint64(64) << 20;

[[noreturn]] void ThrowTooLarge(const QString& fileName, qint64 size)
{
    throw EDOMParseError(QStringLiteral("%1 je příliš velký: má %2 bajtů, program čte nejvýše %3.")
                             .arg(Subject(fileName))
                             .arg(size)
                             .arg(kMaxDocumentBytes));
}

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A document file opened for reading: only a regular file is ever read, so a FIFO, a device
// or a folder can neither block the program nor feed it without end. The file is opened
// without waiting for a writer and checked as opened, leaving no gap between check and use.
class TDocumentFile
{
public:
    explicit TDocumentFile(const QString& fileName) : FName(fileName)
    {
        FFd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (FFd < 0)
            ThrowOpenError(errno);
        struct stat st;
        if (::fstat(FFd, &st) != 0)
            ThrowReadError(errno);
        if (!S_ISREG(st.st_mode))
            throw EInOutError(QStringLiteral("Soubor \"%1\" nelze číst: není to obyčejný soubor (je to složka, "
                                             "roura nebo zařízení).").arg(fileName));
        if (st.st_size > kMaxDocumentBytes)
            ThrowTooLarge(FName, st.st_size);
        FSize = st.st_size;
        ::fcntl(FFd, F_SETFL, ::fcntl(FFd, F_GETFL) & ~O_NONBLOCK);
    }
    ~TDocumentFile() { ::close(FFd); }
    TDocumentFile(const TDocumentFile&) = delete;
    TDocumentFile& operator=(const TDocumentFile&) = delete;

    // Up to `size` bytes; fewer only at the end of the file.
    QByteArray Read(qint64 size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::read(FFd, bytes.data() + done, size_t(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ThrowReadError(errno);
            if (n == 0)
                break;
            done += n;
        }
        bytes.truncate(done);
        return bytes;
    }
    // The whole file, never more than the limit and one byte: a file that grows while it is
    // read is refused like a file that is too large.
    // The first read asks for the size the file had when opened and one byte more, so an
    // unchanged file is read in one go into one buffer.
    QByteArray ReadAll()
    {
        QByteArray bytes;
        qint64 wanted = std::min(FSize + 1, kMaxDocumentBytes + 1);
        for (;; wanted = std::min(qint64(1) << 20, kMaxDocumentBytes + 1 - bytes.size())) {
            const QByteArray chunk = Read(wanted);
            bytes += chunk;
            if (bytes.size() > kMaxDocumentBytes)
                ThrowTooLarge(FName, bytes.size());
            if (chunk.size() < wanted)
                return bytes;
        }
    }

private:
    [[noreturn]] void ThrowOpenError(int error) const
    {
        if (error == ENOENT || error == ENOTDIR)
            throw EFileNotFoundError(QStringLiteral("Soubor \"%1\" neexistuje.").arg(FName));
        if (error == EACCES || error == EPERM)
            throw EInOutError(QStringLiteral("Soubor \"%1\" nelze číst: chybí oprávnění ke čtení.").arg(FName));
        throw EInOutError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(FName, SystemText(error)));
    }
    [[noreturn]] void ThrowReadError(int error) const
    {
        throw EInOutError(QStringLiteral("Soubor \"%1\" nelze přečíst: %2").arg(FName, SystemText(error)));
    }

    QString FName;
    int FFd = -1;
    qint64 FSize = 0;
};

// Keeps libxml2 quiet while a document is parsed: everything it reports goes to the parse's
// own record instead of standard error, and a failed conversion from the declared encoding
// is remembered, so the error names it rather than the truncated input it leaves behind.
class TParseErrors
{
public:
    TParseErrors()
        : FOldStructured(xmlStructuredError)
        , FOldStructuredContext(xmlStructuredErrorContext)
        , FOldGeneric(xmlGenericError)
        , FOldGenericContext(xmlGenericErrorContext)
    {
        xmlSetStructuredErrorFunc(this, &TParseErrors::OnError);
        xmlSetGenericErrorFunc(this, &TParseErrors::OnGeneric);
    }
    ~TParseErrors()
    {
        xmlSetStructuredErrorFunc(FOldStructuredContext, FOldStructured);
        xmlSetGenericErrorFunc(FOldGenericContext, FOldGeneric);
    }
    TParseErrors(const TParseErrors&) = delete;
    TParseErrors& operator=(const TParseErrors&) = delete;

    // The message of a failed parse: the encoding failure when there was one, else the
    // first fault the parser met (a blank document is empty, whatever the parser says).
    QString Message(xmlParserCtxtPtr ctxt, const QString& fileName, bool blank) const
    {
        if (FConversion.isNull())
            return ParseErrorText(FFirst, fileName, blank);
        const xmlError* last = xmlCtxtGetLastError(ctxt);
        QString encoding = ctxt->encoding ? ToQString(ctxt->encoding)
                                          : ctxt->input && ctxt->input->encoding ? ToQString(ctxt->input->encoding)
                                                                                 : QString();
        if (encoding.isEmpty())
            encoding = QStringLiteral("deklarovaného");
        const int line = last && last->line > 0 ? last->line : ctxt->input ? ctxt->input->line : 0;
        return QStringLiteral("Soubor obsahuje na řádku %1 bajty, které nelze převést z kódování %2 (%3).")
            .arg(line)
            .arg(encoding, FConversion);
    }

private:
    static void OnError(void* self, xmlErrorPtr error)
    {
        auto* me = static_cast<TParseErrors*>(self);
        if (!error)
            return;
        if (error->domain == XML_FROM_I18N && me->FConversion.isNull()) {
            const QString text = QString::fromUtf8(error->message ? error->message : "").trimmed();
            const qsizetype bytes = text.indexOf(QStringLiteral("bytes "));
            me->FConversion = bytes < 0 ? text : text.mid(bytes + 6);
        }
        // Faults of well-formedness are fatal; a warning or a namespace error lets the parse
        // go on and is not what ended it.
        if (me->FFirst.Set || error->level != XML_ERR_FATAL || error->domain != XML_FROM_PARSER)
            return;
        auto* ctxt = static_cast<xmlParserCtxtPtr>(error->ctxt);
        me->FFirst.Set = true;
        me->FFirst.Code = error->code;
        me->FFirst.Line = error->line;
        me->FFirst.Column = error->int2;
        // Two faults are found only once a construct is complete, so at the end of a file
        // that ends right after it they are no sign of a cut.
        const bool afterComplete = error->code == XML_ERR_TAG_NAME_MISMATCH || error->code == XML_ERR_ATTRIBUTE_REDEFINED;
        me->FFirst.AtEnd = !afterComplete && ctxt && ctxt->input && ctxt->input->cur >= ctxt->input->end;
        me->FFirst.Text = QString::fromUtf8(error->message ? error->message : "").trimmed();
        me->FFirst.Name1 = QString::fromUtf8(error->str1 ? error->str1 : "");
        me->FFirst.Name2 = QString::fromUtf8(error->str2 ? error->str2 : "");
        me->FFirst.Number = error->int1;
    }
    static void OnGeneric(void*, const char*, ...) {}

    xmlStructuredErrorFunc FOldStructured;
    void* FOldStructuredContext;
    xmlGenericErrorFunc FOldGeneric;
    void* FOldGenericContext;
    QString FConversion;
    TFirstParseError FFirst;
};

// No entity substitution, no DTD loading or validation, no network; libxml2's size limits
// stay on (no XML_PARSE_HUGE).
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

void GuardAgainstEntities(xmlSAXHandler& sax)
{
    sax.entityDecl = OnEntityDecl;
    sax.unparsedEntityDecl = OnUnparsedEntityDecl;
    sax.externalSubset = OnExternalSubset;
    sax.resolveEntity = OnResolveEntity;
}

} // namespace

QString TXMLRootElement::Attribute(const QString& localName) const
{
    for (const auto& [name, value] : Attributes)
        if (name == localName)
            return value;
    return QString();
}

TXMLRootElement ReadRootElement(const QString& fileName)
{
    TDocumentFile file(fileName);
    TParseErrors errors;
    // No tree is built: only the events that tell where the root's start tag ends.
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = OnRootStart;
    sax.endElementNs = OnRootEnd;
    sax.characters = OnRootText;
    sax.ignorableWhitespace = OnRootText;
    sax.cdataBlock = OnRootText;
    sax.comment = OnRootNamed;
    sax.reference = OnRootNamed;
    sax.processingInstruction = OnRootInstruction;
    sax.endDocument = OnRootDocumentEnd;
    GuardAgainstEntities(sax);

    TXMLRootElement root;
    TParseGuard guard;
    guard.Root = &root;
    const QByteArray url = fileName.toUtf8();
    // Small pieces: the start tag of a report's root lies within its first few hundred bytes.
    constexpr qint64 kPiece = 4096;
    QByteArray piece = file.Read(kPiece);
    bool blank = IsBlankDocument(piece); // so far
    // The parser guesses the encoding (UTF-16 without a byte order mark) from the first
    // four bytes it is created with; it parses nothing before the first chunk.
    const int head = int(std::min<qsizetype>(4, piece.size()));
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, nullptr, piece.constData(), head, url.constData());
    if (!ctxt)
        throw EDOMParseError(QStringLiteral("Nedostatek paměti pro čtení dokumentu."));
    ctxt->_private = &guard;
    xmlCtxtUseOptions(ctxt, kParseOptions);
    piece.remove(0, head);
    bool end = false;
    for (;;) {
        end = end || piece.size() < kPiece - head;
        xmlParseChunk(ctxt, piece.constData(), int(piece.size()), end ? 1 : 0);
        if (end || guard.RootComplete || !guard.Refused.isEmpty() || !ctxt->wellFormed)
            break;
        piece = file.Read(kPiece);
        blank = blank && IsBlankDocument(piece);
        end = piece.size() < kPiece;
    }
    const QString failure = !guard.Refused.isEmpty() ? EntityRefusal(fileName, guard.Refused)
                            : guard.RootComplete      ? QString()
                                                      : errors.Message(ctxt, fileName, blank && end);
    if (ctxt->myDoc)
        xmlFreeDoc(ctxt->myDoc);
    xmlFreeParserCtxt(ctxt);
    if (!failure.isEmpty())
        throw EDOMParseError(failure);
    return root;
}

TXMLDocument::TXMLDocument() = default;

TXMLDocument::TXMLDocument(const QString& fileName) : FFileName(fileName) {}

TXMLDocument::~TXMLDocument()
{
    Reset();
}

void TXMLDocument::Reset()
{
    FObjects.clear();
    for (xmlNode* n : FDetached)
        xmlFreeNode(n);
    FDetached.clear();
    if (FDeclaration) {
        xmlFreeNode(FDeclaration);
        FDeclaration = nullptr;
    }
    if (FDoc) {
        xmlFreeDoc(FDoc);
        FDoc = nullptr;
    }
    FHasDeclaration = false;
}

void TXMLDocument::SetFileName(const QString& fileName)
{
    Reset();
    FFileName = fileName;
}

bool TXMLDocument::Active() const
{
    return FDoc != nullptr;
}

void TXMLDocument::SetActive(bool active)
{
    if (active == Active())
        return;
    if (!active) {
        Reset();
        return;
    }
    if (!FFileName.isEmpty()) {
        LoadFromFile(FFileName);
        return;
    }
    AdoptDocument(xmlNewDoc(Xml("1.0")), false);
}

void TXMLDocument::RequireActive()
{
    if (!Active())
        SetActive(true);
}

void TXMLDocument::LoadFromFile(const QString& fileName)
{
    const QByteArray bytes = TDocumentFile(fileName).ReadAll();
    FFileName = fileName;
    Parse(bytes, nullptr, fileName);
}

void TXMLDocument::LoadFromXML(const QByteArray& xml)
{
    Parse(xml, nullptr, QString());
}

void TXMLDocument::LoadFromXML(const QString& xml)
{
    Parse(xml.toUtf8(), "UTF-8", QString());
}

void TXMLDocument::Parse(const QByteArray& bytes, const char* forcedEncoding, const QString& url)
{
    if (bytes.size() > kMaxDocumentBytes)
        ThrowTooLarge(url, bytes.size());
    Reset();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw EDOMParseError(QStringLiteral("Nedostatek paměti pro čtení dokumentu."));
    TParseGuard guard;
    ctxt->_private = &guard;
    xmlSAXHandler* sax = ctxt->sax;
    sax->startElementNs = OnStartElement;
    sax->endElementNs = OnEndElement;
    sax->comment = OnComment;
    sax->processingInstruction = OnProcessingInstruction;
    sax->cdataBlock = OnCData;
    sax->reference = OnReference;
    GuardAgainstEntities(*sax);

    int options = kParseOptions | XML_PARSE_COMPACT;
    if (forcedEncoding)
        options |= XML_PARSE_IGNORE_ENC;
    const QByteArray urlUtf8 = url.toUtf8();
    TParseErrors errors;
    xmlDoc* doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()),
                                    url.isEmpty() ? nullptr : urlUtf8.constData(), forcedEncoding, options);
    if (!guard.Refused.isEmpty()) {
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw EDOMParseError(EntityRefusal(url, guard.Refused));
    }
    if (!doc || !ctxt->wellFormed) {
        const QString message = errors.Message(ctxt, url, IsBlankDocument(bytes));
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw EDOMParseError(message);
    }
    xmlFreeParserCtxt(ctxt);
    AdoptDocument(doc, StartsWithDeclaration(bytes));
}

void TXMLDocument::AdoptDocument(xmlDoc* doc, bool hasDeclaration)
{
    FDoc = doc;
    FDoc->_private = this;
    FHasDeclaration = hasDeclaration;
}

xmlNode* TXMLDocument::Declaration()
{
    if (!FDeclaration) {
        QString content = QStringLiteral("version=\"%1\"").arg(Version());
        if (FDoc->encoding)
            content += QStringLiteral(" encoding=\"%1\"").arg(ToQString(FDoc->encoding));
        if (FDoc->standalone == 1)
            content += QStringLiteral(" standalone=\"yes\"");
        else if (FDoc->standalone == 0)
            content += QStringLiteral(" standalone=\"no\"");
        FDeclaration = xmlNewDocPI(FDoc, Xml("xml"), Xml(content.toUtf8()));
    }
    return FDeclaration;
}

TXMLNodeList TXMLDocument::ChildNodes()
{
    RequireActive();
    return TXMLNodeList(this);
}

IXMLNode* TXMLDocument::DocumentElement()
{
    RequireActive();
    xmlNode* root = xmlDocGetRootElement(FDoc);
    return root ? Wrap(root) : nullptr;
}

IXMLNode* TXMLDocument::GetDocBinding(const QString& tagName, const TXMLNodeClass& rootClass,
                                      const QString& namespaceURI)
{
    FRootTag = tagName.toUtf8();
    FRootNamespace = namespaceURI.toUtf8();
    FRootClass = &rootClass;
    if (!Active()) {
        SetActive(true);
    }
    xmlNode* root = xmlDocGetRootElement(FDoc);
    if (!root) {
        root = xmlNewDocNode(FDoc, nullptr, Xml(FRootTag), nullptr);
        if (!FRootNamespace.isEmpty())
            xmlSetNs(root, xmlNewNs(root, Xml(FRootNamespace), nullptr));
        xmlDocSetRootElement(FDoc, root);
    }
    return Wrap(root, nullptr);
}

QString TXMLDocument::Version() const
{
    return FDoc && FDoc->version ? ToQString(FDoc->version) : QStringLiteral("1.0");
}

void TXMLDocument::SetVersion(const QString& version)
{
    RequireActive();
    if (FDoc->version)
        xmlFree(const_cast<xmlChar*>(FDoc->version));
    FDoc->version = xmlStrdup(Xml(version.toUtf8()));
    FHasDeclaration = true;
    if (FDeclaration) {
        xmlFreeNode(FDeclaration);
        FDeclaration = nullptr;
    }
}

QString TXMLDocument::Encoding() const
{
    return FDoc && FDoc->encoding ? ToQString(FDoc->encoding) : QString();
}

void TXMLDocument::SetEncoding(const QString& encoding)
{
    RequireActive();
    if (FDoc->encoding)
        xmlFree(const_cast<xmlChar*>(FDoc->encoding));
    FDoc->encoding = encoding.isEmpty() ? nullptr : xmlStrdup(Xml(encoding.toUtf8()));
    if (FDeclaration) {
        xmlFreeNode(FDeclaration);
        FDeclaration = nullptr;
    }
}

QByteArray TXMLDocument::SaveToXML() const
{
    if (!FDoc)
        return QByteArray();
    const QByteArray encoding = FDoc->encoding ? QByteArray(Utf8(FDoc->encoding)) : QByteArray("UTF-8");
    int options = 0;
    if (FOptions & doNodeAutoIndent)
        options |= XML_SAVE_FORMAT;
    if (!FHasDeclaration)
        options |= XML_SAVE_NO_DECL;
    // libxml2 takes the indentation from a per-thread global when the save context is made.
    const QByteArray indent = FIndent.toUtf8();
    const char* previousIndent = xmlTreeIndentString;
    xmlTreeIndentString = indent.constData();
    xmlBuffer* buffer = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, encoding.constData(), options);
    xmlTreeIndentString = previousIndent;
    if (!save) {
        xmlBufferFree(buffer);
        throw EXMLDocError(QStringLiteral("Dokument nelze uložit v kódování \"%1\".").arg(QString::fromUtf8(encoding)));
    }
    xmlSaveDoc(save, FDoc);
    xmlSaveClose(save);
    const QByteArray result(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return result;
}

void TXMLDocument::SaveToFile(const QString& fileName) const
{
    const QString target = fileName.isEmpty() ? FFileName : fileName;
    const QByteArray bytes = SaveToXML();
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Soubor \"%1\" nelze zapsat: %2").arg(target, file.errorString()));
}

const TXMLNodeClass* TXMLDocument::ClassFor(xmlNode* node, TXMLNode* context)
{
    if (node->type == XML_ELEMENT_NODE && node->parent) {
        if (node->parent->type == XML_DOCUMENT_NODE) {
            if (FRootClass && NameMatches(node, FRootTag.constData()) &&
                (FRootNamespace.isEmpty() ||
                 (node->ns && node->ns->href && xmlStrEqual(node->ns->href, Xml(FRootNamespace)))))
                return FRootClass;
        } else if (node->parent->type == XML_ELEMENT_NODE) {
            TXMLNode* registrar = context ? context->Registrar() : Wrap(node->parent);
            if (const TXMLNodeClass* c = TXMLNodeAccess::RegisteredClass(registrar, node))
                return c;
        }
    }
    return &TXMLNode::Class;
}

TXMLNode* TXMLDocument::Own(TXMLNode* object)
{
    FObjects.emplace_back(object);
    object->FChildStamp = ++FStamp;
    return object;
}

TXMLNode* TXMLDocument::Wrap(xmlNode* node, TXMLNode* context)
{
    if (!node)
        return nullptr;
    if (!context && node->_private && node->parent && node->parent->type != XML_DOCUMENT_NODE)
        return static_cast<TXMLNode*>(node->_private);
    return WrapAs(node, ClassFor(node, context));
}

TXMLNode* TXMLDocument::WrapAs(xmlNode* node, const TXMLNodeClass* nodeClass)
{
    auto* head = static_cast<TXMLNode*>(node->_private);
    TXMLNode* last = nullptr;
    for (TXMLNode* o = head; o; o = o->FNextView) {
        if (o->FClass == nodeClass)
            return o;
        last = o;
    }
    TXMLNode* object = Own(nodeClass->Create({node, nodeClass}));
    if (last)
        last->FNextView = object;
    else
        node->_private = object;
    return object;
}

void TXMLDocument::Touch(xmlNode* parent)
{
    if (parent && parent->_private)
        static_cast<TXMLNode*>(parent->_private)->FChildStamp = ++FStamp;
}

void TXMLDocument::Detach(xmlNode* node)
{
    Touch(node->parent);
    xmlUnlinkNode(node);
    FDetached.push_back(node);
}
