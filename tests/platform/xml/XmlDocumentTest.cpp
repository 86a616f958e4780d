// The document layer's behaviour that the bindings and the reader road rely on: top-level
// nodes, whitespace, look-ups that create, the single-text-node rule, namespaces, node
// identity, collections, document binding, saving and encodings.
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlErrors.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Parse builds a document and loads the bytes into it; a parse failure propagates as an exception,
// which FailureOf can catch.
std::unique_ptr<TXMLDocument> Parse(const QByteArray& xml)
{
    auto doc = std::make_unique<TXMLDocument>();
    doc->LoadFromXML(xml);
    return doc;
}

// FailureOf runs f and returns the message of an E it throws; another exception type passes
// through and fails the test, and "<no failure>" marks a call that returned normally, so the
// comparison with an expected message fails visibly.
template <class E, class F> QString FailureOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<no failure>");
}

TEST(XmlDocument, DeclarationIsTheFirstTopLevelNode)
{
    // The declaration, the comment and the root are all kept as top-level nodes in document order,
    // so the root is the third child.
    auto doc = Parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- made by hand -->\n"
                     "<F_ODP_PROD version=\"2021\" revision=\"1\"/>");
    TXMLNodeList top = doc->ChildNodes();
    ASSERT_EQ(top.Count(), 3);
    EXPECT_EQ(top[0]->NodeType(), TNodeType::ntProcessingInstr);
    EXPECT_EQ(top[0]->NodeName(), "xml");
    // The declaration's Text carries its pseudo-attributes as they were written.
    EXPECT_TRUE(top[0]->Text().contains("version=\"1.0\""));
    EXPECT_EQ(top[1]->NodeType(), TNodeType::ntComment);
    IXMLNode* root = top[2];
    EXPECT_EQ(root, doc->DocumentElement());
    EXPECT_EQ(root->LocalName(), "F_ODP_PROD");
    EXPECT_EQ(root->GetAttribute("version"), TXMLValue(QStringLiteral("2021")));
    // A missing attribute reads as the null value, not as an empty string.
    EXPECT_TRUE(root->GetAttribute("missing").IsNull());
    EXPECT_FALSE(root->HasAttribute("missing")); // GetAttribute creates nothing

    // Without a declaration the root is the only top-level node, so index 1 is past the end and
    // raises EListError with the index in its message.
    auto bare = Parse("<F_ODP_PROD version=\"2021\"/>");
    EXPECT_EQ(bare->ChildNodes().Count(), 1);
    EXPECT_EQ(bare->ChildNodes()[0]->LocalName(), "F_ODP_PROD");
    EXPECT_EQ(FailureOf<EListError>([&] { bare->ChildNodes()[1]; }), "List index out of bounds (1)");
}

TEST(XmlDocument, WhitespaceOnlyTextIsDropped)
{
    // Blank text between elements, CR LF and tabs included, is not kept on load; text with other
    // characters, CDATA and comments are kept.
    auto doc = Parse("<r>\n  <a>  </a>\n  <b> x </b>\r\n\t<c><![CDATA[  ]]></c>\n  <d>t<!--c-->\n  </d>\n</r>");
    IXMLNode* r = doc->DocumentElement();
    TXMLNodeList kids = r->ChildNodes();
    // Only a, b, c and d remain, because the blanks between them became no text nodes.
    ASSERT_EQ(kids.Count(), 4);
    for (int i = 0; i < kids.Count(); ++i)
        EXPECT_EQ(kids[i]->NodeType(), TNodeType::ntElement);
    EXPECT_FALSE(kids["a"]->HasChildNodes());
    EXPECT_EQ(kids["b"]->Text(), " x ");       // text with content keeps its blanks
    EXPECT_EQ(kids["c"]->Text(), "  ");        // CDATA is never dropped
    EXPECT_EQ(kids["d"]->ChildNodes().Count(), 2); // "t" and the comment, not the blank tail
}

