// What the generic walk does not show about the 2020 bindings: which class a tag gets where a
// form carries its own copy of a shared type or where one tag stands for several types, what
// the kinds of one element make of a value in different forms, how lists count their items
// among other children, and where Insert and Add put a new item.
#include "years/2020/bindings/F_OBL_AOS_2020_1.h"
#include "years/2020/bindings/F_OBL_RV_2020_1.h"
#include "years/2020/bindings/F_ODPRZ_BAT_2020_1.h"
#include "years/2020/bindings/F_ODPRZ_EL_2020_1.h"
#include "years/2020/bindings/F_ODP_OZD_2020_1.h"
#include "years/2020/bindings/F_ODP_PROD_2020_1.h"
#include "years/2020/bindings/F_ODP_PROD_AV_2020_1.h"
#include "years/2020/bindings/F_ODP_PROD_EL_2020_1.h"
#include "years/2020/bindings/F_ODP_ZARIZENI_2020_1.h"
#include "years/2020/bindings/F_ODP_ZARIZENI_541_2020_2020_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

namespace {

// The root of an example file of the year.
template <class I> I* Bind(TXMLDocument& doc, const char* file, const char* rootTag, const TXMLNodeClass& rootClass)
{
    return BindFile<I>(doc, QStringLiteral(TRALVIN_TEST_FIXTURES "/2020/") + QString::fromUtf8(file), rootTag, rootClass);
}

// The production report registers the shared partner and metadata classes except where it
// carries copies; the electrical one has partner types of its own; the trader form has no
// metadata copy at all.
TEST(Bindings2020, SharedClassesAndTheFormsOwnCopies)
{
    TXMLDocument prodDoc;
    auto* prod = Bind<F_ODP_PROD_2020_1::IXMLF_ODP_PROD>(prodDoc, "F_ODP_PROD.xml", "F_ODP_PROD",
                                                       F_ODP_PROD_2020_1::TXMLF_ODP_PROD::Class);
    auto* prodPartner = prod->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
    EXPECT_EQ(ClassOf(prodPartner), &F_ODP_common_2020_1::TXMLPartnerTyp::Class);
    EXPECT_EQ(ClassOf(prodPartner->Get_Subjekt()->Get_Icp()), &F_ODP_common_2020_1::TXMLPoleICPTyp::Class);
    EXPECT_EQ(ClassOf(prod->Get_Meta_info()), &F_ODP_PROD_2020_1::TXMLMetaInfoTyp::Class);
    EXPECT_EQ(ClassOf(prod->Get_Meta_info()->Get_XmlSignature()->Get_Signature()),
              &F_ODP_PROD_2020_1::TXMLSignatureType_::Class);
    EXPECT_EQ(ClassOf(prod->Get_Sekce1()->Get_Ohlasovatel()), &F_ODP_common_2020_1::TXMLOhlasovatelOdpProdTyp::Class);
    // Copies of small shared types: the catalogue number of a waste and the landfill capacity.
    auto* odpad = prod->Get_Sekce2()->Get_OdpadSeq()->Get_Item(0);
    EXPECT_EQ(ClassOf(odpad->Get_KatalogoveCisloOdpadu()), &F_ODP_PROD_2020_1::TXMLKatalogoveCisloOdpaduTyp::Class);
    auto* vyber = prod->Get_Sekce4()->Get_Tabulka1()->Get_Skladky()->Get_SkladkaOdpVyber();
    EXPECT_EQ(ClassOf(vyber->Get_Standardni()->Get_SkladkaOdpKapacita()),
              &F_ODP_common_2020_1::TXMLSkladkaOdpKapacitaTyp::Class);
    EXPECT_EQ(ClassOf(prod->Get_Sekce4()->Get_Tabulka1()->Get_SkladkyOstatni()->Get_SkladkaOdpKapacita()),
              &F_ODP_PROD_2020_1::TXMLSkladkaOdpKapacitaTyp::Class);

    TXMLDocument elDoc;
    auto* el = Bind<F_ODP_PROD_EL_2020_1::IXMLF_ODP_PROD_EL>(elDoc, "F_ODP_PROD_EL.xml", "F_ODP_PROD_EL",
                                                           F_ODP_PROD_EL_2020_1::TXMLF_ODP_PROD_EL::Class);
    auto* elPartner = el->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_Partner();
    EXPECT_EQ(ClassOf(elPartner), &F_ODP_PROD_EL_2020_1::TXMLPartnerTyp::Class);
    EXPECT_EQ(ClassOf(elPartner->Get_Obec()->Get_Icz()), &F_ODP_PROD_EL_2020_1::TXMLPoleICZTyp::Class);
    EXPECT_EQ(ClassOf(el->Get_Sekce1()->Get_Provozovna()), &F_ODP_common_2020_1::TXMLProvozovnaOdpProdAvElTyp::Class);
    // The establishment's own "icz" is the shared unit's wrapper, not the form's copy.
    EXPECT_EQ(ClassOf(el->Get_Sekce1()->Get_Provozovna()->Get_Icz()), &F_ODP_common_2020_1::TXMLPoleICZTyp::Class);

    TXMLDocument takeBackDoc;
    auto* takeBack = Bind<F_ODPRZ_EL_2020_1::IXMLF_ODPRZ_EL>(takeBackDoc, "F_ODPRZ_EL.xml", "F_ODPRZ_EL",
                                                           F_ODPRZ_EL_2020_1::TXMLF_ODPRZ_EL::Class);
    EXPECT_EQ(ClassOf(takeBack->Get_Sekce3()->Get_PartnerSeq()->Get_Item(0)->Get_Partner()),
              &F_ODPRZ_EL_2020_1::TXMLPartnerTyp::Class);
    EXPECT_EQ(ClassOf(takeBack->Get_Sekce5()->Get_PrilohaJinePrilohy()), &F_ODPRZ_EL_2020_1::TXMLFileDataTyp::Class);

    TXMLDocument ozdDoc;
    auto* ozd = Bind<F_ODP_OZD_2020_1::IXMLF_ODP_OZD>(ozdDoc, "F_ODP_OZD.xml", "F_ODP_OZD",
                                                    F_ODP_OZD_2020_1::TXMLF_ODP_OZD::Class);
    EXPECT_EQ(ClassOf(ozd->Get_Meta_info()), &F_ODP_common_2020_1::TXMLMetaInfoTyp::Class);
    EXPECT_EQ(ClassOf(ozd->Get_Meta_info()->Get_XmlSignature()->Get_Signature()),
              &F_ODP_common_2020_1::TXMLSignatureType_::Class);

    // A node of one unit's class does not cast to the like-named interface of another unit.
    EXPECT_EQ(dynamic_cast<F_ODP_common_2020_1::IXMLMetaInfoTyp*>(prod->Get_Meta_info()), nullptr);
}

// The same element name converts by the kind of the form it stands in.
TEST(Bindings2020, KindsOfOneElementDifferBetweenForms)
{
    TXMLDocument facility;
    auto* z = BindText<F_ODP_ZARIZENI_2020_1::IXMLF_ODP_ZARIZENI>(
        facility,
        QStringLiteral("<F_ODP_ZARIZENI version=\"2020\" revision=\"1\"><sekce3><jePrvniOhlaseni>70000</jePrvniOhlaseni>"
                       "<mobilniZarizeni>40000</mobilniZarizeni></sekce3></F_ODP_ZARIZENI>"),
        "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2020_1::TXMLF_ODP_ZARIZENI::Class);
    EXPECT_EQ(z->Get_Sekce3()->Get_MobilniZarizeni(), -25536);
    EXPECT_EQ(z->Get_Sekce3()->Get_JePrvniOhlaseni(), 4464);

    TXMLDocument act541;
    auto* n = Bind<F_ODP_ZARIZENI_541_2020_2020_1::IXMLF_ODP_ZARIZENI_541_2020>(
        act541, "F_ODP_ZARIZENI_541_2020.xml", "F_ODP_ZARIZENI_541_2020",
        F_ODP_ZARIZENI_541_2020_2020_1::TXMLF_ODP_ZARIZENI_541_2020::Class);
    EXPECT_TRUE(n->Get_Sekce2()->Get_MobilniZarizeni());
    EXPECT_FALSE(n->Get_Sekce3()->Get_JePrvniOhlaseni());
    EXPECT_TRUE(n->Get_Sekce3()->Get_Technologie()->Get_Bat());

    // A Czech address's region and district codes are signed numbers in 2020.
    TXMLDocument prod;
    auto* p = Bind<F_ODP_PROD_2020_1::IXMLF_ODP_PROD>(prod, "F_ODP_PROD.xml", "F_ODP_PROD",
                                                    F_ODP_PROD_2020_1::TXMLF_ODP_PROD::Class);
    auto* cr = p->Get_Sekce1()->Get_Provozovna()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr();
    EXPECT_EQ(cr->Get_KrajKod(), 108);
    EXPECT_EQ(cr->Get_OkresKod(), 3714);
    // A postcode with a blank is text for a subject without an identification number; the
    // same postcode cannot be read as a number where the kind is unsigned.
    auto* partneri = p->Get_Sekce2()->Get_PartnerSeq();
    EXPECT_EQ(partneri->Get_Item(1)->Get_Partner()->Get_SubjektBezIc()->Get_Psc(), "592 13");
    EXPECT_EQ(partneri->Get_Item(0)->Get_Partner()->Get_Subjekt()->Get_Psc(), 67401u);

    // The plastics total's flag is a Boolean in the packaging statement and a 16-bit number
    // in the authorised company's statement.
    TXMLDocument rv;
    auto* r = Bind<F_OBL_RV_2020_1::IXMLF_OBL_RV>(rv, "F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2020_1::TXMLF_OBL_RV::Class);
    EXPECT_TRUE(r->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneAJednocestneObaly()->Get_Priloha3list1()
                    ->Get_Plasty()->Get_Celkem()->Get_CelkemVypocet());
    TXMLDocument aos;
    auto* a = BindText<F_OBL_AOS_2020_1::IXMLF_OBL_AOS>(
        aos,
        QStringLiteral("<F_OBL_AOS version=\"2020\" revision=\"1\"><sekce2><obalyAOS><obalyAOSList1><plasty>"
                       "<celkemVypocet>-5</celkemVypocet></plasty></obalyAOSList1><obalyAOSList2><plasty>"
                       "<celkemVypocet/></plasty></obalyAOSList2></obalyAOS></sekce2></F_OBL_AOS>"),
        "F_OBL_AOS", F_OBL_AOS_2020_1::TXMLF_OBL_AOS::Class);
    EXPECT_EQ(a->Get_Sekce2()->Get_ObalyAOS()->Get_ObalyAOSList1()->Get_Plasty()->Get_CelkemVypocet(), -5);
    EXPECT_THROW(a->Get_Sekce2()->Get_ObalyAOS()->Get_ObalyAOSList2()->Get_Plasty()->Get_CelkemVypocet(),
                 EVariantTypeCastError);
}

// One tag stands for several types; the parent's registration decides.
TEST(Bindings2020, TagsTakeTheClassOfTheirParent)
{
    using namespace F_ODPRZ_BAT_2020_1;
    TXMLDocument bat;
    auto* root = Bind<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class);
    EXPECT_EQ(ClassOf(root->Get_Sekce2()->Get_Skupina1()), &TXMLSkupina1Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina1()), &TXMLSekceSkupina1Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Sekce2()->Get_Skupina3()), &TXMLSkupina3Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina3()), &TXMLSekceSkupina3Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina2()->Get_Sekce5()->Get_Zaznam(0)), &TXMLTabulka5ZaznamTyp::Class);
    EXPECT_EQ(ClassOf(root->Get_Sekce7()->Get_Zaznam()->Get_Item(0)), &TXMLTabulka7ZaznamTyp::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina1()->Get_Sekce5()->Get_Zaznam(0)->Get_Partner()),
              &F_ODP_common_2020_1::TXMLPartnerOdpRzTyp::Class);

    using namespace F_ODP_PROD_AV_2020_1;
    TXMLDocument av;
    auto* avRoot = Bind<IXMLF_ODP_PROD_AV>(av, "F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", TXMLF_ODP_PROD_AV::Class);
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce4()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL4TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce5()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL5TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce4()->Get_ZpusobNakladani()->Get_MimoSredr()), &TXMLZpusobNakladaniRadekTyp::Class);

    using namespace F_OBL_RV_2020_1;
    TXMLDocument rv;
    auto* rvRoot = Bind<IXMLF_OBL_RV>(rv, "F_OBL_RV.xml", "F_OBL_RV", TXMLF_OBL_RV::Class);
    auto* list1 = rvRoot->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneAJednocestneObaly()->Get_Priloha3list1();
    EXPECT_EQ(ClassOf(list1->Get_Celkem()), &TXMLPriloha3list1RowTyp::Class);
    EXPECT_EQ(ClassOf(list1->Get_Plasty()->Get_Celkem()), &TXMLPriloha3list1RowCelkemTyp::Class);
    EXPECT_EQ(ClassOf(list1->Get_Kovy()->Get_Celkem()), &TXMLPriloha3list1RowTyp::Class);
    // Annex 2 keeps its plastics total a plain row.
    auto* annex2 = rvRoot->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneAJednocestneObaly()->Get_Priloha2();
    EXPECT_EQ(ClassOf(annex2->Get_Plasty()->Get_Celkem()), &TXMLPriloha2RowTyp::Class);
}

