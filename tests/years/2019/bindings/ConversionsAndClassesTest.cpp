// What the generic walk does not show about the 2019 bindings: items read with Get_Item,
// inserts that place an item among its list's items whatever else the host holds, presence
// tests that create nothing, which class a tag gets where it stands for several types, that
// the copies of a type in different units are different interfaces, and the numeric kinds
// the schema gives members that other years read otherwise.
#include "years/2019/bindings/F_OBL_AOS_2019_1.h"
#include "years/2019/bindings/F_OBL_RV_2019_1.h"
#include "years/2019/bindings/F_ODPRZ_BAT_2019_1.h"
#include "years/2019/bindings/F_ODPRZ_EL_2019_1.h"
#include "years/2019/bindings/F_ODPRZ_VOZ_2019_1.h"
#include "years/2019/bindings/F_ODP_DO_2019_1.h"
#include "years/2019/bindings/F_ODP_PROD_2019_1.h"
#include "years/2019/bindings/F_ODP_PROD_AV_2019_1.h"
#include "years/2019/bindings/F_ODP_ZARIZENI_2019_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Joins the file name to the 2019 fixture directory and passes it to BindFile with the root tag
// and root class, so each test names only the fixture; tests that need inline XML use BindText
// instead.
template <class I> I* Bind(TXMLDocument& doc, const char* file, const char* rootTag, const TXMLNodeClass& rootClass)
{
    return BindFile<I>(doc, QStringLiteral(TRALVIN_TEST_FIXTURES "/2019/") + QString::fromUtf8(file), rootTag, rootClass);
}

