// The community composting report read through its 2021 binding: a complete file with
// interleaved quantity and partner rows, and a file without municipalities whose quantity row
// points to no partner.
#include "years/2021/bindings/F_ODP_KOMPOST_2021_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_KOMPOST_2021_1;

namespace {

// Shared by both tests: binds one fixture file under the form's root element name and root class,
// and the returned root points into the caller's doc.
IXMLF_ODP_KOMPOST* Bind(TXMLDocument& doc, const char* file)
{
    return BindFixture<IXMLF_ODP_KOMPOST>(doc, file, "F_ODP_KOMPOST", TXMLF_ODP_KOMPOST::Class);
}

TEST(F_ODP_KOMPOST_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODP_KOMPOST* root = Bind(doc, "F_ODP_KOMPOST.xml");
    // Counted before any getter runs, for the check at the end of the test.
    const int elements = CountElements(root);

    auto zu = [&] { return root->Get_SekceZakladniUdaje(); };
    auto firma = [&] { return zu()->Get_Ohlasovatel(); };
    auto prov = [&] { return zu()->Get_Provozovna(); };
    auto radkova = [&] { return prov()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaRadkova(); };
    auto kontakt = [&] { return zu()->Get_HlaseniVyplnil()->Get_Kontakt(); };
    auto obce = [&] { return zu()->Get_ProObce(); };
    auto hm = [&] { return root->Get_SekceHlaseniMnozstvi(); };
    // mn and partner read item i of the quantity and partner sequences; every call walks again
    // from the root.
    auto mn = [&](int i) { return hm()->Get_MnozstviSeq()->Get_Item(i); };
    auto partner = [&](int i) { return hm()->Get_PartnerSeq()->Get_Item(i); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_Form_version(), "2021.1");
    PATH(root->Get_Meta_info()->Get_XmlSignature()->Get_Signature()->Get_Id(), "podpis-1");
    // The choice holds only the radne child.
    PATH(ChildNames(zu()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(zu()->Get_Rok(), "2021");
    PATH(zu()->Get_Overovatel()->Get_OrpSop()->Get_OrpSopKod(), "2114");
    PATH(zu()->Get_Overovatel()->Get_OrpSop()->Get_OrpSopText(), "Vlašim");
    PATH(firma()->Get_SpolecnostVyber()->Get_PravnickaOsobaBezIc()->Get_Nazev(),
         "Komunitní kompostárna Podblanicko, zapsaný spolek");
    PATH(firma()->Get_SpolecnostVyber()->Get_PravnickaOsobaBezIc()->Get_IdentifikacniCislo(),
         "L 18342 vedená u Městského soudu v Praze");
    PATH(firma()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr()->Get_KrajKod(), "CZ020");
    PATH(firma()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr()->Get_CisloDomovni(), "1622");
    PATH(zu()->Get_OhlasovatelOstatni()->Get_Orp(), "2114");
    PATH(prov()->Get_Icp()->Get_Icp(), "1007788990");
    PATH(prov()->Get_Nazev(), "Kompostárna U Skládky, Domašín");
    PATH(radkova()->Get_AdresniMistoKod(), "12456321");
    PATH(radkova()->Get_RadekAdresy1(), "Domašín č. p. 47");
    // The second address line is expected as empty text, while lines one and three carry values.
    PATH(radkova()->Get_RadekAdresy2(), "");
    PATH(radkova()->Get_RadekAdresy3(), "258 01 Vlašim");
    PATH(prov()->Get_Orp(), "2114");
    PATH(zu()->Get_HlaseniVyplnil()->Get_Prijmeni(), "Řeháková");
    PATH(kontakt()->Get_Email(), "kompost@podblanicko.cz");
    // The fax element is present, but its number is expected as empty text.
    PATH(kontakt()->Get_Fax()->Get_Cislo(), "");
    PATH(kontakt()->Get_Mobil()->Get_Cislo(), "724 551 932");
    PATH(zu()->Get_HlaseniVyplnil()->Get_DatumVyplneni(), "2022-01-31");
    PATH(zu()->Get_Poznamka(), "Zbytky rostlin z údržby veřejné zeleně a zahrad občanů.");
    // Three served municipalities; items 0 and 2 are read below, and item 1 only for its class.
    PATH(obce()->Count(), "3");
    PATH(obce()->Get_Obec(0)->Get_ZujKod(), "530301");
    PATH(obce()->Get_Obec(0)->Get_ZujNazev(), "Vlašim");
    PATH(obce()->Get_Obec(0)->Get_Ic(), "00232947");
    PATH(obce()->Get_Obec(2)->Get_ZujNazev(), "Louňovice pod Blaníkem");
    PATH(obce()->Get_Obec(2)->Get_Ic(), "00232131");

    // The section's children interleave the two kinds of rows, yet each sequence getter counts
    // across that interleaving: three quantity rows and two partner rows.
    PATH(ChildNames(hm()), "mnozstviSeq partnerSeq mnozstviSeq mnozstviSeq partnerSeq");
    PATH(hm()->Get_MnozstviSeq()->Count(), "3");
    PATH(hm()->Get_PartnerSeq()->Count(), "2");
    PATH(mn(0)->Get_PoradoveCislo(), "1");
    PATH(mn(0)->Get_Mnozstvi(), "184.25");
    // Row 0 points to partner index 1, the index that partner item 0 carries.
    PATH(mn(0)->Get_PartnerIndex(), "1");
    // Expected with its decimal comma.
    PATH(mn(1)->Get_Mnozstvi(), "36,8");
    PATH(mn(2)->Get_PoradoveCislo(), "3");
    // Index 9 is carried by neither of the two partners, whose indexes are 1 and 2.
    PATH(mn(2)->Get_PartnerIndex(), "9");
    PATH(partner(0)->Get_PartnerIndex(), "1");
    PATH(partner(0)->Get_Partner()->Get_Obec()->Get_Ic(), "00232947");
    PATH(partner(0)->Get_Partner()->Get_Obec()->Get_Nazev(), "Město Vlašim");
    PATH(partner(0)->Get_Partner()->Get_Obec()->Get_Ulice(), "Jana Masaryka");
    PATH(partner(0)->Get_Partner()->Get_Obec()->Get_Iczuj(), "530301");
    PATH(partner(0)->Get_Partner()->Get_Obec()->Get_ObecNazev(), "Vlašim");
    PATH(partner(0)->Get_Partner()->Get_Obec()->Get_Psc(), "25801");
    PATH(partner(1)->Get_PartnerIndex(), "2");
    PATH(partner(1)->Get_Partner()->Get_Obec()->Get_Nazev(), "Obec Domašín");
    // "obec" is registered per parent: a served municipality and a partner municipality.
    EXPECT_EQ(ClassOf(obce()->Get_Obec(1)), &TXMLObecIcoTyp::Class);
    EXPECT_EQ(ClassOf(partner(1)->Get_Partner()->Get_Obec()), &TXMLPartnerObecShortTyp::Class);
    // Fails if any getter above named an element absent from the file, since that would raise the
    // count taken at the start.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

TEST(F_ODP_KOMPOST_2021_1, ReadsAReportWithoutMunicipalitiesAndAnUnmatchedPartnerIndex)
{
    TXMLDocument doc;
    IXMLF_ODP_KOMPOST* root = Bind(doc, "F_ODP_KOMPOST_bez_obci.xml");
    IXMLObceTyp* obce = root->Get_SekceZakladniUdaje()->Get_ProObce();
    // An empty municipality list counts zero, and the empty name list shows that counting it added
    // no child.
    EXPECT_EQ(obce->Count(), 0);
    EXPECT_EQ(ChildNames(obce), "");

    IXMLSekceHlaseniMnozstviTyp* hm = root->Get_SekceHlaseniMnozstvi();
    // ASSERT stops the test here if the row is missing, so Get_Item(0) below never runs on an
    // empty sequence.
    ASSERT_EQ(hm->Get_MnozstviSeq()->Count(), 1);
    // The row is read although no partner carries its index; the binding links nothing.
    const std::uint32_t index = hm->Get_MnozstviSeq()->Get_Item(0)->Get_PartnerIndex();
    // Compared with the unsigned literal 42u, matching the std::uint32_t the index was stored in.
    EXPECT_EQ(index, 42u);
    EXPECT_EQ(hm->Get_MnozstviSeq()->Get_Item(0)->Get_Mnozstvi(), "0.85");
    // The same guard for the partner list before its Get_Item(0).
    ASSERT_EQ(hm->Get_PartnerSeq()->Count(), 1);
    EXPECT_NE(hm->Get_PartnerSeq()->Get_Item(0)->Get_PartnerIndex(), index);

    // The partner's identification number is text (leading zeros stay); its postcode is an
    // unsigned integer, so one written with a blank cannot be read.
    IXMLPartnerObecShortTyp* obec = hm->Get_PartnerSeq()->Get_Item(0)->Get_Partner()->Get_Obec();
    EXPECT_EQ(obec->Get_Ic(), "00231461");
    // The street is expected as empty text.
    EXPECT_EQ(obec->Get_Ulice(), "");
    EXPECT_THROW(obec->Get_Psc(), EVariantTypeCastError);
}

} // namespace
