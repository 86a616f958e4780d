// Report files come from outside: a file must not make the program read local files, reach
// the network, expand entities without bound or recurse without limit.
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

namespace {

// ParseFailure returns the message of an EDOMParseError, or an empty string when the document
// loads; other exception types propagate and fail the test.
QString ParseFailure(const QByteArray& xml)
{
    TXMLDocument doc;
    try {
        doc.LoadFromXML(xml);
    } catch (const EDOMParseError& e) {
        return e.Message();
    }
    return QString();
}

// Refusal builds the refusal message for one entity name; the lolz case shows it names the first
// declared entity, "lol", and not the referenced lol9.
QString Refusal(const char* entity)
{
    return QStringLiteral("Dokument deklaruje entitu \"%1\"; dokument s deklarací entit program z bezpečnostních "
                          "důvodů nečte.")
        .arg(QLatin1String(entity));
}

class XmlHostileInput : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary directory holding a file with a marker text and an external
    // DTD that would both add an attribute default and declare an entity carrying the marker, so a
    // leak shows as "TOPSECRET" or as the attribute "injected".
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Write("secret.txt", "TOPSECRET");
        Write("external.dtd", "<!ATTLIST r injected CDATA \"from-dtd\">\n<!ENTITY e \"TOPSECRET\">\n");
    }

    void Write(const QString& name, const QByteArray& content)
    {
        QFile f(FDir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Url gives the file: URL of a file in the directory, the form a SYSTEM identifier uses to
    // point at a local file.
    QByteArray Url(const QString& name) const { return QUrl::fromLocalFile(FDir.filePath(name)).toEncoded(); }

    QTemporaryDir FDir;
};

TEST_F(XmlHostileInput, EntityDeclarationsAreRefused)
{
    // An external entity that points at the local file is refused at its declaration, before any
    // reference to it is resolved.
    const QByteArray xxe = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"" + Url("secret.txt") +
                           "\">]><r>&x;</r>";
    EXPECT_EQ(ParseFailure(xxe), Refusal("x"));

    // A parameter entity, which is used inside the DTD itself, is refused the same way.
    const QByteArray parameter = "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + Url("secret.txt") + "\"> %p;]><r/>";
    EXPECT_EQ(ParseFailure(parameter), Refusal("p"));

    // Nine levels each reference the level below ten times, so lol9 would expand to 10^9 copies of
    // "lol"; the declaration is refused before any expansion.
    QByteArray laughs = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&lol" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";";
        laughs += "\">";
    }
    laughs += "]><lolz>&lol9;</lolz>";
    EXPECT_EQ(ParseFailure(laughs), Refusal("lol"));
}

TEST_F(XmlHostileInput, ExternalSubsetIsNeverRead)
{
    TXMLDocument doc;
    // A DOCTYPE with only an external subset loads, and the attribute default declared in that
    // subset is not applied.
    doc.LoadFromXML("<!DOCTYPE r SYSTEM \"" + Url("external.dtd") + "\"><r>text</r>");
    IXMLNode* root = doc.DocumentElement();
    EXPECT_FALSE(root->HasAttribute("injected"));
    EXPECT_EQ(root->Text(), "text");

    // An entity only the external subset declares is never expanded from it.
    TXMLDocument withReference;
    QString text;
    // Either outcome passes, as long as the marker text from the subset appears in neither the
    // serialized root nor the error message.
    try {
        withReference.LoadFromXML("<!DOCTYPE r SYSTEM \"" + Url("external.dtd") + "\"><r>&e;</r>");
        text = withReference.DocumentElement()->XML();
    } catch (const EXMLDocError& e) {
        text = e.Message();
    }
    EXPECT_FALSE(text.contains("TOPSECRET")) << text.toStdString();

    // A subset on the network is not fetched either (and the parse does not wait for it).
    TXMLDocument remote;
    remote.LoadFromXML(QByteArray("<!DOCTYPE r SYSTEM \"http://192.0.2.1/report.dtd\"><r/>"));
    EXPECT_EQ(remote.DocumentElement()->LocalName(), "r");
}

TEST_F(XmlHostileInput, DeepNestingStopsAtTheParsersLimit)
{
    // The 100,000 levels only have to produce some parse failure; its wording is left to the
    // parser.
    const QByteArray deep = QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000);
    EXPECT_FALSE(ParseFailure(deep).isEmpty());
}