// A list counts only the items of its own tag, in document order, wherever they stand among
// the host's other children.
TEST(Bindings2020, ListsCountOnlyTheirItems)
{
    using namespace F_ODP_PROD_AV_2020_1;
    TXMLDocument av;
    auto* s2 = Bind<IXMLF_ODP_PROD_AV>(av, "F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", TXMLF_ODP_PROD_AV::Class)->Get_Sekce2();
    EXPECT_EQ(ChildNames(s2), "partnerSeq odpadList2Seq partnerSeq odpadList3Seq odpadList2Seq partnerSeq partnerSeq partnerSeq");
    EXPECT_EQ(s2->Get_OdpadList2Seq()->Count(), 2);
    EXPECT_EQ(s2->Get_OdpadList3Seq()->Count(), 1);
    EXPECT_EQ(s2->Get_PartnerSeq()->Count(), 5);
    EXPECT_EQ(s2->Get_PartnerSeq()->Get_Item(1)->Get_PartnerIndex(), 8u);
    EXPECT_EQ(s2->Get_OdpadList2Seq()->Get_Item(1)->Get_TovarniZnackaAutovraku(), "Volkswagen");
    EXPECT_THROW(s2->Get_OdpadList3Seq()->Get_Item(1), EListError);

    using namespace F_ODPRZ_BAT_2020_1;
    TXMLDocument bat;
    auto* s7 = Bind<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)->Get_Sekce7();
    EXPECT_EQ(ChildNames(s7), "zaznam zaznam zaznam soubor");
    EXPECT_EQ(s7->Get_Zaznam()->Count(), 3);
    EXPECT_EQ(s7->Get_Zaznam()->Get_Item(2)->Get_Cislo(), 3);
    EXPECT_EQ(ClassOf(s7->Get_Soubor()), &F_ODP_common_2020_1::TXMLFileDataTyp::Class);
}

