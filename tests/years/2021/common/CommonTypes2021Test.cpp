// The shared 2021 units read from a first section of a report through their generated
// classes: which member has which kind, presence elements, wrappers one level down and the
// landfill groups.
#include "core/bindings/uSystemoveTypyHlaseni.h"
#include "platform/xml/XmlErrors.h"
#include "years/2021/bindings/F_ODP_common_2021_1.h"
#include "years/2021/bindings/common_2021_1.h"

#include <gtest/gtest.h>

namespace c = common_2021_1;
namespace f = F_ODP_common_2021_1;

namespace {

// A fresh fixture object is made for each test, so SetUp reloads the document every time. Elements
// one test adds by reading, like doplnene, or values a test changes through setters, are never
// seen by another test.
class CommonTypes2021 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDoc.LoadFromFile(TRALVIN_TEST_FIXTURES "/xml/sekce1-2021.xml");
        // FRoot points into FDoc's tree and is valid only while FDoc lives. That is the fixture's
        // lifetime, which covers every test body.
        FRoot = FDoc.DocumentElement();
        // The form units register these tags in their first section; here the test does.
        FRoot->RegisterChildNode("radneDoplneneHlaseni", c::TXMLRadneDoplneneHlaseniTyp::Class);
        FRoot->RegisterChildNode("hlaseniVyplnil", c::TXMLZpracovatelTyp::Class);
        FRoot->RegisterChildNode("souradniceN", c::TXMLWgs84CoordinateTyp::Class);
        FRoot->RegisterChildNode("ohlasovatel", f::TXMLOhlasovatelOdpProdTyp::Class);
        FRoot->RegisterChildNode("provozovna", f::TXMLProvozovnaOdpProdTyp::Class);
        FRoot->RegisterChildNode("partner", f::TXMLPartnerTyp::Class);
        // All seven tags are registered before any test body runs, so each Child call below gets
        // the node with the class named here.
        FRoot->RegisterChildNode("skladky", f::TXMLSkladkaOdpTyp::Class);
    }

    // Looks the element up by tag through the root's child list and casts it to the generated
    // interface I. The tests dereference the result without a null check, so every tag they pass
    // must be in the fixture and registered in SetUp.
    template <class I> I* Child(const char* tag) { return XmlCast<I>(FRoot->ChildNodes()[tag]); }

    TXMLDocument FDoc;
    IXMLNode* FRoot = nullptr;
};

TEST_F(CommonTypes2021, RegularOrSupplementaryIsToldByPresence)
{
    auto* kind = Child<c::IXMLRadneDoplneneHlaseniTyp>("radneDoplneneHlaseni");
    EXPECT_NE(kind->ChildNodes().FindNode("radne"), nullptr);
    EXPECT_EQ(kind->ChildNodes().FindNode("doplnene"), nullptr);
    // The object behind radne is the generated TXMLRadneTyp, the class the binding gives that
    // presence element.
    EXPECT_NE(dynamic_cast<c::TXMLRadneTyp*>(kind->Get_Radne()), nullptr);
    // Reading the absent alternative adds it: later presence tests see it.
    EXPECT_EQ(kind->Get_Doplnene()->Get_EvidencniCislo(), "");
    EXPECT_NE(kind->ChildNodes().FindNode("doplnene"), nullptr);
}

TEST_F(CommonTypes2021, AddressMembersHaveTheirOwnKinds)
{
    auto* reporter = Child<f::IXMLOhlasovatelOdpProdTyp>("ohlasovatel");
    // The company number is read as text, so its leading zeros survive: "00012345", not 12345.
    EXPECT_EQ(reporter->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "00012345");
    c::IXMLAdresaCrTyp* cr = reporter->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    // ZujKod and Psc are unsigned integers in the written-out Czech address.
    EXPECT_EQ(cr->Get_ZujKod(), 582786u);
    EXPECT_EQ(cr->Get_Psc(), 60200u);
    EXPECT_EQ(cr->Get_KrajKod(), "CZ064");   // text: leading zeros and letters stay
    EXPECT_EQ(cr->Get_OkresKod(), "0642");
    // The same member name has a different kind in each unit. In adresaCr CisloDomovni reads -12,
    // in adresaPolozkova it reads 4294967295, the largest 32-bit unsigned value.
    EXPECT_EQ(cr->Get_CisloDomovni(), -12);  // signed here
    EXPECT_EQ(cr->Get_CisloOrientacni(), "12a");

    auto* site = Child<f::IXMLProvozovnaOdpProdTyp>("provozovna");
    c::IXMLAdresaIszrTyp* iszr = site->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr();
    c::IXMLAdresaPolozkovaTyp* items = iszr->Get_AdresaPolozkova();
    EXPECT_EQ(items->Get_OkresKod(), 3702u);
    EXPECT_EQ(items->Get_CisloDomovni(), 4294967295u); // unsigned here
    EXPECT_EQ(items->Get_CisloOrientacni(), 12u);
    EXPECT_EQ(items->Get_CisloOrientacniPismeno(), "a");
    // AdresniMisto on the register address is signed and reads -5.
    EXPECT_EQ(iszr->Get_AdresniMisto(), -5);
    EXPECT_THROW(items->Get_AdresniMistoKod(), EVariantTypeCastError); // absent: null
}

