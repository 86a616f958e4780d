// Reading report values from XML: defaults, length limits, quoting, child look-up by
// name, and the form code and version of a bound file.
#include "core/bindings/uSystemoveTypyHlaseni.h"
#include "core/hlaseni/uHlaseni.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A concrete report whose override fills nothing, so the tests can build THlaseni objects and
// check only how they read XML.
class TestovaciHlaseni : public THlaseni
{
public:
    using THlaseni::THlaseni;
    void p_VyplnReport(TfrxReport*) override {}
};

// Parses an XML literal into the owned document and keeps its root element. The root points into
// that document, so it is valid only while the fixture lives.
struct XmlFixture
{
    explicit XmlFixture(const char* xml)
    {
        document.LoadFromXML(QByteArray(xml));
        root = document.DocumentElement();
    }
    TXMLDocument document;
    IXMLNode* root = nullptr;
};

TEST(HlaseniXml, VratHodnotuProReport)
{
    XmlFixture f("<r><jmeno> O'Neil </jmeno><kod>ABCDE</kod><tab>a\tb</tab><prazdny/>"
                 "<slozeny><x>1</x></slozeny><uvozovky>&amp;#34^Praha&amp;#34^</uvozovky><Mala>m</Mala></r>");
    struct Case
    {
        IXMLNode* parent;
        const char* name;
        bool quote;
        const char* def;
        int max;
        bool leftToRight;
        const char* expected;
    };
    // Worked rows. With quoting, " O'Neil " is trimmed, wrapped in apostrophes and has its inner
    // apostrophe doubled, giving 'O''Neil'; without quoting it keeps its spaces. A maximum of 3
    // keeps "ABC" from the left or "CDE" from the right, and 9 leaves all five letters. A null
    // parent, a missing child, an empty child or a child holding only elements all give the
    // default. Tabs become spaces in both the value and the default. The text &#34^, escaped once
    // in the XML, comes back as a double quote. Child names match with case folded.
    const Case cases[] = {
        {f.root, "jmeno", true, "", 0, true, "'O''Neil'"},
        {f.root, "jmeno", false, "", 0, true, " O'Neil "},
        {f.root, "kod", false, "", 3, true, "ABC"},
        {f.root, "kod", false, "", 3, false, "CDE"},
        {f.root, "kod", false, "", 9, false, "ABCDE"},
        {nullptr, "kod", false, "x\ty", 0, true, "x y"},
        {f.root, "chybi", true, "def", 0, true, "'def'"},
        {f.root, "prazdny", false, "def", 0, true, "def"},
        {f.root, "slozeny", false, "def", 0, true, "def"},
        {f.root, "tab", false, "", 0, true, "a b"},
        {f.root, "uvozovky", false, "", 0, true, "\"Praha\""},
        {f.root, "MALA", false, "", 0, true, "m"},
    };
    // The streamed name tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(THlaseni::p_VratHodnotuProReport(c.parent, QString::fromUtf8(c.name), c.quote,
                                                   QString::fromUtf8(c.def), c.max, c.leftToRight),
                  QString::fromUtf8(c.expected))
            << c.name;
}

TEST(HlaseniXml, NumbersBooleansAndChildLookUp)
{
    XmlFixture f("<r><mnozstvi>1234.5</mnozstvi><ano>true</ano><ne>0</ne><jine>yes</jine>"
                 "<ds:Podpis xmlns:ds='urn:x'>p</ds:Podpis><Čára>č</Čára></r>");
    // 1234.5 with two places and quoting comes back as '1 234,50': a space between thousands, a
    // comma before the decimals, apostrophes around it.
    EXPECT_EQ(THlaseni::p_VratCisloText(f.root, QStringLiteral("mnozstvi"), true, QString(), true, 2),
              QStringLiteral("'1 234,50'"));
    // A missing child falls back to the default "0.5", formatted the same way to three places as
    // 0,500.
    EXPECT_EQ(THlaseni::p_VratCisloText(f.root, QStringLiteral("chybi"), false, QStringLiteral("0.5"), true, 3),
              QStringLiteral("0,500"));
    // Text that is no number, here "true", yields the marker #CHYBA rather than a default.
    EXPECT_EQ(THlaseni::p_VratCisloText(f.root, QStringLiteral("ano"), false, QString(), true, 3),
              QStringLiteral("#CHYBA"));
    const QString ano = QStringLiteral("ANO"), ne = QStringLiteral("NE");
    // "true" maps to the yes text and "0" to the no text, quoted only when asked. "yes" is
    // neither, so it gives an empty value, quoted as ''. A missing child without quoting gives an
    // empty string, not the no text.
    EXPECT_EQ(THlaseni::p_VratBooleanText(f.root, QStringLiteral("ano"), ano, ne, true), QStringLiteral("'ANO'"));
    EXPECT_EQ(THlaseni::p_VratBooleanText(f.root, QStringLiteral("ne"), ano, ne, false), ne);
    EXPECT_EQ(THlaseni::p_VratBooleanText(f.root, QStringLiteral("jine"), ano, ne, true), QStringLiteral("''"));
    EXPECT_EQ(THlaseni::p_VratBooleanText(f.root, QStringLiteral("chybi"), ano, ne, false), QString());

    // Names with their prefix, ASCII letters folded, other letters exact.
    EXPECT_TRUE(THlaseni::p_ChildElementExists(f.root, QStringLiteral("DS:podpis")));
    // The prefix is part of the name, so without "ds:" nothing matches.
    EXPECT_FALSE(THlaseni::p_ChildElementExists(f.root, QStringLiteral("Podpis")));
    EXPECT_TRUE(THlaseni::p_ChildElementExists(f.root, QStringLiteral("Čára")));
    // Case folding covers ASCII letters only, so Č and č do not match each other.
    EXPECT_FALSE(THlaseni::p_ChildElementExists(f.root, QStringLiteral("čára")));
    // A null parent yields null instead of failing.
    EXPECT_EQ(THlaseni::p_ChildElement(nullptr, QStringLiteral("x")), nullptr);
    EXPECT_EQ(THlaseni::p_ChildElement(f.root, QStringLiteral("ano"))->Text(), QStringLiteral("true"));
}