TEST(XmlDocument, LookupByNameCreatesMissingNodes)
{
    // The existing child User-Agent-Version differs only in case from the name looked up below.
    auto doc = Parse("<meta-info><user-agent>X</user-agent><User-Agent-Version>1</User-Agent-Version></meta-info>");
    IXMLNode* meta = doc->DocumentElement();
    // FindNode is the look-up that creates nothing: it returns null for a name it does not find,
    // here because the stored name differs in case.
    EXPECT_EQ(meta->ChildNodes().FindNode("user-agent-version"), nullptr);
    EXPECT_EQ(meta->ChildNodes().Count(), 2); // FindNode created nothing

    // Names compare case-sensitively: the look-up adds its own element as the last child.
    IXMLNode* created = meta->ChildNodes()["user-agent-version"];
    EXPECT_EQ(created->Text(), "");
    EXPECT_EQ(meta->ChildNodes().Count(), 3);
    EXPECT_EQ(meta->ChildNodes().Last(), created);
    EXPECT_EQ(meta->ChildNodes().FindNode("user-agent-version"), created);
    // The serialized parent shows the new child appended after the existing ones, and the names of
    // the existing ones are unchanged.
    EXPECT_EQ(meta->XML(), "<meta-info><user-agent>X</user-agent><User-Agent-Version>1</User-Agent-Version>"
                           "<user-agent-version></user-agent-version></meta-info>");

    // Indexing the attribute list by name also creates the attribute, with empty text, so
    // HasAttribute then finds it and GetAttribute yields an empty string instead of the null value
    // that a missing attribute gives.
    IXMLNode* attr = meta->AttributeNodes()["Id"];
    EXPECT_EQ(attr->Text(), "");
    EXPECT_TRUE(meta->HasAttribute("Id"));
    EXPECT_TRUE(meta->GetAttribute("Id") == TXMLValue(QString()));

    // With doNodeAutoCreate cleared, the same look-ups throw EXMLDocError naming the node, for
    // child elements and attributes alike.
    doc->SetOptions(doc->Options() & ~doNodeAutoCreate);
    EXPECT_EQ(FailureOf<EXMLDocError>([&] { meta->ChildNodes()["form-version"]; }), "Node \"form-version\" not found");
    EXPECT_EQ(FailureOf<EXMLDocError>([&] { meta->AttributeNodes()["Type"]; }), "Node \"Type\" not found");
}

TEST(XmlDocument, TextNeedsASingleTextNode)
{
    // Each child of r tests one case of the Text rule: no content, text split by a comment, an
    // element child, and CDATA holding markup characters.
    auto doc = Parse("<r><empty/><mixed>a<!--c-->b</mixed><nested><x>1</x></nested><cd><![CDATA[<&>]]></cd></r>");
    TXMLNodeList kids = doc->DocumentElement()->ChildNodes();
    IXMLNode* empty = kids["empty"];
    // An element written as <empty/> reads as the null value, not as an empty string.
    EXPECT_TRUE(empty->NodeValue().IsNull());
    EXPECT_TRUE(empty->HasChildNodes()); // reading gave it an empty text child
    EXPECT_EQ(kids["cd"]->Text(), "<&>");
    // Two text nodes split by a comment count as more than one text node, so Text throws instead
    // of joining them.
    EXPECT_EQ(FailureOf<EXMLDocError>([&] { kids["mixed"]->Text(); }),
              "Element \"mixed\" does not contain a single text node");
    // SetText follows the same rule, so an element that has element children is never overwritten
    // with text.
    EXPECT_EQ(FailureOf<EXMLDocError>([&] { kids["nested"]->SetText("x"); }),
              "Element \"nested\" does not contain a single text node");

    // Booleans are written as the words "false" and "true"; on the CDATA element the new value
    // replaces the CDATA content.
    kids["empty"]->SetNodeValue(TXMLValue(false));
    kids["cd"]->SetNodeValue(TXMLValue(true));
    EXPECT_EQ(kids["empty"]->Text(), "false");
    EXPECT_EQ(kids["cd"]->Text(), "true");
    kids["empty"]->SetText("a < b & c");
    // SetText stores the raw text, and the markup characters are escaped only when the element is
    // serialized.
    EXPECT_EQ(kids["empty"]->XML(), "<empty>a &lt; b &amp; c</empty>");
}

