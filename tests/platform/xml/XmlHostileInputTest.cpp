// Report files come from outside: a file must not make the program read local files, reach
// the network, expand entities without bound or recurse without limit.
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace {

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

class XmlHostileInput : public ::testing::Test
{
protected:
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

    QByteArray Url(const QString& name) const { return QUrl::fromLocalFile(FDir.filePath(name)).toEncoded(); }

    QTemporaryDir FDir;
};

TEST_F(XmlHostileInput, EntityDeclarationsAreRefused)
{
    const QByteArray xxe = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"" + Url("secret.txt") +
                           "\">]><r>&x;</r>";
    EXPECT_EQ(ParseFailure(xxe), "Entity declarations are not allowed (entity \"x\")");

    const QByteArray parameter = "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + Url("secret.txt") + "\"> %p;]><r/>";
    EXPECT_EQ(ParseFailure(parameter), "Entity declarations are not allowed (entity \"p\")");

    QByteArray laughs = "<!DOCTYPE lolz [<!ENTITY lol \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            laughs += "&lol" + (i > 1 ? QByteArray::number(i - 1) : QByteArray()) + ";";
        laughs += "\">";
    }
    laughs += "]><lolz>&lol9;</lolz>";
    EXPECT_EQ(ParseFailure(laughs), "Entity declarations are not allowed (entity \"lol\")");
}

TEST_F(XmlHostileInput, ExternalSubsetIsNeverRead)
{
    TXMLDocument doc;
    doc.LoadFromXML("<!DOCTYPE r SYSTEM \"" + Url("external.dtd") + "\"><r>text</r>");
    IXMLNode* root = doc.DocumentElement();
    EXPECT_FALSE(root->HasAttribute("injected"));
    EXPECT_EQ(root->Text(), "text");

    // An entity only the external subset declares is never expanded from it.
    TXMLDocument withReference;
    QString text;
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
    const QByteArray deep = QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000);
    EXPECT_FALSE(ParseFailure(deep).isEmpty());
}

TEST_F(XmlHostileInput, HugeFilesAreRefusedBeforeReading)
{
    QFile sparse(FDir.filePath("huge.xml"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(qint64(3) << 30)); // sparse: nothing is written
    sparse.close();
    TXMLDocument doc;
    try {
        doc.LoadFromFile(sparse.fileName());
        ADD_FAILURE() << "a 3 GiB file was accepted";
    } catch (const EDOMParseError& e) {
        EXPECT_TRUE(e.Message().startsWith("The document is too large to be read (3221225472 bytes"))
            << e.Message().toStdString();
    }
}

} // namespace