TEST_F(XmlHostileInput, HugeFilesAreRefusedBeforeReading)
{
    QFile sparse(FDir.filePath("huge.xml"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // resize extends the file without writing data, so the 3 GiB size costs no disk space, and the
    // load has to check the size before reading.
    ASSERT_TRUE(sparse.resize(qint64(3) << 30)); // sparse: nothing is written
    sparse.close();
    TXMLDocument doc;
    try {
        doc.LoadFromFile(sparse.fileName());
        ADD_FAILURE() << "a 3 GiB file was accepted";
    } catch (const EDOMParseError& e) {
        // The message names the file's size in bytes, 3 << 30 = 3221225472, and the upper limit
        // the reader enforces.
        EXPECT_EQ(e.Message(), QStringLiteral("Soubor \"%1\" je příliš velký: má 3221225472 bajtů, program čte nejvýše "
                                              "67108864.").arg(sparse.fileName()))
            << e.Message().toStdString();
    }
}

// Each Latin-1 character becomes one two-byte code unit, copied as the string holds it in memory.
QByteArray Utf16(const char* text)
{
    const QString s = QString::fromLatin1(text);
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); // little-endian, no BOM
}

// Reading only the root's start tag keeps every rule of a full load, and knows a start tag
// that is complete from one the file cuts short.
TEST_F(XmlHostileInput, RootReadStopsAfterTheStartTagUnderTheSameRules)
{
    // When error is null, root and version hold the expected local name and version attribute;
    // otherwise error is a fragment the message must contain.
    struct Case { const char* name; QByteArray content; const char* root; const char* version; const char* error; };
    // Garbage after the first child element goes unseen, while garbage right after the start tag
    // is reported, and a start tag with nothing after it counts as cut short; the prefixed root
    // x:r is matched by its local name.
    const Case cases[] = {
        {"empty root", "<r version='2021'/>", "r", "2021", nullptr},
        {"garbage after the first child", "<?xml version='1.0'?>\n<!-- c --><x:r xmlns:x='urn:x' x:version='7'>"
                                           "<a>1</a><<<&&", "r", "7", nullptr},
        {"garbage right after the start tag", "<r version='2021'><<<", nullptr, nullptr,
         "za znakem < nestojí název prvku"},
        {"cut inside the start tag", "<r version='2021'", nullptr, nullptr,
         "je neúplný: XML v něm končí předčasně (řádek 1, sloupec 18)."},
        {"nothing after the start tag", "<r version='2021'>", nullptr, nullptr,
         "je neúplný: XML v něm končí předčasně (řádek 1, sloupec 19)."},
        {"empty file", "", nullptr, nullptr, "root.xml\" je prázdný."},
        {"text", "Hlášení za rok 2021\n", nullptr, nullptr, "root.xml\" neobsahuje XML."},
        {"entity declaration", "<!DOCTYPE r [<!ENTITY x SYSTEM '" + Url("secret.txt") + "'>]><r>&x;</r>", nullptr,
         nullptr, "root.xml\" deklaruje entitu \"x\"; dokument s deklarací entit program z bezpečnostních důvodů nečte."},
        {"undecodable byte", "<?xml version='1.0' encoding='windows-1250'?>\n<r a='\x98'/>", nullptr, nullptr,
         "Soubor obsahuje na řádku 2 bajty, které nelze převést z kódování windows-1250 (0x98"},
        {"UTF-16 without BOM", Utf16("<?xml version='1.0' encoding='UTF-16'?><r version='1'/>"), "r", "1", nullptr},
        {"root behind 10,000 blanks", QByteArray(10000, ' ') + "<r version='1'/>", "r", "1", nullptr},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same file, which is why the expected messages contain
        // "root.xml".
        Write("root.xml", c.content);
        try {
            // ReadRootElement reads from the path and returns the root's local name together with
            // its attributes.
            const TXMLRootElement root = ReadRootElement(FDir.filePath("root.xml"));
            EXPECT_FALSE(c.error) << c.name;
            EXPECT_EQ(root.LocalName, QString::fromUtf8(c.root)) << c.name;
            EXPECT_EQ(root.Attribute("version"), QString::fromUtf8(c.version)) << c.name;
        } catch (const EXMLDocError& e) {
            // ASSERT ends the loop at the first unexpected failure; an expected message is matched
            // by substring.
            ASSERT_TRUE(c.error) << c.name << ": " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.error))) << c.name << ": " << e.Message().toStdString();
        }
    }
}

// Only regular files are read: a FIFO without a writer or an endless device would block or
// fill the memory.
TEST_F(XmlHostileInput, SpecialFilesAreRefusedAtOnce)
{
    // Opening a FIFO that has no writer blocks and /dev/zero never ends, so each load has to be
    // refused before reading; the temporary directory itself is not a regular file either.
    ASSERT_EQ(::mkfifo(QFile::encodeName(FDir.filePath("fifo.xml")).constData(), 0600), 0);
    for (const QString& path : {FDir.filePath("fifo.xml"), QStringLiteral("/dev/zero"), FDir.path()}) {
        TXMLDocument doc;
        // The full load and the root-only read must both refuse all three paths with EInOutError.
        EXPECT_THROW(doc.LoadFromFile(path), EInOutError) << path.toStdString();
        try {
            ReadRootElement(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message().contains("není to obyčejný soubor")) << e.Message().toStdString();
        }
    }
}

} // namespace