// Collection types read their items with Get_Item, in document order, skipping other children.
TEST(Bindings2019, CollectionTypesReadItemsWithGetItem)
{
    // One case per form: inline XML whose list holds exactly two items, plus two accessors that
    // each cast the bound root to that form's interface. This lets a single loop check reading for
    // lists of different types.
    struct TCase
    {
        const char* Name;
        QString Xml;
        const char* Root;
        const TXMLNodeClass& RootClass;
        // Item returns the text read from item i of the list. Count returns the list's item count.
        // Both start from the untyped root that the loop binds.
        std::function<QString(IXMLNode*, int)> Item;
        std::function<int(IXMLNode*)> Count;
    };
    using namespace F_ODP_PROD_2019_1;
    // Several hosts hold other children beside the items: an empty poznamka before katalogOdpadu's
    // odpadSeq items, and an empty tabulka1 before VOZ sekce2's tabulka1a2Seq items. A count of 2
    // therefore shows that those children are not counted as items.
    const TCase cases[] = {
        {"tabulkySekce3",
         "<F_ODP_PROD><sekce3><tabulkySekce3><tabulkaSekce3Seq><uvedenyKod>190805</uvedenyKod></tabulkaSekce3Seq>"
         "<tabulkaSekce3Seq><uvedenyKod>190814</uvedenyKod></tabulkaSekce3Seq></tabulkySekce3></sekce3></F_ODP_PROD>",
         "F_ODP_PROD", TXMLF_ODP_PROD::Class,
         [](IXMLNode* r, int i) { return XmlCast<IXMLF_ODP_PROD>(r)->Get_Sekce3()->Get_TabulkySekce3()->Get_Item(i)->Get_UvedenyKod(); },
         [](IXMLNode* r) { return XmlCast<IXMLF_ODP_PROD>(r)->Get_Sekce3()->Get_TabulkySekce3()->Count(); }},
        {"katalogOdpadu",
         "<F_ODP_ZARIZENI><sekce3><katalogOdpadu><poznamka/><odpadSeq><katalogoveCisloOdpadu><kod>150101</kod>"
         "</katalogoveCisloOdpadu></odpadSeq><odpadSeq><katalogoveCisloOdpadu><kod>150102</kod></katalogoveCisloOdpadu>"
         "</odpadSeq></katalogOdpadu></sekce3></F_ODP_ZARIZENI>",
         "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2019_1::TXMLF_ODP_ZARIZENI::Class,
         [](IXMLNode* r, int i) {
             // The list item is an odpadSeq element. The code reads through its
             // katalogoveCisloOdpadu child to the kod text.
             return XmlCast<F_ODP_ZARIZENI_2019_1::IXMLF_ODP_ZARIZENI>(r)->Get_Sekce3()->Get_KatalogOdpadu()->Get_Item(i)
                 ->Get_KatalogoveCisloOdpadu()->Get_Kod();
         },
         [](IXMLNode* r) { return XmlCast<F_ODP_ZARIZENI_2019_1::IXMLF_ODP_ZARIZENI>(r)->Get_Sekce3()->Get_KatalogOdpadu()->Count(); }},
        {"battery sekce5",
         "<F_ODPRZ_BAT><skupina2><sekce5><zaznam><zpusobNakladaniKod>R4</zpusobNakladaniKod></zaznam>"
         "<zaznam><zpusobNakladaniKod>D10</zpusobNakladaniKod></zaznam></sekce5></skupina2></F_ODPRZ_BAT>",
         "F_ODPRZ_BAT", F_ODPRZ_BAT_2019_1::TXMLF_ODPRZ_BAT::Class,
         [](IXMLNode* r, int i) {
             // Here sekce5 is itself the list, and each zaznam child is one item.
             return XmlCast<F_ODPRZ_BAT_2019_1::IXMLF_ODPRZ_BAT>(r)->Get_Skupina2()->Get_Sekce5()->Get_Item(i)->Get_ZpusobNakladaniKod();
         },
         [](IXMLNode* r) { return XmlCast<F_ODPRZ_BAT_2019_1::IXMLF_ODPRZ_BAT>(r)->Get_Skupina2()->Get_Sekce5()->Count(); }},
        {"VOZ sekce2",
         "<F_ODPRZ_VOZ><sekce2><tabulka1/><tabulka1a2Seq><tabulka1><vyrobniZnackaAuta>Škoda</vyrobniZnackaAuta></tabulka1>"
         "</tabulka1a2Seq><tabulka1a2Seq><tabulka1><vyrobniZnackaAuta>Tatra</vyrobniZnackaAuta></tabulka1></tabulka1a2Seq>"
         "</sekce2></F_ODPRZ_VOZ>",
         "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2019_1::TXMLF_ODPRZ_VOZ::Class,
         [](IXMLNode* r, int i) {
             // VOZ sekce2 is the list of tabulka1a2Seq elements, so the empty tabulka1 placed
             // directly under sekce2 is not an item.
             return XmlCast<F_ODPRZ_VOZ_2019_1::IXMLF_ODPRZ_VOZ>(r)->Get_Sekce2()->Get_Item(i)->Get_Tabulka1()->Get_VyrobniZnackaAuta();
         },
         [](IXMLNode* r) { return XmlCast<F_ODPRZ_VOZ_2019_1::IXMLF_ODPRZ_VOZ>(r)->Get_Sekce2()->Count(); }},
        {"Transforms",
         "<F_ODPRZ_VOZ><meta-info><xmlSignature><Signature><SignedInfo><Reference><Transforms>"
         "<Transform Algorithm=\"a\"><XPath>first</XPath></Transform><Transform Algorithm=\"b\"><XPath></XPath></Transform>"
         "</Transforms></Reference></SignedInfo></Signature></xmlSignature></meta-info></F_ODPRZ_VOZ>",
         "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2019_1::TXMLF_ODPRZ_VOZ::Class,
         [](IXMLNode* r, int i) {
             // Only Reference item 0 exists in this XML. Each Transform's own item 0 is its XPath
             // text, and it is joined to the Algorithm attribute, so item 1 gives "b:".
             auto* t = XmlCast<F_ODPRZ_VOZ_2019_1::IXMLF_ODPRZ_VOZ>(r)->Get_Meta_info()->Get_XmlSignature()->Get_Signature()
                           ->Get_SignedInfo()->Get_Reference()->Get_Item(0)->Get_Transforms()->Get_Item(i);
             // An empty XPath item reads as "", as the signature's text items do.
             return t->Get_Algorithm() + QLatin1Char(':') + t->Get_Item(0);
         },
         [](IXMLNode* r) {
             // Reaches the same Transforms list as the Item accessor above and returns how many
             // Transform elements it holds.
             return XmlCast<F_ODPRZ_VOZ_2019_1::IXMLF_ODPRZ_VOZ>(r)->Get_Meta_info()->Get_XmlSignature()->Get_Signature()
                 ->Get_SignedInfo()->Get_Reference()->Get_Item(0)->Get_Transforms()->Count();
         }},
    };
    // Rows line up with cases by position, so the order here must follow the order of cases; row
    // advances once per case.
    const char* expected[][2] = {{"190805", "190814"}, {"150101", "150102"}, {"R4", "D10"}, {"Škoda", "Tatra"}, {"a:first", "b:"}};
    int row = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TXMLDocument doc;
        // Each case binds into a fresh document. The root is held as a plain IXMLNode, and the
        // case's lambdas cast it to their own form.
        IXMLNode* root = BindText<IXMLNode>(doc, c.Xml, c.Root, c.RootClass);
        EXPECT_EQ(c.Count(root), 2);
        EXPECT_EQ(c.Item(root, 0), QString::fromUtf8(expected[row][0]));
        EXPECT_EQ(c.Item(root, 1), QString::fromUtf8(expected[row][1]));
        // Index 2 is one past the two items. Get_Item throws EListError for it instead of
        // returning null or a new node.
        EXPECT_THROW(c.Item(root, 2), EListError);
        ++row;
    }
}