// Each row rewrites the same path and binds it with Init. The form code comes from the root's
// local name, folded to upper case and ignoring its prefix, so f_odp_prod gives F_ODP_PROD and
// x:F_OBL_RV gives F_OBL_RV. An unknown root still loads, as mkUnknown. A missing revision reads
// as empty. p_ImportDat is false here only for the F_ODP_PROD_EL row.
TEST(HlaseniXml, BoundFileAnswersVersionRevisionAndFormCode)
{
    QTemporaryDir dir;
    struct Case { const char* xml; TDSMzpKod kod; const char* verze; const char* revize; bool importuje; };
    const Case cases[] = {
        {"<?xml version='1.0'?><f_odp_prod version='2021' revision='1'><meta-info/></f_odp_prod>", F_ODP_PROD, "2021", "1", true},
        {"<F_ODP_PROD_EL version='2020'/>", F_ODP_PROD_EL, "2020", "", false},
        {"<x:F_OBL_RV xmlns:x='urn:y' version='2019'>t</x:F_OBL_RV>", F_OBL_RV, "2019", "", true},
        {"<Hlaseni version='2021'><a/></Hlaseni>", mkUnknown, "2021", "", true},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("h.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.xml);
        // Closing before Init makes the written bytes reach the file that Init reads.
        file.close();
        TestovaciHlaseni hlaseni(path);
        hlaseni.Init();
        EXPECT_TRUE(hlaseni.XmlObjektNacten());
        EXPECT_EQ(hlaseni.MZPKod(), c.kod) << c.xml;
        EXPECT_EQ(hlaseni.Verze(), QString::fromUtf8(c.verze)) << c.xml;
        EXPECT_EQ(hlaseni.Revize(), QString::fromUtf8(c.revize)) << c.xml;
        EXPECT_EQ(hlaseni.p_ImportDat(), c.importuje) << c.xml;
    }
    // A path that was never written makes Init throw.
    TestovaciHlaseni chybi(dir.filePath(QStringLiteral("neni.xml")));
    EXPECT_ANY_THROW(chybi.Init());
}

// MetaInfo binds the root's first child element, whatever its name, and repeated calls return the
// same object. A root with no child element, or with only text, gives null.
TEST(HlaseniXml, MetadataOfTheFirstChildWhateverItsName)
{
    QTemporaryDir dir;
    struct Case { const char* xml; bool bound; const char* agent; };
    const Case cases[] = {
        {"<F_ODP_PROD version='2021'><meta-info><user-agent>ISPOP</user-agent><form-version>3</form-version>"
         "</meta-info><sekce1/></F_ODP_PROD>", true, "ISPOP"},
        {"<F_ODP_PROD version='2021'><hlavicka><user-agent>Jiny</user-agent></hlavicka></F_ODP_PROD>", true, "Jiny"},
        {"<F_ODP_PROD version='2021'/>", false, ""},
        {"<F_ODP_PROD version='2021'>text</F_ODP_PROD>", false, ""},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("m.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.xml);
        file.close();
        TestovaciHlaseni hlaseni(path);
        hlaseni.Init();
        uSystemoveTypyHlaseni::IXMLMetaInfoTyp* meta = hlaseni.MetaInfo();
        ASSERT_EQ(meta != nullptr, c.bound) << c.xml;
        if (meta) {
            EXPECT_EQ(meta->Get_User_agent(), QString::fromUtf8(c.agent));
            EXPECT_EQ(hlaseni.MetaInfo(), meta);
        }
        // The report-data object's own tree is untouched by the metadata binding.
        EXPECT_EQ(hlaseni.XmlObjekt()->LocalName(), QStringLiteral("F_ODP_PROD"));
    }
}

} // namespace
