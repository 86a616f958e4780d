// What the generic walk does not show about the 2021 bindings: which class a tag gets where
// it stands for several types, what the numeric kinds make of unusual or missing values, and
// what the getters do with elements the file lacks.
#include "years/2021/bindings/F_OBL_AOS_2021_1.h"
#include "years/2021/bindings/F_OBL_RV_2021_1.h"
#include "years/2021/bindings/F_ODPRZ_BAT_2021_1.h"
#include "years/2021/bindings/F_ODPRZ_EL_2021_1.h"
#include "years/2021/bindings/F_ODP_KOMPOST_2021_1.h"
#include "years/2021/bindings/F_ODP_OZD_2021_1.h"
#include "years/2021/bindings/F_ODP_PROD_2021_1.h"
#include "years/2021/bindings/F_ODP_PROD_AV_2021_1.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_2021_1.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_541_2020_2021_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

namespace {

// The root of an example file of the year.
template <class I> I* Bind(TXMLDocument& doc, const char* file, const char* rootTag, const TXMLNodeClass& rootClass)
{
    return BindFile<I>(doc, QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/") + QString::fromUtf8(file), rootTag, rootClass);
}

TEST(Bindings2021, PackagingStatements)
{
    using namespace F_OBL_AOS_2021_1;
    TXMLDocument annual;
    IXMLF_OBL_AOS* aos = Bind<IXMLF_OBL_AOS>(annual, "F_OBL_AOS.xml", "F_OBL_AOS", TXMLF_OBL_AOS::Class);
    // Both material tables are one class.
    EXPECT_EQ(ClassOf(aos->Get_Sekce2()->Get_MnozstviSpotrebiteli()), &TXMLObalyAOSTyp::Class);

    TXMLDocument quarterly;
    aos = Bind<IXMLF_OBL_AOS>(quarterly, "F_OBL_AOS_ctvrtleti.xml", "F_OBL_AOS", TXMLF_OBL_AOS::Class);
    IXMLOhlasovaneObdobiTyp* obdobi = aos->Get_Sekce1()->Get_OhlasovaneObdobi();
    EXPECT_EQ(ClassOf(obdobi->ChildNodes().FindNode(QStringLiteral("q3"))), &TXMLCtvrtletniTyp::Class);
    IXMLLehkePlastoveTaskyTyp* tasky = aos->Get_Sekce2()->Get_MnozstviObaluRocni()->Get_LehkePlastoveTasky();
    // A missing number cannot be converted; a missing decimal column (text) reads empty.
    EXPECT_THROW(tasky->Get_PocetTasekOd15Do50Mikronu(), EVariantTypeCastError);
    EXPECT_EQ(tasky->Get_HmotnostTasekCelkem(), "");
    EXPECT_THROW(obdobi->Get_Rocni()->Get_Rok(), EVariantTypeCastError);

    using namespace F_OBL_RV_2021_1;
    TXMLDocument rv;
    IXMLF_OBL_RV* root = Bind<IXMLF_OBL_RV>(rv, "F_OBL_RV.xml", "F_OBL_RV", TXMLF_OBL_RV::Class);
    // "jine" is a row in the annex and a column in the row.
    IXMLPriloha3Typ* p3 = root->Get_Sekce2()->Get_PrilohyVyber()->Get_OpakovanePouzitelneAJednocestneObaly()->Get_Priloha3();
    EXPECT_EQ(ClassOf(p3->Get_Jine()), &TXMLPriloha3RowTyp::Class);
    EXPECT_EQ(ClassOf(p3->Get_Plasty()->Get_Jine()), &TXMLPriloha3RowTyp::Class);

    TXMLDocument variants;
    root = Bind<IXMLF_OBL_RV>(variants, "F_OBL_RV_varianty.xml", "F_OBL_RV", TXMLF_OBL_RV::Class);
    p3 = root->Get_Sekce2()->Get_PrilohyVyber()->Get_JednocestneObaly()->Get_Priloha3();
    EXPECT_EQ(p3->Get_Sklo()->Get_VyvozJednocestne(), "");
    EXPECT_THROW(root->Get_Sekce1()->Get_Rok(), EVariantTypeCastError);
    EXPECT_THROW(p3->Get_Plasty()->Get_CelkemVypocet(), EVariantTypeCastError);
}

// The year stands in whichever period element the file holds; each period has its getter.
TEST(Bindings2021, EachPeriodOfThePackagingCompanyHasItsGetter)
{
    using namespace F_OBL_AOS_2021_1;
    struct TPeriod
    {
        const char* Tag;
        std::uint32_t (*Year)(IXMLOhlasovaneObdobiTyp*);
    };
    const TPeriod periods[] = {
        {"rocni", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Rocni()->Get_Rok(); }},
        {"q1", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q1()->Get_Rok(); }},
        {"q2", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q2()->Get_Rok(); }},
        {"q3", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q3()->Get_Rok(); }},
        {"q4", [](IXMLOhlasovaneObdobiTyp* o) { return o->Get_Q4()->Get_Rok(); }},
    };
    for (const TPeriod& period : periods) {
        SCOPED_TRACE(period.Tag);
        TXMLDocument doc;
        IXMLF_OBL_AOS* root = BindText<IXMLF_OBL_AOS>(
            doc,
            QStringLiteral("<F_OBL_AOS version=\"2022\" revision=\"1\"><sekce1><ohlasovaneObdobi>"
                           "<%1><rok>2022</rok></%1></ohlasovaneObdobi></sekce1></F_OBL_AOS>")
                .arg(QString::fromUtf8(period.Tag)),
            "F_OBL_AOS", TXMLF_OBL_AOS::Class);
        IXMLOhlasovaneObdobiTyp* obdobi = root->Get_Sekce1()->Get_OhlasovaneObdobi();
        EXPECT_EQ(period.Year(obdobi), 2022u);
        EXPECT_EQ(ChildNames(obdobi), QString::fromUtf8(period.Tag));
    }
}