// Insert(i) makes the new element item i of its own list, even where the list shares its
// element with other children or with another list.
TEST(Bindings2019, InsertPlacesTheNewElementAmongTheItems)
{
    using namespace F_ODP_PROD_2019_1;
    // sekce2 holds two odpadSeq elements before its two partnerSeq elements. List index and host
    // child position therefore differ: partner item 1 is the host's fourth child.
    TXMLDocument prod;
    F_ODP_PROD_2019_1::IXMLSekce2Typ* s2 = BindText<IXMLF_ODP_PROD>(
        prod,
        QStringLiteral("<F_ODP_PROD><sekce2><odpadSeq/><odpadSeq/><partnerSeq><partnerIndex>1</partnerIndex></partnerSeq>"
                       "<partnerSeq><partnerIndex>2</partnerIndex></partnerSeq></sekce2></F_ODP_PROD>"),
        "F_ODP_PROD", TXMLF_ODP_PROD::Class)->Get_Sekce2();
    // Inserting at 1 must place the new partnerSeq between the two existing ones, not at the
    // host's child index 1, which is among the odpadSeq elements.
    IXMLPartnerBilanceTyp* inserted = s2->Get_PartnerSeq()->Insert(1);
    inserted->Set_PartnerIndex(7);
    EXPECT_EQ(s2->Get_PartnerSeq()->Get_Item(1), inserted);
    // The new element sits after both odpadSeq elements and before the former second partner.
    EXPECT_EQ(ChildNames(s2), "odpadSeq odpadSeq partnerSeq partnerSeq partnerSeq");
    // The former item 1, whose partnerIndex is 2, has shifted to item 2. Its value reads as an
    // unsigned number.
    EXPECT_EQ(s2->Get_PartnerSeq()->Get_Item(2)->Get_PartnerIndex(), 2u);
    // Past the end: after the last item, not after the host's last child.
    s2->Get_OdpadSeq()->Insert(5);
    // Insert(5) on a two-item list adds a third odpadSeq right after the last odpadSeq, so the
    // partnerSeq elements stay after it.
    EXPECT_EQ(ChildNames(s2), "odpadSeq odpadSeq odpadSeq partnerSeq partnerSeq partnerSeq");
    EXPECT_EQ(s2->Get_OdpadSeq()->Count(), 3);
    // A negative index is rejected with EListError. The count of 3 checked above shows that no
    // element was added.
    EXPECT_THROW(s2->Get_OdpadSeq()->Insert(-2), EListError);

    using namespace F_ODPRZ_VOZ_2019_1;
    TXMLDocument voz;
    F_ODPRZ_VOZ_2019_1::IXMLSekce2Typ* sekce2 = BindText<IXMLF_ODPRZ_VOZ>(
        voz,
        QStringLiteral("<F_ODPRZ_VOZ><sekce2><poznamka/><tabulka1a2Seq><tabulka1><poradoveCislo>1</poradoveCislo>"
                       "</tabulka1></tabulka1a2Seq></sekce2></F_ODPRZ_VOZ>"),
        "F_ODPRZ_VOZ", TXMLF_ODPRZ_VOZ::Class)->Get_Sekce2();
    // Inserting at 0 goes before the only tabulka1a2Seq but still after poznamka, the host child
    // that is not an item.
    IXMLSekce2Typ_tabulka1a2Seq* first = sekce2->Insert(0);
    EXPECT_EQ(sekce2->Get_Item(0), first);
    EXPECT_EQ(ChildNames(sekce2), "poznamka tabulka1a2Seq tabulka1a2Seq");
    // The original item, with poradoveCislo 1, is now item 1.
    EXPECT_EQ(sekce2->Get_Item(1)->Get_Tabulka1()->Get_PoradoveCislo(), 1u);

    // The battery form's repeated attachments follow the eight slots that hold one each.
    using namespace F_ODPRZ_BAT_2019_1;
    TXMLDocument bat;
    IXMLSekce8Typ* s8 = BindText<IXMLF_ODPRZ_BAT>(
        bat, QStringLiteral("<F_ODPRZ_BAT><sekce8><priloha1/><soubor/><priloha2/></sekce8></F_ODPRZ_BAT>"), "F_ODPRZ_BAT",
        TXMLF_ODPRZ_BAT::Class)->Get_Sekce8();
    // The soubor list has one item, and Insert(1) appends after it. The new soubor lands before
    // priloha2, not after the host's last child.
    s8->Get_Soubor()->Insert(1);
    EXPECT_EQ(ChildNames(s8), "priloha1 soubor soubor priloha2");

    // Add on an empty list makes its only item.
    TXMLDocument empty;
    IXMLTabulka2Typ* t2 = BindText<IXMLF_ODPRZ_VOZ>(
        empty, QStringLiteral("<F_ODPRZ_VOZ><sekce2><tabulka1a2Seq><tabulka2><tabulka2Celkem/></tabulka2></tabulka1a2Seq>"
                              "</sekce2></F_ODPRZ_VOZ>"),
        "F_ODPRZ_VOZ", TXMLF_ODPRZ_VOZ::Class)->Get_Sekce2()->Get_Item(0)->Get_Tabulka2();
    // tabulka2 holds only tabulka2Celkem, so the tabulka2Seq list starts empty. Add creates its
    // single item.
    IXMLTabulka2Typ_tabulka2Seq* added = t2->Get_Tabulka2Seq()->Add();
    EXPECT_EQ(t2->Get_Tabulka2Seq()->Count(), 1);
    EXPECT_EQ(t2->Get_Tabulka2Seq()->Get_Item(0), added);
    // A string list inserts by item position too.
    TXMLDocument keys;
    auto* keyInfo = BindText<IXMLF_ODPRZ_VOZ>(
        keys, QStringLiteral("<F_ODPRZ_VOZ><meta-info><xmlSignature><Signature><KeyInfo><KeyName>A</KeyName>"
                             "<X509Data/><MgmtData>M</MgmtData></KeyInfo></Signature></xmlSignature></meta-info></F_ODPRZ_VOZ>"),
        "F_ODPRZ_VOZ", TXMLF_ODPRZ_VOZ::Class)->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo();
    // The KeyName list holds "A"; inserting at 1 puts "B" after it and before X509Data and
    // MgmtData, which are not KeyName items.
    keyInfo->Get_KeyName()->Insert(1, QStringLiteral("B"));
    EXPECT_EQ(ChildNames(keyInfo), "KeyName KeyName X509Data MgmtData");
    EXPECT_EQ(keyInfo->Get_KeyName()->Get_Item(1), "B");
}

