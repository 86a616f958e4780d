// The facility report read through its 2021 binding: a complete file from the root down, and
// a small facility whose provision is told by the one presence element the file holds.
#include "years/2021/bindings/F_ODP_ZARIZENI_2021_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_ZARIZENI_2021_1;

namespace {

// Every test here binds with the same root tag and class and differs only in the fixture file.
IXMLF_ODP_ZARIZENI* Bind(TXMLDocument& doc, const char* file)
{
    return BindFixture<IXMLF_ODP_ZARIZENI>(doc, file, "F_ODP_ZARIZENI", TXMLF_ODP_ZARIZENI::Class);
}

TEST(F_ODP_ZARIZENI_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODP_ZARIZENI* root = Bind(doc, "F_ODP_ZARIZENI.xml");
    // Counted before the walk, to compare with the count after every getter has run.
    const int elements = CountElements(root);

    auto s1 = [&] { return root->Get_Sekce1(); };
    auto s2 = [&] { return root->Get_Sekce2(); };
    auto s3 = [&] { return root->Get_Sekce3(); };
    auto s3b = [&] { return root->Get_Sekce3b(); };
    // Section 3's placement address is read through its AdresaNonIszr branch, the one this fixture
    // holds.
    auto adresaCr = [&] { return s3()->Get_AdresaUmisteni()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_Custom_data(), "Interní číslo podání: ODP/2022/0147 – účtárna Žďár");
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Overovatel()->Get_Kod(), "KUJHM");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "05187648");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova()->Get_PostaNazev(),
         "Znojmo 2");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Prijmeni(), "Horáčková");
    // All three provisions are present and in this order, so each getter below finds its element
    // rather than adding one.
    PATH(ChildNames(s1()->Get_Zarizeni()), "par14Odst1 par14Odst2 par14Odst2PUK");
    PATH(s1()->Get_Zarizeni()->Get_Par14Odst1()->NodeName(), "par14Odst1");
    PATH(s1()->Get_Zarizeni()->Get_Par14Odst2()->NodeName(), "par14Odst2");
    PATH(s1()->Get_Zarizeni()->Get_Par14Odst2PUK()->NodeName(), "par14Odst2PUK");

    PATH(s2()->Get_Icz(), "CZB00821");
    PATH(s2()->Get_DatumVyber()->Get_DatumZahajeniProvozu()->Get_Datum(), "2014-04-01");
    PATH(s2()->Get_DatumVyber()->Get_DatumPreruseniProvozu()->Get_Datum(), "2021-01-15");
    PATH(s2()->Get_DatumVyber()->Get_DatumObnoveniProvozu()->Get_Datum(), "2021-03-01");
    // The end date is empty while the other three hold dates. An empty element still counts as
    // present.
    PATH(s2()->Get_DatumVyber()->Get_DatumUkonceniProvozu()->Get_Datum(), "");

    PATH(s3()->Get_JePrvniOhlaseni(), "1");
    PATH(s3()->Get_Icz(), "CZB00822");
    PATH(s3()->Get_MobilniZarizeni(), "0");
    PATH(s3()->Get_IntegrovanePovoleni()->Get_Pid(), "MZPR0K4L5M6N");
    PATH(s3()->Get_DatumVyber()->Get_DatumZahajeniProvozu()->Get_Datum(), "2021-06-01");
    PATH(s3()->Get_DatumVyber()->Get_DatumUkonceniProvozu()->Get_Datum(), "2021-12-31");
    PATH(s3()->Get_Nazev(), "Kompostárna Dobšice – plocha B");
    PATH(adresaCr()->Get_Ulice(), "Polní trať „Za Dráhou“");
    // The house number reads "0", the orientation number is empty, and the descriptive number
    // holds free text.
    PATH(adresaCr()->Get_CisloDomovni(), "0");
    PATH(adresaCr()->Get_CisloOrientacni(), "");
    PATH(adresaCr()->Get_CisloPopisne(), "parc. č. 1187/4");
    PATH(s3()->Get_Souradnice()->Get_SouradniceN()->Get_Degrees(), "48");
    PATH(s3()->Get_Souradnice()->Get_SouradniceN()->Get_Minutes(), "50");
    PATH(s3()->Get_Souradnice()->Get_SouradniceN()->Get_Seconds(), "41.275");
    // N seconds use a decimal point and E seconds a decimal comma. Both are checked as the fixture
    // spells them.
    PATH(s3()->Get_Souradnice()->Get_SouradniceE()->Get_Seconds(), "12,9");
    PATH(s3()->Get_Technologie()->Get_Nazev(), "Otevřená kompostárna na zpevněné ploše");
    PATH(s3()->Get_Technologie()->Get_Vyrobce(), "Agrotechnika Hodonín s.r.o.");
    PATH(s3()->Get_Technologie()->Get_Popis(), "Zakládka do pásových hromad, překopávání překopávačem, zrání 12 týdnů.");
    PATH(s3()->Get_Kapacita()->Get_RocniProjektovanaKapacita(), "4500");
    PATH(s3()->Get_Kapacita()->Get_RocniProjektovanaZpracovatelskaKapacita(), "4000");
    PATH(s3()->Get_Kapacita()->Get_ProjektovanaDenniZpracovatelskaKapacita(), "60");
    PATH(s3()->Get_Kapacita()->Get_MaximalniOkamzitaKapacita(), "1800");
    // The catalogue is read by index through Get_OdpadSeq(i) on the collection itself, not through
    // a Get_Item on a list.
    PATH(s3()->Get_KatalogOdpadu()->Count(), "3");
    PATH(s3()->Get_KatalogOdpadu()->Get_OdpadSeq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "200201");
    PATH(s3()->Get_KatalogOdpadu()->Get_OdpadSeq(0)->Get_KategorieOdpaduVyberVycet(), "O");
    PATH(s3()->Get_KatalogOdpadu()->Get_OdpadSeq(1)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "020103");
    PATH(s3()->Get_KatalogOdpadu()->Get_OdpadSeq(2)->Get_KatalogoveCisloOdpadu()->Get_Nazev(),
         "Kaly z čištění komunálních odpadních vod");
    PATH(s3()->Get_KodyZpusobuNakladani()->Count(), "2");
    PATH(s3()->Get_KodyZpusobuNakladani()->Get_KodySeq(1)->Get_Kod(), "R13");
    PATH(s3()->Get_KodyZpusobuNakladani()->Get_KodySeq(1)->Get_Nazev(), "Skladování odpadů před využitím");

    PATH(s3b()->Get_JePrvniOhlaseni(), "0");
    PATH(s3b()->Get_Icz(), "CZB00823");
    PATH(s3b()->Get_DatumVyber()->Get_DatumZahajeniProvozu()->Get_Datum(), "2019-09-16");
    PATH(s3b()->Get_Nazev(), "Aplikace upravených kalů – ZD Dobšice, honu „Nad Mlýnem“");
    // Section 3b holds only the sJejichDocasnymUlozenim alternative.
    PATH(ChildNames(s3b()->Get_PouzivaniUpravenychKalu()), "sJejichDocasnymUlozenim");
    PATH(s3b()->Get_PouzivaniUpravenychKalu()->Get_SJejichDocasnymUlozenim()->NodeName(), "sJejichDocasnymUlozenim");
    PATH(s3b()->Get_AdresaUmisteni()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaRadkova()->Get_RadekAdresy2(),
         "okres Znojmo");
    PATH(s3b()->Get_Souradnice()->Get_SouradniceN()->Get_Seconds(), "3");
    PATH(s3b()->Get_Souradnice()->Get_SouradniceE()->Get_Minutes(), "4");
    PATH(s3b()->Get_KatalogOdpadu()->Count(), "1");
    PATH(s3b()->Get_KatalogOdpadu()->Get_OdpadSeq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "190805");
    PATH(s3b()->Get_KodyZpusobuNakladani()->Get_KodySeq(0)->Get_Kod(), "R10");
    // One class each for the dates and the coordinates of all sections.
    EXPECT_EQ(ClassOf(s2()->Get_DatumVyber()), &TXMLDatumVyberTyp::Class);
    EXPECT_EQ(ClassOf(s3b()->Get_DatumVyber()), &TXMLDatumVyberTyp::Class);
    EXPECT_EQ(ClassOf(s3b()->Get_Souradnice()), &TXMLSouradniceTyp::Class);
    // Equal counts show that the getters above, including those of the three provisions, only
    // found existing elements.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