// Insert counts positions over all children of the host; Add appends after the last child.
TEST(Bindings2020, InsertAtZeroAndAdd)
{
    using namespace F_ODPRZ_BAT_2020_1;
    TXMLDocument bat;
    auto* s7 = Bind<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)->Get_Sekce7();
    IXMLTabulka7ZaznamTypList* zaznamy = s7->Get_Zaznam();
    const QString firstProducer = zaznamy->Get_Item(0)->Get_Vyrobce();
    IXMLTabulka7ZaznamTyp* first = zaznamy->Insert(0);
    first->Set_Vyrobce(QStringLiteral("Nový výrobce s.r.o."));
    IXMLTabulka7ZaznamTyp* last = zaznamy->Add();
    last->Set_Cislo(5);
    EXPECT_EQ(ChildNames(s7), "zaznam zaznam zaznam zaznam soubor zaznam");
    EXPECT_EQ(zaznamy->Count(), 5);
    EXPECT_EQ(zaznamy->Get_Item(0), first);
    EXPECT_EQ(zaznamy->Get_Item(1)->Get_Vyrobce(), firstProducer);
    EXPECT_EQ(zaznamy->Get_Item(4), last);
    EXPECT_EQ(zaznamy->Get_Item(4)->Get_Cislo(), 5);

    // A collection type inserts among its own items the same way.
    TXMLDocument other;
    auto* sekce5 = Bind<IXMLF_ODPRZ_BAT>(other, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class)
                       ->Get_Skupina1()->Get_Sekce5();
    const int rows = sekce5->Count();
    IXMLTabulka5ZaznamTyp* inserted = sekce5->Insert(0);
    EXPECT_EQ(sekce5->Count(), rows + 1);
    EXPECT_EQ(sekce5->Get_Zaznam(0), inserted);
}

} // namespace