// The same tags stand for other types under other parents.
TEST(Bindings2021, TakeBackReportsRegisterTagsPerParent)
{
    using namespace F_ODPRZ_BAT_2021_1;
    TXMLDocument bat;
    IXMLF_ODPRZ_BAT* root = Bind<IXMLF_ODPRZ_BAT>(bat, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class);
    EXPECT_EQ(ClassOf(root->Get_Sekce2()->Get_Skupina2()), &TXMLSkupina2Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina2()), &TXMLSekceSkupina2Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina3()->Get_Sekce5()), &TXMLTabulka5Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Sekce7()->Get_Zaznam()->Get_Item(0)), &TXMLTabulka7ZaznamTyp::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina1()->Get_Sekce5()->Get_Zaznam(0)), &TXMLTabulka5ZaznamTyp::Class);

    using namespace F_ODPRZ_EL_2021_1;
    TXMLDocument el;
    IXMLF_ODPRZ_EL* elRoot = Bind<IXMLF_ODPRZ_EL>(el, "F_ODPRZ_EL.xml", "F_ODPRZ_EL", TXMLF_ODPRZ_EL::Class);
    EXPECT_EQ(ClassOf(elRoot->Get_Sekce2()->Get_Skupina4a()), &TXMLTab1SkupinaTyp::Class);
    EXPECT_EQ(ClassOf(elRoot->Get_Sekce4()->Get_Skupina4a()), &TXMLTab4SkupinaTyp::Class);
}

TEST(Bindings2021, ProductionReports)
{
    using namespace F_ODP_PROD_2021_1;
    TXMLDocument doc;
    IXMLF_ODP_PROD* root = Bind<IXMLF_ODP_PROD>(doc, "F_ODP_PROD_skladka_standardni.xml", "F_ODP_PROD", TXMLF_ODP_PROD::Class);
    // 16-bit flags keep the low 16 bits, taken as a signed number; Boolean words read as 1.
    EXPECT_EQ(root->Get_Sekce1()->Get_Provozovna()->Get_NuloveHlaseni(), 4464);
    EXPECT_EQ(root->Get_Sekce1()->Get_Provozovna()->Get_SkladPuvodce(), 1);
    // A second table of section 4 is no part of this form: it stays a plain node.
    IXMLSekce4Typ* s4 = root->Get_Sekce4();
    EXPECT_EQ(ClassOf(s4->ChildNodes().FindNode("tabulka2")), &TXMLNode::Class);
    EXPECT_EQ(ClassOf(s4->Get_Tabulka1()), &TXMLSekce4Typ_tabulka1::Class);
    // Counting an absent list adds nothing.
    EXPECT_EQ(root->Get_Sekce2()->Get_PartnerSeq()->Count(), 0);
    EXPECT_EQ(ChildNames(root->Get_Sekce2()), "odpadSeq");

    using namespace F_ODP_PROD_AV_2021_1;
    TXMLDocument av;
    IXMLF_ODP_PROD_AV* avRoot = Bind<IXMLF_ODP_PROD_AV>(av, "F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", TXMLF_ODP_PROD_AV::Class);
    // "zpusobNakladani" has a class of its own in each section.
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce4()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL4TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(avRoot->Get_Sekce5()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL5TabulkaTyp::Class);

    using namespace F_ODP_KOMPOST_2021_1;
    TXMLDocument kompost;
    IXMLF_ODP_KOMPOST* kRoot = Bind<IXMLF_ODP_KOMPOST>(kompost, "F_ODP_KOMPOST.xml", "F_ODP_KOMPOST", TXMLF_ODP_KOMPOST::Class);
    // "obec" is a served municipality in one place and a partner municipality in another.
    EXPECT_EQ(ClassOf(kRoot->Get_SekceZakladniUdaje()->Get_ProObce()->Get_Obec(1)), &TXMLObecIcoTyp::Class);
    EXPECT_EQ(ClassOf(kRoot->Get_SekceHlaseniMnozstvi()->Get_PartnerSeq()->Get_Item(1)->Get_Partner()->Get_Obec()),
              &TXMLPartnerObecShortTyp::Class);
}