// A presence test finds what the file holds and creates nothing; a getter creates what the
// file lacks; with auto-creation off the getter fails instead.
TEST(Bindings2019, PresenceTestsCreateNothing)
{
    using namespace F_ODP_PROD_2019_1;
    // The stored fixture holds overovatelOstatni under sekce1 but no overovatel.
    TXMLDocument doc;
    IXMLF_ODP_PROD* root = Bind<IXMLF_ODP_PROD>(doc, "F_ODP_PROD_skladka_standardni.xml", "F_ODP_PROD", TXMLF_ODP_PROD::Class);
    IXMLSekce1Typ* s1 = root->Get_Sekce1();
    // Counts elements before any lookup, so any later change in the count comes only from a
    // getter.
    const int before = CountElements(root);
    // FindNode returns the existing child already bound to its class.
    EXPECT_EQ(ClassOf(s1->ChildNodes().FindNode(QStringLiteral("overovatelOstatni"))), &TXMLOverovatelOdpOstatniTyp::Class);
    // FindNode returns null for a missing child rather than creating one.
    EXPECT_EQ(s1->ChildNodes().FindNode(QStringLiteral("overovatel")), nullptr);
    // The count is unchanged, so neither FindNode call added an element.
    EXPECT_EQ(CountElements(root), before);
    // Get_Overovatel creates the missing element, bound to the common unit's class, and adds
    // exactly one element.
    EXPECT_EQ(ClassOf(s1->Get_Overovatel()), &F_ODP_common_2019_1::TXMLOverovatelOdpTyp::Class);
    EXPECT_EQ(CountElements(root), before + 1);

    using namespace F_ODP_DO_2019_1;
    TXMLDocument carriers;
    IXMLF_ODP_DO* doRoot = Bind<IXMLF_ODP_DO>(carriers, "F_ODP_DO.xml", "F_ODP_DO", TXMLF_ODP_DO::Class);
    // Clears doNodeAutoCreate, so from here on a missing child is an error instead of a new node.
    carriers.SetOptions(carriers.Options() & ~doNodeAutoCreate);
    // Reading a child that exists still works with auto-creation off. Rok reads as unsigned 2019.
    EXPECT_EQ(doRoot->Get_Sekce1()->Get_Rok(), 2019u);
    try {
        // The fixture has no sekce3 under the root. Indexing by name throws EXMLDocError with the
        // message checked below.
        doRoot->ChildNodes()[QStringLiteral("sekce3")];
        ADD_FAILURE() << "no failure";
    } catch (const EXMLDocError& e) {
        EXPECT_EQ(e.Message(), "Node \"sekce3\" not found");
    }
}