// Uses a fixture whose zarizeni holds only par33bOdst1. It looks children up by name before any
// getter runs, so the absence checks see the file as loaded.
TEST(F_ODP_ZARIZENI_2021_1, TellsTheProvisionByTheChildListWithoutChangingIt)
{
    TXMLDocument doc;
    IXMLF_ODP_ZARIZENI* root = Bind(doc, "F_ODP_ZARIZENI_par33b.xml");
    IXMLZarizeniTyp* zarizeni = root->Get_Sekce1()->Get_Zarizeni();

    // FindNode only searches, so probing the absent names leaves the child list as it was. Each of
    // the three yields nullptr.
    for (const char* absent : {"par14Odst1", "par14Odst2", "par14Odst2PUK"})
        EXPECT_EQ(zarizeni->ChildNodes().FindNode(QString::fromUtf8(absent)), nullptr) << absent;
    IXMLNode* present = zarizeni->ChildNodes().FindNode(QStringLiteral("par33bOdst1"));
    ASSERT_NE(present, nullptr);
    // The node already has the par33bOdst1 class before its getter is ever called.
    EXPECT_EQ(ClassOf(present), &TXMLPar33bOdst1Typ::Class);
    EXPECT_EQ(ChildNames(zarizeni), "par33bOdst1");
    // The getter returns the very node FindNode found, so an existing child is neither copied nor
    // replaced.
    EXPECT_EQ(zarizeni->Get_Par33bOdst1(), present);

    // The getter of an absent provision adds it, empty, as the last child.
    EXPECT_EQ(ClassOf(zarizeni->Get_Par14Odst1()), &TXMLPar14Odst1Typ::Class);
    // The added provision goes after the existing child, so the child list grows from one name to
    // two.
    EXPECT_EQ(ChildNames(zarizeni), "par33bOdst1 par14Odst1");
}