TEST(XmlDocument, NamespacedChildrenAreMatchedInTheParentsNamespace)
{
    auto doc = Parse("<xmlSignature><ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">"
                     "<ds:SignedInfo/><SignatureValue xmlns=\"\">plain</SignatureValue></ds:Signature></xmlSignature>");
    // The unprefixed name "Signature" finds "ds:Signature", because the look-up compares local
    // names.
    IXMLNode* sig = doc->DocumentElement()->ChildNodes()["Signature"];
    EXPECT_EQ(sig->NodeName(), "ds:Signature");
    EXPECT_EQ(sig->NamespaceURI(), "http://www.w3.org/2000/09/xmldsig#");
    EXPECT_EQ(sig->ChildNodes()["SignedInfo"]->NodeName(), "ds:SignedInfo");
    // The prefixed and unprefixed names reach the same node object, so a prefix in the look-up is
    // optional.
    EXPECT_EQ(sig->ChildNodes()["ds:SignedInfo"], sig->ChildNodes()["SignedInfo"]);
    // A child outside the signature namespace is not found there; the look-up creates one in it.
    IXMLNode* value = sig->ChildNodes()["SignatureValue"];
    EXPECT_EQ(value->NodeName(), "ds:SignatureValue");
    EXPECT_EQ(value->Text(), "");
    // The unqualified SignatureValue that was read stays beside the created one, so there are
    // three children.
    EXPECT_EQ(sig->ChildNodes().Count(), 3);
}

TEST(XmlDocument, NodeObjectsAreStableAndOutliveRemoval)
{
    auto doc = Parse("<r><a>1</a><b>2</b></r>");
    IXMLNode* r = doc->DocumentElement();
    IXMLNode* a = r->ChildNodes()["a"];
    // Look-up by name and look-up by index return the same pointer, because each node has a single
    // object.
    EXPECT_EQ(a, r->ChildNodes()[0]);
    EXPECT_EQ(a->ParentNode(), r);
    // Delete by name detaches the element from r and leaves the pointer a, held here, still valid.
    r->ChildNodes().Delete("a");
    EXPECT_EQ(r->ChildNodes().Count(), 1);
    EXPECT_EQ(a->Text(), "1"); // the removed node's object is still usable
    // Remove of a node no longer in the list returns -1 instead of throwing.
    EXPECT_EQ(r->ChildNodes().Remove(a), -1);
    // SetAttribute with a boolean writes "true"; reading it back gives a string value, so the
    // written type is not kept.
    r->SetAttribute("k", TXMLValue(true));
    EXPECT_EQ(r->GetAttribute("k"), TXMLValue(QStringLiteral("true")));
    // Setting the null value removes the attribute instead of writing an empty one.
    r->SetAttribute("k", TXMLValue());
    EXPECT_FALSE(r->HasAttribute("k"));
}

// A hosted collection over "item" children with other elements between them.
TEST(XmlDocument, CollectionsCountTheirItemsInDocumentOrder)
{
    auto doc = Parse("<r><item>1</item><other/><item>2</item><x/><item>3</item></r>");
    IXMLNode* r = doc->DocumentElement();
    // The collection covers only r's children tagged "item", so <other/> and <x/> are skipped and
    // Nodes counts items, not child positions.
    IXMLNodeCollection* items = r->CreateCollection(TXMLNodeCollection::Class, nullptr, "item");
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Nodes(1)->Text(), "2");
    // Indexes outside 0..Count-1 throw EListError naming the bad index, and negative ones do too.
    EXPECT_EQ(FailureOf<EListError>([&] { items->Nodes(3); }), "List index out of bounds (3)");
    EXPECT_EQ(FailureOf<EListError>([&] { items->Nodes(-1); }), "List index out of bounds (-1)");

    // AddItem takes a position among all of r's children, not among the items. After -1 appends
    // "4" and 0 prepends "0", the children are 0, 1, other, 2, x, 3, 4, so position 3 puts
    // "between" just before item "2".
    items->AddItem(-1)->SetText("4");                // last child
    items->AddItem(0)->SetText("0");                 // child position 0
    items->AddItem(3)->SetText("between");           // child position 3: after <other/>
    EXPECT_EQ(r->XML(), "<r><item>0</item><item>1</item><other/><item>between</item><item>2</item><x/>"
                        "<item>3</item><item>4</item></r>");
    EXPECT_EQ(items->Count(), 6);
    // Delete(0) removes item "0"; Remove of the new first item, "1", returns its collection index
    // 0 and leaves "between" first.
    items->Delete(0);
    EXPECT_EQ(items->Remove(items->Nodes(0)), 0);
    EXPECT_EQ(items->Nodes(0)->Text(), "between");
    // Clear removes only the items, so <other/> and <x/> remain as r's two children.
    items->Clear();
    EXPECT_EQ(items->Count(), 0);
    EXPECT_EQ(r->ChildNodes().Count(), 2); // the other children stay

    // With an empty item tag the collection cannot create items, so AddItem throws.
    IXMLNodeCollection* untagged = r->CreateCollection(TXMLNodeCollection::Class, nullptr, QString());
    EXPECT_EQ(FailureOf<EXMLDocError>([&] { untagged->AddItem(-1); }), "ItemTag property is not initialized");
}