// One tag, a class chosen by its parent.
TEST(Bindings2019, TheParentChoosesTheClassOfATag)
{
    using namespace F_ODPRZ_BAT_2019_1;
    TXMLDocument bat;
    // In the battery fixture, skupina1 to skupina3 appear both under the root and under sekce2.
    IXMLF_ODPRZ_BAT* batRoot = Bind<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class);
    // Under the root each skupina binds to a TXMLSekceSkupina class. Under sekce2 the same tag
    // binds to the TXMLSkupina class.
    EXPECT_EQ(ClassOf(batRoot->Get_Skupina1()), &TXMLSekceSkupina1Typ::Class);
    EXPECT_EQ(ClassOf(batRoot->Get_Sekce2()->Get_Skupina1()), &TXMLSkupina1Typ::Class);
    EXPECT_EQ(ClassOf(batRoot->Get_Skupina2()), &TXMLSekceSkupina2Typ::Class);
    EXPECT_EQ(ClassOf(batRoot->Get_Sekce2()->Get_Skupina2()), &TXMLSkupina2Typ::Class);
    EXPECT_EQ(ClassOf(batRoot->Get_Skupina3()), &TXMLSekceSkupina3Typ::Class);
    EXPECT_EQ(ClassOf(batRoot->Get_Sekce2()->Get_Skupina3()), &TXMLSkupina3Typ::Class);
    // "soubor" once under a slot, repeated under the section: the same shared class.
    EXPECT_EQ(ClassOf(batRoot->Get_Sekce8()->Get_Priloha3()->Get_Soubor()), &F_ODP_common_2019_1::TXMLFileDataTyp::Class);
    // The fixture's sekce8 holds two soubor items of its own, besides the one under priloha3.
    EXPECT_EQ(batRoot->Get_Sekce8()->Get_Soubor()->Count(), 2);
    EXPECT_EQ(ClassOf(batRoot->Get_Sekce8()->Get_Soubor()->Get_Item(1)), &F_ODP_common_2019_1::TXMLFileDataTyp::Class);

    using namespace F_ODP_PROD_AV_2019_1;
    TXMLDocument av;
    IXMLF_ODP_PROD_AV* avRoot = Bind<IXMLF_ODP_PROD_AV>(av, "F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", TXMLF_ODP_PROD_AV::Class);
    // Both sections use the tag zpusobNakladani. Sekce4 binds the L4 table class and sekce5 binds
    // the L5 table class.
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce4()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL4TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce5()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL5TabulkaTyp::Class);
    // The bilanceSeq items under odpadList2Seq and odpadList3Seq get different classes, though
    // their tag is the same.
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce2()->Get_OdpadList2Seq()->Get_Item(0)->Get_BilanceSeq()->Get_Item(0)),
              &TXMLBilanceProdList2Typ::Class);
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce2()->Get_OdpadList3Seq()->Get_Item(0)->Get_BilanceSeq()->Get_Item(0)),
              &TXMLBilanceProdList3Typ::Class);
    // "icz" of the establishment is the common unit's; of a partner, the form's copy.
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce1()->Get_Provozovna()->Get_Icz()), &F_ODP_common_2019_1::TXMLPoleICZTyp::Class);
    // Walks the partners until one has a subjekt child. FindNode keeps the walk from creating
    // subjekt under partners that lack it.
    IXMLNode* partner = nullptr;
    for (int i = 0; i < avRoot->Get_Sekce2()->Get_PartnerSeq()->Count() && !partner; ++i)
        partner = avRoot->Get_Sekce2()->Get_PartnerSeq()->Get_Item(i)->Get_Partner()->ChildNodes().FindNode(QStringLiteral("subjekt"));
    // Stops the test here if the fixture has no partner with a subjekt, since the cast below would
    // need one.
    ASSERT_NE(partner, nullptr);
    // The subjekt node is cast to this form's own interface. Its icz binds to the form's copy of
    // TXMLPoleICZTyp, not the common unit's.
    EXPECT_EQ(ClassOf(XmlCast<F_ODP_PROD_AV_2019_1::IXMLPartnerSubjektTyp>(partner)->Get_Icz()),
              &F_ODP_PROD_AV_2019_1::TXMLPoleICZTyp::Class);

    using namespace F_OBL_RV_2019_1;
    TXMLDocument rv;
    IXMLF_OBL_RV* rvRoot = Bind<IXMLF_OBL_RV>(rv, "F_OBL_RV.xml", "F_OBL_RV", TXMLF_OBL_RV::Class);
    // Takes the branch of prilohyVyber that holds both reusable and one-way packaging.
    IXMLOpakovanePouzitelneAJednocestneObalyTyp* both = rvRoot->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneAJednocestneObaly();
    // Inside priloha3list1, celkem under plasty binds to the RowCelkem class. Celkem directly
    // under priloha3list1 and under kovy binds to the Row class.
    EXPECT_EQ(ClassOf(both->Get_Priloha3list1()->Get_Plasty()->Get_Celkem()), &TXMLPriloha3list1RowCelkemTyp::Class);
    EXPECT_EQ(ClassOf(both->Get_Priloha3list1()->Get_Celkem()), &TXMLPriloha3list1RowTyp::Class);
    EXPECT_EQ(ClassOf(both->Get_Priloha3list1()->Get_Kovy()->Get_Celkem()), &TXMLPriloha3list1RowTyp::Class);
    EXPECT_EQ(ClassOf(both->Get_Priloha2()->Get_Plasty()->Get_Celkem()), &TXMLPriloha2RowTyp::Class);

    // Two fixtures are needed: the standard landfill file holds the standardni choice, and the
    // general file holds skladkyOstatni and viceskupinova.
    TXMLDocument standard, multi;
    F_ODP_PROD_2019_1::IXMLSkladkaOdpVyberTyp* vyber = Bind<F_ODP_PROD_2019_1::IXMLF_ODP_PROD>(standard, "F_ODP_PROD_skladka_standardni.xml", "F_ODP_PROD",
                                                                         F_ODP_PROD_2019_1::TXMLF_ODP_PROD::Class)
                                        ->Get_Sekce4()->Get_Tabulka1()->Get_Skladky()->Get_SkladkaOdpVyber();
    // skladkaOdpKapacita binds to the common unit's class under standardni, but to F_ODP_PROD's
    // own copy under skladkyOstatni.
    EXPECT_EQ(ClassOf(vyber->Get_Standardni()->Get_SkladkaOdpKapacita()), &F_ODP_common_2019_1::TXMLSkladkaOdpKapacitaTyp::Class);
    auto* tab1 = Bind<F_ODP_PROD_2019_1::IXMLF_ODP_PROD>(multi, "F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2019_1::TXMLF_ODP_PROD::Class)
                     ->Get_Sekce4()->Get_Tabulka1();
    EXPECT_EQ(ClassOf(tab1->Get_SkladkyOstatni()->Get_SkladkaOdpKapacita()), &F_ODP_PROD_2019_1::TXMLSkladkaOdpKapacitaTyp::Class);
    EXPECT_EQ(ClassOf(tab1->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Viceskupinova()->Get_Sio()),
              &F_ODP_common_2019_1::TXMLSkladkaOznaceniTyp::Class);
}