TEST(Bindings2021, TradersAndFacilitiesByWhatTheFileHolds)
{
    using namespace F_ODP_OZD_2021_1;
    TXMLDocument ozd;
    IXMLF_ODP_OZD* root = Bind<IXMLF_ODP_OZD>(ozd, "F_ODP_OZD_dopravce.xml", "F_ODP_OZD", TXMLF_ODP_OZD::Class);
    IXMLIdentifikaceOhlasovateleTyp* role = root->Get_Sekce1()->Get_IdentifikaceOhlasovatele();
    EXPECT_EQ(ClassOf(role->ChildNodes().FindNode(QStringLiteral("dopravce"))), &TXMLDopravceTyp::Class);
    // A section without dates gives an empty date element of the date class.
    IXMLSekce2Typ* s2 = root->Get_Sekce2();
    EXPECT_EQ(ClassOf(s2->Get_DatumVyber()), &TXMLDatumVyberTyp::Class);
    EXPECT_EQ(s2->Get_DatumVyber()->Get_DatumZahajeniProvozu()->Get_Datum(), "");

    using namespace F_ODP_ZARIZENI_2021_1;
    TXMLDocument full;
    IXMLF_ODP_ZARIZENI* zRoot = Bind<IXMLF_ODP_ZARIZENI>(full, "F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", TXMLF_ODP_ZARIZENI::Class);
    // One class each for the dates and the coordinates of all sections.
    EXPECT_EQ(ClassOf(zRoot->Get_Sekce2()->Get_DatumVyber()), &F_ODP_ZARIZENI_2021_1::TXMLDatumVyberTyp::Class);
    EXPECT_EQ(ClassOf(zRoot->Get_Sekce3b()->Get_DatumVyber()), &F_ODP_ZARIZENI_2021_1::TXMLDatumVyberTyp::Class);
    EXPECT_EQ(ClassOf(zRoot->Get_Sekce3b()->Get_Souradnice()), &TXMLSouradniceTyp::Class);

    TXMLDocument sparse;
    zRoot = Bind<IXMLF_ODP_ZARIZENI>(sparse, "F_ODP_ZARIZENI_par33b.xml", "F_ODP_ZARIZENI", TXMLF_ODP_ZARIZENI::Class);
    IXMLZarizeniTyp* zarizeni = zRoot->Get_Sekce1()->Get_Zarizeni();
    EXPECT_EQ(ClassOf(zarizeni->ChildNodes().FindNode(QStringLiteral("par33bOdst1"))), &TXMLPar33bOdst1Typ::Class);
    // The getter of an absent provision adds it, empty, as the last child.
    EXPECT_EQ(ClassOf(zarizeni->Get_Par14Odst1()), &TXMLPar14Odst1Typ::Class);
    EXPECT_EQ(ChildNames(zarizeni), "par33bOdst1 par14Odst1");
    EXPECT_THROW(zRoot->Get_Sekce3b()->Get_JePrvniOhlaseni(), EVariantTypeCastError); // missing
    EXPECT_EQ(ClassOf(zRoot->Get_Sekce3b()->Get_PouzivaniUpravenychKalu()->Get_BezJejichDocasnehoUlozeni()),
              &F_ODP_ZARIZENI_2021_1::TXMLBezJejichDocasnehoUlozeniTyp::Class);
    EXPECT_THROW(zRoot->Get_Sekce3()->Get_KodyZpusobuNakladani()->Get_KodySeq(1), EListError);

    using namespace F_ODP_ZARIZENI_541_2020_2021_1;
    TXMLDocument z541;
    IXMLF_ODP_ZARIZENI_541_2020* root541 = Bind<IXMLF_ODP_ZARIZENI_541_2020>(
        z541, "F_ODP_ZARIZENI_541_2020.xml", "F_ODP_ZARIZENI_541_2020", TXMLF_ODP_ZARIZENI_541_2020::Class);
    // A 16-bit flag written as a Boolean word reads as 1.
    EXPECT_EQ(root541->Get_Sekce1()->Get_ZarizeniPodporeneOpzp(), 1);
    // The other alternative of the sludge use.
    TXMLDocument kaly;
    root541 = BindText<IXMLF_ODP_ZARIZENI_541_2020>(
        kaly,
        QStringLiteral("<F_ODP_ZARIZENI_541_2020 version=\"2021\" revision=\"1\"><sekce3><pouzivaniUpravenychKalu>"
                       "<sJejichDocasnymUlozenim/></pouzivaniUpravenychKalu></sekce3></F_ODP_ZARIZENI_541_2020>"),
        "F_ODP_ZARIZENI_541_2020", TXMLF_ODP_ZARIZENI_541_2020::Class);
    EXPECT_EQ(ClassOf(root541->Get_Sekce3()->Get_PouzivaniUpravenychKalu()->Get_SJejichDocasnymUlozenim()),
              &F_ODP_ZARIZENI_541_2020_2021_1::TXMLSJejichDocasnymUlozenimTyp::Class);
}

} // namespace
