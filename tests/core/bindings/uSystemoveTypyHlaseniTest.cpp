// The report metadata binding read from a signed "meta-info" and from one without the
// optional parts, through the generated classes.
#include "core/bindings/uSystemoveTypyHlaseni.h"
#include "platform/xml/XmlErrors.h"

#include <gtest/gtest.h>

using namespace uSystemoveTypyHlaseni;

namespace {

// Binds the document element named "meta-info" to the generated TXMLMetaInfoTyp class. The third
// test calls it on an empty active document and then writes through the result.
IXMLMetaInfoTyp* Bind(TXMLDocument& doc)
{
    return doc.GetDocBindingAs<IXMLMetaInfoTyp>("meta-info", TXMLMetaInfoTyp::Class);
}

TEST(uSystemoveTypyHlaseni, ReadsASignedMetaInfo)
{
    TXMLDocument doc;
    doc.LoadFromFile(TRALVIN_TEST_FIXTURES "/xml/meta-info-signed.xml");
    IXMLMetaInfoTyp* meta = Bind(doc);
    EXPECT_EQ(meta->Get_User_agent(), QString::fromUtf8("Evidence odpadů"));
    EXPECT_EQ(meta->Get_Form_version(), "2021.1");

    // The namespaced Signature is found by its local name; its children in its namespace.
    IXMLSignatureType_ds* sig = meta->Get_XmlSignature()->Get_Signature();
    EXPECT_EQ(sig->NodeName(), "ds:Signature");
    EXPECT_EQ(sig->Get_Id(), "sig-1");
    IXMLSignedInfoType_ds* info = sig->Get_SignedInfo();
    // HMACOutputLength is read as an integer from its element text.
    EXPECT_EQ(info->Get_SignatureMethod()->Get_HMACOutputLength(), 160);
    ASSERT_EQ(info->Get_Reference()->Count(), 1);
    IXMLReferenceType_ds* ref = info->Get_Reference()->Get_Item(0);
    EXPECT_EQ(ref->Get_DigestValue(), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    IXMLTransformType_ds* transform = ref->Get_Transforms()->Get_Transform(0);
    EXPECT_EQ(transform->Get_Algorithm(), "http://www.w3.org/TR/1999/REC-xpath-19991116");
    // A Transform's Count is the number of its XPath items, here 2.
    EXPECT_EQ(transform->Count(), 2);
    EXPECT_EQ(transform->Get_XPath(0), "not(ancestor-or-self::ds:Signature)");
    EXPECT_EQ(transform->Get_XPath(1), ""); // collection text items read through Text
    EXPECT_EQ(sig->Get_SignatureValue()->Get_Id(), "value-1");
    EXPECT_EQ(sig->Get_SignatureValue()->Text(), "MC0CFFrVLtRlk=");

    // Two X509Data with other key elements between them: in document order.
    IXMLKeyInfoType_ds* key = sig->Get_KeyInfo();
    // Both collections have two items. Get_Item(1) of KeyName is the second KeyName in document
    // order, even though X509Data elements lie between them.
    ASSERT_EQ(key->Get_X509Data()->Count(), 2);
    ASSERT_EQ(key->Get_KeyName()->Count(), 2);
    EXPECT_EQ(key->Get_KeyName()->Get_Item(1), QString::fromUtf8("klíč B"));
    IXMLX509DataType_ds* first = key->Get_X509Data()->Get_Item(0);
    EXPECT_EQ(first->Get_X509SubjectName()->Get_Item(0), QString::fromUtf8("CN=Jan Novák"));
    EXPECT_EQ(first->Get_X509Certificate()->Get_Item(0), "MIIB+zCCAWSgAwIBAgIBATANBgkq");
    IXMLX509IssuerSerialType_ds* serial = first->Get_X509IssuerSerial()->Get_Item(0);
    EXPECT_EQ(serial->Get_X509IssuerName(), QString::fromUtf8("CN=Postsignum Qualified CA 4, O=Česká pošta"));
    // Reading the 40-digit serial number as a 32-bit integer must throw EVariantOverflowError with
    // the exact message checked. ADD_FAILURE runs only if no exception comes.
    try {
        serial->Get_X509SerialNumber();
        ADD_FAILURE() << "a 40-digit serial number read as a 32-bit integer";
    } catch (const EVariantOverflowError& e) {
        EXPECT_EQ(e.Message(), "Overflow while converting variant of type (String) into type (Integer)");
    }
    // An empty text-list item has a null value.
    IXMLBase64BinaryList* certificates = key->Get_X509Data()->Get_Item(1)->Get_X509Certificate();
    // The second X509Data holds one empty X509Certificate. Item 0 is a null value that cannot be
    // cast to the item type, and item 1 is past the end of the list.
    EXPECT_THROW(certificates->Get_Item(0), EVariantTypeCastError);
    EXPECT_THROW(certificates->Get_Item(1), EListError);
    // The same list object on every call.
    EXPECT_EQ(key->Get_KeyName(), key->Get_KeyName());
}

// Element names match case-sensitively, so "User-Agent" is not the user-agent element: the getter
// returns an empty string and appends an empty user-agent element at the end. Each getter down the
// signature path also adds its element, and Get_Id adds an empty Id attribute, as the expected XML
// shows.
TEST(uSystemoveTypyHlaseni, ReadingAbsentPartsAddsThemEmpty)
{
    TXMLDocument doc;
    doc.LoadFromXML(QByteArray("<meta-info><User-Agent>wrong case</User-Agent><form-version>1</form-version></meta-info>"));
    IXMLMetaInfoTyp* meta = Bind(doc);

    EXPECT_EQ(meta->Get_User_agent(), "");
    EXPECT_EQ(meta->ChildNodes().Last()->NodeName(), "user-agent");

    IXMLSignatureType_ds* sig = meta->Get_XmlSignature()->Get_Signature();
    EXPECT_EQ(sig->Get_Id(), "");
    IXMLKeyInfoType_ds* key = sig->Get_KeyInfo();
    // A snapshot taken before the list counts, to compare with the XML after them.
    const QString before = doc.DocumentElement()->XML();
    // Count on a list whose items are absent reports 0 without adding any element.
    EXPECT_EQ(key->Get_X509Data()->Count(), 0);
    EXPECT_EQ(key->Get_MgmtData()->Count(), 0);
    EXPECT_EQ(doc.DocumentElement()->XML(), before); // counting a list adds nothing
    EXPECT_EQ(before, "<meta-info><User-Agent>wrong case</User-Agent><form-version>1</form-version>"
                      "<user-agent></user-agent><xmlSignature><Signature Id=\"\"><KeyInfo/></Signature>"
                      "</xmlSignature></meta-info>");
    // Plain look-ups see what the getters added.
    EXPECT_NE(doc.DocumentElement()->ChildNodes().FindNode("xmlSignature"), nullptr);

    // Get_SignedInfo and Get_SignatureMethod add their empty elements, and the empty
    // HMACOutputLength text cannot be cast to an integer.
    EXPECT_THROW(sig->Get_SignedInfo()->Get_SignatureMethod()->Get_HMACOutputLength(), EVariantTypeCastError);
}

// Writing works on a fresh document: each setter adds its element, and -5 is written as given.
TEST(uSystemoveTypyHlaseni, BuildsANewMetaInfo)
{
    TXMLDocument doc;
    doc.SetActive(true);
    IXMLMetaInfoTyp* meta = Bind(doc);
    meta->Set_User_agent("Tralvin");
    meta->Set_Form_version("2021.1");
    IXMLSignedInfoType_ds* info = meta->Get_XmlSignature()->Get_Signature()->Get_SignedInfo();
    info->Get_SignatureMethod()->Set_HMACOutputLength(-5);
    // SignatureMethod is already child 0 of SignedInfo. Add therefore puts "#b" at child 1, and
    // Insert(0) puts "#a" before SignatureMethod, while item 0 of the list is still "#a".
    IXMLReferenceType_dsList* refs = info->Get_Reference();
    refs->Add()->Set_URI("#b");
    refs->Insert(0)->Set_URI("#a");
    ASSERT_EQ(refs->Count(), 2);
    EXPECT_EQ(refs->Get_Item(0)->Get_URI(), "#a");
    IXMLTransformType_ds* transform = refs->Get_Item(1)->Get_Transforms()->Add();
    // Add appends "second", and Insert(0, "first") puts the new XPath before it.
    transform->Add("second");
    transform->Insert(0, "first");
    EXPECT_EQ(transform->Get_XPath(0), "first");
    // Insert counts child positions over all children, not only the items.
    EXPECT_EQ(info->XML().toStdString(),
              "<SignedInfo><Reference URI=\"#a\"/><SignatureMethod><HMACOutputLength>-5</HMACOutputLength>"
              "</SignatureMethod><Reference URI=\"#b\"><Transforms><Transform>"
              "<XPath>first</XPath><XPath>second</XPath></Transform></Transforms></Reference></SignedInfo>");
}

} // namespace