// Equally named types of different units are different interfaces.
TEST(Bindings2019, CopiesAnswerOnlyToTheirOwnUnit)
{
    TXMLDocument doc;
    // F_ODP_DO has its own copy of the meta-info type.
    auto* root = Bind<F_ODP_DO_2019_1::IXMLF_ODP_DO>(doc, "F_ODP_DO.xml", "F_ODP_DO", F_ODP_DO_2019_1::TXMLF_ODP_DO::Class);
    IXMLNode* meta = root->Get_Meta_info();
    // The node answers to F_ODP_DO's own interface.
    EXPECT_NE(XmlCast<F_ODP_DO_2019_1::IXMLMetaInfoTyp>(meta), nullptr);
    try {
        // Casting to the equally named common interface throws EIntfCastError instead of returning
        // null.
        XmlCast<F_ODP_common_2019_1::IXMLMetaInfoTyp>(meta);
        ADD_FAILURE() << "cast succeeded";
    } catch (const EIntfCastError& e) {
        EXPECT_EQ(e.Message(), "Interface not supported");
    }
    // Another form's copy of IXMLDatumVyberTyp is also refused for F_ODP_DO's node.
    EXPECT_THROW(XmlCast<F_ODP_ZARIZENI_2019_1::IXMLDatumVyberTyp>(root->Get_Sekce2()->Get_DatumVyber()), EIntfCastError);
    // The four forms without a copy bind the common unit's own class.
    TXMLDocument voz;
    auto* vozRoot = Bind<F_ODPRZ_VOZ_2019_1::IXMLF_ODPRZ_VOZ>(voz, "F_ODPRZ_VOZ.xml", "F_ODPRZ_VOZ",
                                                            F_ODPRZ_VOZ_2019_1::TXMLF_ODPRZ_VOZ::Class);
    // VOZ binds meta-info to the common unit's own class.
    EXPECT_EQ(ClassOf(vozRoot->Get_Meta_info()), &F_ODP_common_2019_1::TXMLMetaInfoTyp::Class);
}