TEST_F(CommonTypes2021, EstablishmentAndPartnerValues)
{
    auto* site = Child<f::IXMLProvozovnaOdpProdTyp>("provozovna");
    // The fixture holds 70000, which does not fit 16 bits: 70000 - 65536 = 4464 is what the getter
    // returns.
    EXPECT_EQ(site->Get_NuloveHlaseni(), 4464); // low 16 bits of 70000
    EXPECT_EQ(site->Get_SkladPuvodce(), 1);
    // Icp is a wrapper element; the value sits in an inner element of the same name, reached by a
    // second getter.
    EXPECT_EQ(site->Get_Icp()->Get_Icp(), "12345"); // one level down
    EXPECT_EQ(site->Get_Icz()->Get_Icz(), "");      // text directly in the outer element is read by nobody
    EXPECT_EQ(site->Get_Orp(), 3702u);
    // The name is compared as UTF-8, so diacritics must come through the binding unchanged.
    EXPECT_EQ(site->Get_Nazev(), QString::fromUtf8("Provozovna Líšeň"));

    auto* partner = Child<f::IXMLPartnerTyp>("partner");
    EXPECT_EQ(partner->Get_Subjekt()->Get_Ic(), "00098765");
    // The partner variants give psc different kinds. Under Subjekt the value is converted to a
    // number and the conversion throws. Under SubjektBezIc it is plain text and keeps the blank in
    // "110 00".
    EXPECT_THROW(partner->Get_Subjekt()->Get_Psc(), EVariantTypeCastError);
    EXPECT_EQ(partner->Get_SubjektBezIc()->Get_Psc(), "110 00");
}

TEST_F(CommonTypes2021, ContactAndCoordinates)
{
    auto* person = Child<c::IXMLZpracovatelTyp>("hlaseniVyplnil");
    EXPECT_EQ(person->Get_Prijmeni(), QString::fromUtf8("Nováková"));
    c::IXMLKontaktTyp* contact = person->Get_Kontakt();
    // Telefon, fax and mobil each get their own generated class, checked by cast to the concrete
    // type.
    EXPECT_NE(dynamic_cast<c::TXMLTelefonTyp*>(contact->Get_Telefon()), nullptr);
    EXPECT_NE(dynamic_cast<c::TXMLFaxTyp*>(contact->Get_Fax()), nullptr);
    EXPECT_NE(dynamic_cast<c::TXMLTelefonMobilTyp*>(contact->Get_Mobil()), nullptr);
    // The cast starts from the plain node, so it only succeeds if the fax object also implements
    // the phone interface. The expectation is that it does not: the fax class is no kind of phone.
    EXPECT_EQ(dynamic_cast<c::IXMLTelefonTyp*>(static_cast<IXMLNode*>(contact->Get_Fax())), nullptr);
    EXPECT_EQ(contact->Get_Mobil()->Get_Cislo(), "777000111");

    auto* north = Child<c::IXMLWgs84CoordinateTyp>("souradniceN");
    // Degrees is unsigned while Seconds is text, so "52.125" keeps its decimals as written.
    EXPECT_EQ(north->Get_Degrees(), 49u);
    EXPECT_EQ(north->Get_Seconds(), "52.125");
}