// Reads flags and lists of the sparse fixture, where some elements are empty, missing or hold a
// single entry.
TEST(F_ODP_ZARIZENI_2021_1, FlagsAndCollectionsOfASparseFacility)
{
    TXMLDocument doc;
    IXMLF_ODP_ZARIZENI* root = Bind(doc, "F_ODP_ZARIZENI_par33b.xml");
    IXMLSekce3Typ* s3 = root->Get_Sekce3();

    // Here the flag is compared with the number 1, not with text.
    EXPECT_EQ(s3->Get_MobilniZarizeni(), 1);
    EXPECT_THROW(s3->Get_JePrvniOhlaseni(), EVariantTypeCastError);             // empty
    // An empty flag and a missing flag raise the same error type, so a caller cannot tell them
    // apart by the error type.
    EXPECT_THROW(root->Get_Sekce3b()->Get_JePrvniOhlaseni(), EVariantTypeCastError); // missing
    IXMLPouzivaniUpravenychKaluTyp* kaly = root->Get_Sekce3b()->Get_PouzivaniUpravenychKalu();
    EXPECT_EQ(ClassOf(kaly->Get_BezJejichDocasnehoUlozeni()), &TXMLBezJejichDocasnehoUlozeniTyp::Class);
    // After the getter, the alternative is the only child, whether the file held it or the getter
    // added it.
    EXPECT_EQ(ChildNames(kaly), "bezJejichDocasnehoUlozeni");
    // An empty catalogue gives a count of 0 rather than an error.
    EXPECT_EQ(s3->Get_KatalogOdpadu()->Count(), 0);
    // ASSERT stops the test here if the count differs, so index 0 below is in range.
    ASSERT_EQ(s3->Get_KodyZpusobuNakladani()->Count(), 1);
    EXPECT_EQ(s3->Get_KodyZpusobuNakladani()->Get_KodySeq(0)->Get_Kod(), "R12");
    // Index 1 is one past the single entry. It throws EListError instead of adding an entry,
    // unlike the element getters.
    EXPECT_THROW(s3->Get_KodyZpusobuNakladani()->Get_KodySeq(1), EListError);
}

} // namespace