// What a user reads when a document cannot be parsed: one Czech sentence per kind of fault,
// the parser's line and column where they point at something, its own words only for a
// fault no sentence names.
TEST(XmlDocument, ParseFailuresAndMissingFiles)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Dokument je prázdný."},
        {"\xEF\xBB\xBF \r\n\t", "Dokument je prázdný."},
        {"this is not XML", "Dokument neobsahuje XML."},
        {"%PDF-1.4\n", "Dokument neobsahuje XML."},
        {"<?xml version=\"1.0\"?>\n", "Dokument je neúplný: XML v něm končí předčasně (řádek 2, sloupec 1)."},
        {"<r>\n<a x='1", "Dokument je neúplný: XML v něm končí předčasně (řádek 2, sloupec 8)."},
        {"<r>\n<a>te", "Dokument je neúplný: XML v něm končí předčasně (řádek 2, sloupec 6)."},
        // A namespace fault lets the parse go on: the cut is what ended it.
        {"<r><x:a/>\n<b>te", "Dokument je neúplný: XML v něm končí předčasně (řádek 2, sloupec 6)."},
        {"<r>\n<a></r>",
         "Dokument není správně utvořené XML (řádek 2, sloupec 8: koncová značka </r> nepatří k počáteční značce <a> z "
         "řádku 2)."},
        {"<r a='1' a='2'/>", "Dokument není správně utvořené XML (řádek 1, sloupec 15: atribut \"a\" je u prvku uveden dvakrát)."},
        {"<r/>junk", "Dokument není správně utvořené XML (řádek 1, sloupec 5: za koncem kořenového prvku následuje další obsah)."},
        {"<r>Novák & syn</r>", "Dokument není správně utvořené XML (řádek 1, sloupec 11: znak & se zapisuje jako &amp;)."},
        {"<r>Novák &syn a</r>",
         "Dokument není správně utvořené XML (řádek 1, sloupec 14: odkaz na entitu nekončí středníkem (znak & se "
         "zapisuje jako &amp;))."},
        {"<r>&nbsp;</r>", "Dokument není správně utvořené XML (řádek 1, sloupec 10: neznámá entita &nbsp;)."},
        {"<r>a < b</r>",
         "Dokument není správně utvořené XML (řádek 1, sloupec 7: za znakem < nestojí název prvku (znak < se zapisuje "
         "jako &lt;))."},
        {"<r a=1/>", "Dokument není správně utvořené XML (řádek 1, sloupec 6: hodnota atributu není v uvozovkách)."},
        {"<r a='<'/>", "Dokument není správně utvořené XML (řádek 1, sloupec 7: znak < se v hodnotě atributu zapisuje jako &lt;)."},
        {"<r>\x01</r>", "Dokument není správně utvořené XML (řádek 1, sloupec 4: nepovolený znak s kódem 1)."},
        {"<r a='1'b='2'/>",
         "Dokument není správně utvořené XML (řádek 1, sloupec 9: chybí mezera (například mezi dvěma atributy))."},
        {"<?xml version='1.0' encoding='x-bogus'?><r/>",
         "Dokument není správně utvořené XML (řádek 1, sloupec 39: nepodporované kódování \"x-bogus\")."},
        {"<r>&#xZZ;</r>", "Dokument není správně utvořené XML (řádek 1, sloupec 7: neplatný číselný odkaz na znak)."},
        // A fault no Czech text names keeps the parser's words.
        {"<?xml version='1.0' standalone='maybe'?><r/>",
         "Dokument není správně utvořené XML (řádek 1, sloupec 33: standalone accepts only 'yes' or 'no')."},
    };
    // The messages are compared as std::string so a mismatch prints as readable UTF-8, and the
    // input is printed with it.
    for (const auto& [xml, message] : cases)
        EXPECT_EQ(FailureOf<EDOMParseError>([&] { Parse(xml); }).toStdString(), message.toStdString()) << xml.constData();
    TXMLDocument doc;
    // A missing file has its own exception type, EFileNotFoundError, and its message names the
    // path as given.
    EXPECT_EQ(FailureOf<EFileNotFoundError>([&] { doc.LoadFromFile("/nonexistent/report.xml"); }),
              "Soubor \"/nonexistent/report.xml\" neexistuje.");
}