TEST_F(CommonTypes2021, LandfillGroupsShareOneClass)
{
    auto* landfill = Child<f::IXMLSkladkaOdpTyp>("skladky");
    // sio, soo and sno under the multi-group choice all come back as the one SkladkaOznaceniTyp
    // interface.
    f::IXMLSkladkaViceskupinovaTyp* groups = landfill->Get_SkladkaOdpVyber()->Get_Viceskupinova();
    f::IXMLSkladkaOznaceniTyp* sio = groups->Get_Sio();
    f::IXMLSkladkaOznaceniTyp* soo = groups->Get_Soo();
    EXPECT_EQ(sio->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaM3(), "1200.5");
    // soo holds the neni alternative as the generated neni class, and no je.
    EXPECT_NE(dynamic_cast<f::TXMLSkladkaViceskupinovaNeniTyp*>(soo->ChildNodes().FindNode("neni")), nullptr);
    EXPECT_EQ(soo->ChildNodes().FindNode("je"), nullptr);
    // For sno the free capacity in tonnes reads empty, and sno has no neni child.
    EXPECT_EQ(groups->Get_Sno()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaT(), "");
    EXPECT_EQ(groups->Get_Sno()->ChildNodes().FindNode("neni"), nullptr);
}

TEST_F(CommonTypes2021, SettersWriteTheKindsText)
{
    auto* site = Child<f::IXMLProvozovnaOdpProdTyp>("provozovna");
    // Setters write the value as decimal text. -2 stays signed, and 4294967295 comes back through
    // Get_Orp unchanged, so Orp keeps all 32 unsigned bits.
    site->Set_NuloveHlaseni(-2);
    site->Set_Orp(4294967295u);
    EXPECT_EQ(site->ChildNodes()["nuloveHlaseni"]->Text(), "-2");
    EXPECT_EQ(site->ChildNodes()["orp"]->Text(), "4294967295");
    EXPECT_EQ(site->Get_Orp(), 4294967295u);
}

// The report-data base reads every year's metadata through uSystemoveTypyHlaseni while the
// year's binding has its own copy registered for the same element.
TEST(CommonTypes2021Metadata, OneElementReadThroughTwoUnits)
{
    TXMLDocument doc;
    doc.LoadFromXML(QByteArray("<F_ODP_PROD><meta-info><user-agent>EO</user-agent><xmlSignature>"
                               "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"s\"/>"
                               "</xmlSignature></meta-info></F_ODP_PROD>"));
    IXMLNode* root = doc.DocumentElement();
    // The year's class is registered for meta-info, so the indexer below creates the year's
    // object.
    root->RegisterChildNode("meta-info", c::TXMLMetaInfoTyp::Class);
    auto* yearMeta = XmlCast<c::IXMLMetaInfoTyp>(root->ChildNodes()["meta-info"]);
    // The core unit's class is bound to the same node, reached by index 0; the root's only child
    // is meta-info.
    auto* coreMeta = XmlBind<uSystemoveTypyHlaseni::IXMLMetaInfoTyp>(root->ChildNodes()[0],
                                                                     uSystemoveTypyHlaseni::TXMLMetaInfoTyp::Class);
    ASSERT_NE(coreMeta, nullptr);
    // One element, two distinct objects: one per unit.
    EXPECT_NE(static_cast<IXMLNode*>(coreMeta), static_cast<IXMLNode*>(yearMeta));
    EXPECT_EQ(coreMeta->Get_XmlSignature()->Get_Signature()->Get_Id(), "s");
    EXPECT_EQ(yearMeta->Get_XmlSignature()->Get_Signature()->Get_Id(), "s");
    // Both objects read the same text from the shared element.
    EXPECT_EQ(coreMeta->Get_User_agent(), yearMeta->Get_User_agent());
    // Each unit keeps one object per element: no new objects on repeated reads.
    EXPECT_EQ(coreMeta->Get_XmlSignature(), coreMeta->Get_XmlSignature());
    // Binding the core class again through the year's object returns the core object already made,
    // not a new one.
    EXPECT_EQ(XmlBind<uSystemoveTypyHlaseni::IXMLMetaInfoTyp>(yearMeta, uSystemoveTypyHlaseni::TXMLMetaInfoTyp::Class),
              coreMeta);
    // Binding the core class does not replace the object the root's child list hands out for
    // meta-info.
    EXPECT_EQ(root->ChildNodes()["meta-info"], static_cast<IXMLNode*>(yearMeta));
}

} // namespace
