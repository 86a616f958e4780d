// A unit that uses every construct of the description format, read and built through its
// generated classes: kinds, renamed accessors, a collection type, lists of both kinds, a set
// included with parameters and the root functions.
#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"
#include "tests/tools/xmlbind/xbtest_items.h"
#include "tests/tools/xmlbind/xbtest_meta.h"
#include "tests/tools/xmlbind/xbtest_unit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace xbtest_unit;

namespace {

const QByteArray kReport = R"(<?xml version="1.0" encoding="UTF-8"?>
<zprava verze="3">
  <hlavicka><rok>-1</rok><cislo>12</cislo><priznak>70000</priznak><nulove>TRUE</nulove>
    <user-agent>x</user-agent><id>A-1</id><jeDoplnene/></hlavicka>
  <poznamka>první</poznamka>
  <radky typ="t"><radek><kod>1</kod></radek><jine/><radek><kod>2</kod></radek></radky>
  <polozka><kod>a</kod></polozka>
  <poznamka></poznamka>
  <polozka><kod>b</kod></polozka>
  <podpis><Object Id="o1"/><Object Id="o2"/></podpis>
</zprava>)";

class XbTestUnit : public ::testing::Test
{
protected:
    QString WriteReport(const QByteArray& content)
    {
        const QString path = FDir.filePath("report.xml");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    QTemporaryDir FDir;
};

TEST_F(XbTestUnit, ReadsEveryKindThroughTheGeneratedClasses)
{
    TXMLBoundDocument<IXMLZprava> report = LoadZprava(WriteReport(kReport));
    IXMLZprava* root = report.Root;
    EXPECT_EQ(root->Get_Verze(), "3");
    IXMLHlavicka* head = root->Get_Hlavicka();
    EXPECT_EQ(head->Get_Rok(), 4294967295u);
    EXPECT_EQ(head->Get_Cislo(), 12);
    EXPECT_EQ(head->Get_Priznak(), 4464);
    EXPECT_TRUE(head->Get_Nulove());
    EXPECT_EQ(head->Get_User_agent(), "x");
    EXPECT_EQ(head->Get_Ident(), "A-1");
    EXPECT_NE(dynamic_cast<TXMLPritomnost*>(head->Get_JeDoplnene()), nullptr);

    IXMLRadky* rows = root->Get_Radky();
    EXPECT_EQ(rows->Get_Typ(), "t");
    ASSERT_EQ(rows->Count(), 2); // <jine/> is not an item
    EXPECT_EQ(rows->Get_Radek(1)->Get_Kod(), "2");

    // Lists count their items in document order, other children between them.
    ASSERT_EQ(root->Get_Polozka()->Count(), 2);
    EXPECT_EQ(root->Get_Polozka()->Get_Item(1)->Get_Kod(), "b");
    ASSERT_EQ(root->Get_Poznamka()->Count(), 2);
    EXPECT_EQ(root->Get_Poznamka()->Get_Item(0), QString::fromUtf8("první"));
    EXPECT_EQ(root->Get_Poznamka()->Get_Item(1), ""); // textlist-read text: no failure

    // The included set with its parameters: "_" suffix, "Object_" accessor.
    IXMLSignatureType_* signature = root->Get_Podpis();
    ASSERT_EQ(signature->Get_Object_()->Count(), 2);
    EXPECT_EQ(signature->Get_Object_()->Get_Item(1)->Get_Id(), "o2");
}

TEST_F(XbTestUnit, BuildsANewDocument)
{
    TXMLBoundDocument<IXMLZprava> report = NewZprava();
    IXMLZprava* root = report.Root;
    root->Set_Verze("1");
    IXMLHlavicka* head = root->Get_Hlavicka();
    head->Set_Rok(4294967295u);
    head->Set_Cislo(-7);
    head->Set_Priznak(-2);
    head->Set_Nulove(false);
    head->Set_Ident("B");
    root->Get_Radky()->Add()->Set_Kod("r1");
    root->Get_Radky()->Insert(0)->Set_Kod("r0");
    root->Get_Poznamka()->Add("n");
    EXPECT_EQ(report.Document->SaveToXML(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<zprava verze=\"1\"><hlavicka><rok>4294967295</rok><cislo>-7</cislo><priznak>-2</priznak>"
              "<nulove>false</nulove><id>B</id></hlavicka><radky><radek><kod>r0</kod></radek>"
              "<radek><kod>r1</kod></radek></radky><poznamka>n</poznamka></zprava>\n");
}

TEST_F(XbTestUnit, RootOfAnotherNameIsNotBound)
{
    const QString path = WriteReport("<?xml version=\"1.0\"?><F_ODP_PROD/>");
    try {
        LoadZprava(path);
        ADD_FAILURE() << "bound a root of another name";
    } catch (const EIntfCastError& e) {
        EXPECT_EQ(e.Message(), "Interface not supported");
    }
    // Two roots of one class: each binds its own tag.
    EXPECT_NE(LoadF_ODP_DO(WriteReport("<F_ODP_DO verze=\"2\"/>")).Root, nullptr);
}

TEST_F(XbTestUnit, ClassesRegisteredLaterAreMadeAgain)
{
    TXMLDocument doc;
    doc.LoadFromXML(kReport);
    IXMLNode* plainRoot = doc.DocumentElement();
    IXMLNode* head = plainRoot->ChildNodes()["hlavicka"];
    EXPECT_EQ(dynamic_cast<IXMLHlavicka*>(head), nullptr);
    plainRoot->RegisterChildNode("hlavicka", TXMLHlavicka::Class);
    auto* typed = dynamic_cast<IXMLHlavicka*>(plainRoot->ChildNodes()["hlavicka"]);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Get_Cislo(), 12);
    EXPECT_EQ(head->NodeName(), "hlavicka"); // the earlier object stays valid
    EXPECT_EQ(plainRoot->ChildNodes().IndexOf(head), plainRoot->ChildNodes().IndexOf(typed));

    // Binding the root again makes its object again with the class.
    IXMLZprava* root = GetZprava(doc);
    EXPECT_NE(static_cast<IXMLNode*>(root), plainRoot);
    EXPECT_EQ(root->Get_Hlavicka()->Get_Cislo(), 12);
}

// The unit directives: items read with Get_Item, and Insert(i) places the new element before
// item i (after the last item when i is past it) among children that are not items.
TEST(XbTestItems, ItemGetterAndInsertByItemPosition)
{
    TXMLDocument doc;
    doc.LoadFromXML(QStringLiteral("<seznam><hlavicka>h</hlavicka><polozka><kod>a</kod></polozka><poznamka>x</poznamka>"
                                   "<polozka><kod>b</kod></polozka><radky><radek><kod>1</kod></radek><jine/></radky>"
                                   "<paticka>p</paticka></seznam>"));
    auto* root = XmlCast<xbtest_items::IXMLSeznam>(doc.GetDocBinding(QStringLiteral("seznam"), xbtest_items::TXMLSeznam::Class));
    xbtest_items::IXMLPolozkaList* items = root->Get_Polozka();
    EXPECT_EQ(items->Get_Item(1)->Get_Kod(), "b");
    items->Insert(1)->Set_Kod("ab");
    items->Insert(0)->Set_Kod("0");
    items->Insert(9)->Set_Kod("z");
    root->Get_Poznamka()->Insert(0, QStringLiteral("w"));
    EXPECT_EQ(ChildNames(root), "hlavicka polozka polozka poznamka poznamka polozka polozka polozka radky paticka");
    ASSERT_EQ(items->Count(), 5);
    const char* expected[] = {"0", "a", "ab", "b", "z"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items->Get_Item(i)->Get_Kod(), expected[i]);
    EXPECT_EQ(root->Get_Poznamka()->Get_Item(0), "w");

    // A collection type: Get_Item, and an insert past the end goes after the last item.
    xbtest_items::IXMLRadky* rows = root->Get_Radky();
    EXPECT_EQ(rows->Get_Item(0)->Get_Kod(), "1");
    rows->Insert(1)->Set_Kod("2");
    EXPECT_EQ(ChildNames(rows), "radek radek jine");
    // Add keeps appending as the last child.
    EXPECT_EQ(ChildNames(rows->Add()->ParentNode()), "radek radek jine radek");
    EXPECT_THROW(rows->Insert(-2), EListError);

    // The included set's collection types read with Get_Item too.
    TXMLDocument sig;
    sig.LoadFromXML(QStringLiteral("<Transforms><Transform Algorithm=\"t\"><XPath>p</XPath></Transform></Transforms>"));
    auto* transforms =
        XmlCast<xbtest_items::IXMLTransformsType_>(sig.GetDocBinding(QStringLiteral("Transforms"), xbtest_items::TXMLTransformsType_::Class));
    EXPECT_EQ(transforms->Get_Item(0)->Get_Item(0), "p");
    transforms->Insert(0)->Add(QStringLiteral("q"));
    EXPECT_EQ(transforms->Get_Item(0)->Get_Item(0), "q");
}

// The meta-info set with its signature parameter: "xmlSignature" and what lies below it are
// the used unit's classes, so one unit holds the signature types for every form.
TEST(XbTestMeta, MetaInfoNamesTheSignatureClassOfAUsedUnit)
{
    TXMLDocument doc;
    auto* root = BindText<xbtest_meta::IXMLZprava>(
        doc,
        QStringLiteral("<zprava><meta-info><user-agent>u</user-agent><xmlSignature><Signature Id=\"s\">"
                       "<KeyInfo><KeyName>k</KeyName></KeyInfo></Signature></xmlSignature></meta-info></zprava>"),
        "zprava", xbtest_meta::TXMLZprava::Class);
    xbtest_meta::IXMLMetaInfoTyp* meta = root->Get_Meta_info();
    EXPECT_EQ(meta->Get_User_agent(), "u");
    xbtest_signature::IXMLXmlSignatureTyp* signature = meta->Get_XmlSignature();
    EXPECT_EQ(ClassOf(signature), &xbtest_signature::TXMLXmlSignatureTyp::Class);
    EXPECT_EQ(signature->Get_Signature()->Get_Id(), "s");
    EXPECT_EQ(signature->Get_Signature()->Get_KeyInfo()->Get_KeyName()->Get_Item(0), "k");
}

} // namespace