// The kinds the 2019 schema gives: signed codes of a Czech address, the postcode text of a
// subject without an IČO, the 16-bit flags and totals, the Boolean total of the packaging
// statement, and the low bits the unsigned and 16-bit kinds keep.
TEST(Bindings2019, KindsOfTheYear)
{
    // psc holds 4294967296, which is 2^32, as the test of unsigned wrap-around.
    TXMLDocument addr;
    auto* cr = BindText<F_ODP_DO_2019_1::IXMLF_ODP_DO>(
                   addr,
                   QStringLiteral("<F_ODP_DO><sekce1><ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr>"
                                  "<krajKod>-108</krajKod><okresKod>3707</okresKod><cisloDomovni>-5</cisloDomovni>"
                                  "<cisloOrientacni>12a</cisloOrientacni><psc>4294967296</psc></adresaCr></adresaNonIszr>"
                                  "</adresaVyber></adresa></ohlasovatel></sekce1></F_ODP_DO>"),
                   "F_ODP_DO", F_ODP_DO_2019_1::TXMLF_ODP_DO::Class)
                   ->Get_Sekce1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    // krajKod and cisloDomovni are signed, so negative text reads back negative.
    EXPECT_EQ(cr->Get_KrajKod(), -108);
    EXPECT_EQ(cr->Get_OkresKod(), 3707);
    EXPECT_EQ(cr->Get_CisloDomovni(), -5);
    // cisloOrientacni is text, so "12a" reads unchanged.
    EXPECT_EQ(cr->Get_CisloOrientacni(), "12a");
    // Only the low 32 bits of 2^32 are kept, so psc reads 0.
    EXPECT_EQ(cr->Get_Psc(), 0u);

    // The same psc tag appears under three partner parts with different kinds.
    TXMLDocument partners;
    auto* partner = BindText<F_ODP_PROD_2019_1::IXMLF_ODP_PROD>(
                        partners,
                        QStringLiteral("<F_ODP_PROD><sekce2><partnerSeq><partner><subjektBezIc><psc>A-1010</psc></subjektBezIc>"
                                       "<subjekt><psc>A-1010</psc></subjekt><obec><psc>-1</psc></obec></partner></partnerSeq>"
                                       "</sekce2></F_ODP_PROD>"),
                        "F_ODP_PROD", F_ODP_PROD_2019_1::TXMLF_ODP_PROD::Class)
                        ->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
    // psc of a subject without IČO is text, so "A-1010" reads back as it is.
    EXPECT_EQ(partner->Get_SubjektBezIc()->Get_Psc(), "A-1010");
    // psc of subjekt is numeric, so the non-numeric text throws EVariantTypeCastError.
    EXPECT_THROW(partner->Get_Subjekt()->Get_Psc(), EVariantTypeCastError);
    // psc of obec is unsigned 32-bit, so -1 wraps to 2^32 - 1.
    EXPECT_EQ(partner->Get_Obec()->Get_Psc(), 4294967295u);

    TXMLDocument flags;
    auto* flagsRoot = BindText<F_ODP_PROD_2019_1::IXMLF_ODP_PROD>(
        flags,
        QStringLiteral("<F_ODP_PROD><sekce1><provozovnaOstatni><udajeOObecnimSystemuNakladani><vyberAnoNe>70000</vyberAnoNe>"
                       "</udajeOObecnimSystemuNakladani></provozovnaOstatni></sekce1><sekce5><systemNakladaniSOdpadyVObci>"
                       "<sberTextilu>-1</sberTextilu></systemNakladaniSOdpadyVObci></sekce5></F_ODP_PROD>"),
        "F_ODP_PROD", F_ODP_PROD_2019_1::TXMLF_ODP_PROD::Class);
    // vyberAnoNe keeps 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(flagsRoot->Get_Sekce1()->Get_ProvozovnaOstatni()->Get_UdajeOObecnimSystemuNakladani()->Get_VyberAnoNe(), 4464);
    // sberTextilu is a signed 16-bit value, so -1 reads back as -1.
    EXPECT_EQ(flagsRoot->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci()->Get_SberTextilu(), -1);

    TXMLDocument zar;
    auto* s3 = BindText<F_ODP_ZARIZENI_2019_1::IXMLF_ODP_ZARIZENI>(
                   zar, QStringLiteral("<F_ODP_ZARIZENI><sekce3><jePrvniOhlaseni>1</jePrvniOhlaseni>"
                                       "<mobilniZarizeni>65535</mobilniZarizeni></sekce3></F_ODP_ZARIZENI>"),
                   "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2019_1::TXMLF_ODP_ZARIZENI::Class)
                   ->Get_Sekce3();
    EXPECT_EQ(s3->Get_JePrvniOhlaseni(), 1);
    // 65535 in a signed 16-bit kind is all ones, which reads as -1.
    EXPECT_EQ(s3->Get_MobilniZarizeni(), -1);

    TXMLDocument aos;
    auto* plasty = BindText<F_OBL_AOS_2019_1::IXMLF_OBL_AOS>(
                       aos, QStringLiteral("<F_OBL_AOS><sekce2><obalyAOS><obalyAOSList2><plasty><celkemVypocet>32767</celkemVypocet>"
                                           "</plasty></obalyAOSList2></obalyAOS></sekce2></F_OBL_AOS>"),
                       "F_OBL_AOS", F_OBL_AOS_2019_1::TXMLF_OBL_AOS::Class)
                       ->Get_Sekce2()->Get_ObalyAOS()->Get_ObalyAOSList2()->Get_Plasty();
    // 32767 is the largest signed 16-bit value and reads unchanged.
    EXPECT_EQ(plasty->Get_CelkemVypocet(), 32767);
    // Setting -1 and reading it back shows that the setter keeps the sign.
    plasty->Set_CelkemVypocet(-1);
    EXPECT_EQ(plasty->Get_CelkemVypocet(), -1);

    TXMLDocument rv;
    auto* celkem = BindText<F_OBL_RV_2019_1::IXMLF_OBL_RV>(
                       rv, QStringLiteral("<F_OBL_RV><sekce2><prilohyVyber><jednocestneObaly><priloha3list2><plasty><celkem>"
                                          "<celkemVypocet>TRUE</celkemVypocet></celkem></plasty></priloha3list2></jednocestneObaly>"
                                          "</prilohyVyber></sekce2></F_OBL_RV>"),
                       "F_OBL_RV", F_OBL_RV_2019_1::TXMLF_OBL_RV::Class)
                       ->Get_Sekce2()->Get_PrilohyVyber()->Get_JednocestneObaly()->Get_Priloha3list2()->Get_Plasty()->Get_Celkem();
    // In this form celkemVypocet is Boolean, and the text TRUE reads as true.
    EXPECT_TRUE(celkem->Get_CelkemVypocet());
    celkem->Set_CelkemVypocet(false);
    // The setter writes the lowercase text "false" into the element.
    EXPECT_EQ(celkem->ChildNodes()[QStringLiteral("celkemVypocet")]->Text(), "false");
}

} // namespace