TEST(XmlDocument, ReadsEveryDeclaredEncoding)
{
    // The text contains Czech letters outside ASCII, so any wrong decoding changes the result.
    const QString expected = QString::fromUtf8("Příliš žluťoučký kůň");
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>" + expected.toUtf8() + "</r>";
    // utf16 writes a BOM and then each code unit as two bytes in the chosen order; the declaration
    // names UTF-16 with no byte order, and only the BOM differs between the two cases.
    auto utf16 = [&](bool bigEndian) {
        const QString text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>" + expected + "</r>";
        QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
        // Every character of this text fits in a single UTF-16 code unit, so splitting each QChar
        // into two bytes is enough.
        for (QChar c : text) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
        }
        return bytes;
    };
    // windows-1250 bytes of the same text
    const QByteArray cp1250 = QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?><r>") +
                              QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2") + "</r>";
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 without declaration", "<r>" + expected.toUtf8() + "</r>"},
        {"UTF-16LE", utf16(false)},
        {"UTF-16BE", utf16(true)},
        {"windows-1250", cp1250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto doc = Parse(c.Bytes);
        EXPECT_EQ(doc->DocumentElement()->Text(), expected);
        // The declaration counts as a top-level node beside the root, and a leading BOM adds none,
        // so only the case without a declaration has one child.
        EXPECT_EQ(doc->ChildNodes().Count(), QByteArray(c.Name).contains("without") ? 1 : 2);
    }
}

TEST(XmlDocument, SavesWithEncodingAndIndentation)
{
    // The raw byte in <a> is read according to the declared windows-1250 encoding.
    auto doc = Parse("<?xml version=\"1.0\" encoding=\"windows-1250\"?><r><a>\xE8</a><b/></r>");
    EXPECT_EQ(doc->Encoding(), "windows-1250");
    // doNodeAutoIndent puts each child on its own line, indented two spaces per level, while the
    // self-closing <b/> and the text content stay as they were read.
    doc->SetOptions(doc->Options() | doNodeAutoIndent);
    const QByteArray saved = doc->SaveToXML();
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>")) << saved.constData();
    EXPECT_TRUE(saved.contains("<r>\n  <a>\xE8</a>\n  <b/>\n</r>")) << saved.constData();

    QTemporaryDir dir;
    const QString path = dir.filePath("out.xml");
    // SetEncoding changes the encoding of the written bytes; reading the UTF-8 file back gives the
    // same character as the windows-1250 original.
    doc->SetEncoding("UTF-8");
    doc->SaveToFile(path);
    TXMLDocument reread;
    reread.LoadFromFile(path);
    EXPECT_EQ(reread.DocumentElement()->ChildNodes()["a"]->Text(), QString::fromUtf8("č"));

    // Where it cannot be written, and in what it cannot be written, the user reads it in Czech.
    const QString folder = dir.filePath("slozka");
    // A directory at the target path makes the write fail; only the start of the message, naming
    // the file, is fixed, and the reason after it is not checked.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(FailureOf<EInOutError>([&] { doc->SaveToFile(folder); })
                    .startsWith(QStringLiteral("Soubor \"%1\" nelze zapsat: ").arg(folder)));
    // An encoding the saver does not know makes SaveToXML throw EXMLDocError naming that encoding.
    doc->SetEncoding("x-bogus");
    EXPECT_EQ(FailureOf<EXMLDocError>([&] { doc->SaveToXML(); }), "Dokument nelze uložit v kódování \"x-bogus\".");
}

TEST(XmlDocument, NewDocumentGetsItsRootFromTheBinding)
{
    TXMLDocument doc;
    // An active document with no content has no root element until the binding creates one.
    doc.SetActive(true);
    EXPECT_EQ(doc.DocumentElement(), nullptr);
    doc.SetVersion("1.0");
    // GetDocBinding creates the root F_ODP_PROD; with the version set, the document also holds a
    // declaration, which saving writes with UTF-8, so there are two top-level nodes.
    IXMLNode* root = doc.GetDocBinding("F_ODP_PROD", TXMLNode::Class);
    root->SetAttribute("version", TXMLValue(QStringLiteral("2021")));
    root->AddChild("sekce1");
    EXPECT_EQ(doc.ChildNodes().Count(), 2);
    // Without doNodeAutoIndent the children stay on the root's line, and the saved text ends with
    // a newline after the root.
    EXPECT_EQ(doc.SaveToXML(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<F_ODP_PROD version=\"2021\"><sekce1/></F_ODP_PROD>\n");
}

} // namespace