// A signed 32-bit number beyond its range fails in 2019 with the conversion error of any text
// that does not convert (other years say "Overflow while converting ..."), also for the
// signature's serial number; the bounds themselves read.
TEST(Bindings2019, ASigned32BitNumberOutOfRangeFailsWithTheConversionError)
{
    // Each case pairs the text written into the XML with the string that read should produce.
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // The type-cast message that read prefixes with "fails: ", used for every text outside the
    // signed 32-bit range.
    const char* const cannot = "fails: Could not convert variant of type (String) into type (Integer)";
    // The two range bounds read as numbers. One past either bound, a 20-digit number and
    // non-numeric text all give the same conversion error.
    const Case cases[] = {
        {"2147483647", "2147483647"}, {"-2147483648", "-2147483648"}, {"2147483648", cannot},
        {"-2147483649", cannot},      {"99999999999999999999", cannot}, {"12a", cannot},
    };
    // Turns a value or either error into text. An overflow would carry the "overflow: " prefix, so
    // matching cannot show that the overflow error was raised.
    const auto read = [](const std::function<std::int32_t()>& getter) {
        try {
            return QString::number(getter());
        } catch (const EVariantOverflowError& e) {
            return QStringLiteral("overflow: ") + e.Message();
        } catch (const EVariantTypeCastError& e) {
            return QStringLiteral("fails: ") + e.Message();
        }
    };
    for (const Case& c : cases) {
        // The same text goes into both the house number and the signature's serial number, so both
        // are checked against one expected string.
        const QString cislo = QString::fromUtf8(c.text);
        // A fresh document per case keeps the earlier text out of later binds.
        TXMLDocument adresa;
        auto* cr = BindText<F_ODP_DO_2019_1::IXMLF_ODP_DO>(
                       adresa,
                       QStringLiteral("<F_ODP_DO><sekce1><ohlasovatel><adresa><adresaVyber><adresaNonIszr><adresaCr>"
                                      "<cisloDomovni>%1</cisloDomovni></adresaCr></adresaNonIszr></adresaVyber></adresa>"
                                      "</ohlasovatel></sekce1></F_ODP_DO>")
                           .arg(cislo),
                       "F_ODP_DO", F_ODP_DO_2019_1::TXMLF_ODP_DO::Class)
                       ->Get_Sekce1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
        EXPECT_EQ(read([&] { return cr->Get_CisloDomovni(); }), QString::fromUtf8(c.expected)) << c.text;

        TXMLDocument podpis;
        // Binds a second form to reach an X509 serial, so the same range rule is checked in a
        // different unit.
        auto* serial = BindText<F_ODP_PROD_2019_1::IXMLF_ODP_PROD>(
                           podpis,
                           QStringLiteral("<F_ODP_PROD><meta-info><xmlSignature><Signature><KeyInfo><X509Data><X509IssuerSerial>"
                                          "<X509SerialNumber>%1</X509SerialNumber></X509IssuerSerial></X509Data></KeyInfo>"
                                          "</Signature></xmlSignature></meta-info></F_ODP_PROD>")
                               .arg(cislo),
                           "F_ODP_PROD", F_ODP_PROD_2019_1::TXMLF_ODP_PROD::Class)
                           ->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_KeyInfo()->Get_X509Data()
                           ->Get_Item(0)->Get_X509IssuerSerial()->Get_Item(0);
        // Fails with the case text attached, so it is clear which input gave the wrong result for
        // the serial.
        EXPECT_EQ(read([&] { return serial->Get_X509SerialNumber(); }), QString::fromUtf8(c.expected)) << c.text;
    }
}
