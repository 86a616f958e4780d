// The end-of-life vehicles report read through its 2021 binding from the root down. Its
// section 2 interleaves the partner rows with the waste rows of both lists, and a balance row
// reaches its partner by the value of partnerIndex, not by position.
#include "years/2021/bindings/F_ODP_PROD_AV_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_PROD_AV_2021_1;

namespace {

// Position of the partner row whose own partnerIndex has the value, -1 when none has.
int PartnerPosition(IXMLPartnerBilanceTypList* partners, std::uint32_t partnerIndex)
{
    // Scans from the first row and returns at the first match, so when two rows share a value the
    // later one is never found, and an empty list skips the loop. With rows carrying 7 and 8, a
    // value of 8 fails at i = 0 and returns 1.
    for (int i = 0; i < partners->Count(); ++i)
        if (partners->Get_Item(i)->Get_PartnerIndex() == partnerIndex)
            return i;
    return -1;
}

// Binds the fixture and counts its elements before any getter runs. It then walks every section
// through chained getters and checks each value against the expected text. Finally it counts the
// elements again.
TEST(F_ODP_PROD_AV_2021_1, ReadsACompleteReportFromTheRootDown)
{
    // root is obtained through doc, so doc stays in scope for the whole test while root and the
    // lambdas below are used.
    TXMLDocument doc;
    IXMLF_ODP_PROD_AV* root = BindFixture<IXMLF_ODP_PROD_AV>(doc, "F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", TXMLF_ODP_PROD_AV::Class);
    // Taken before the walk so the last check can show that no getter added an element. A getter
    // of an absent child appends it empty, as the facility report's test shows.
    const int elements = CountElements(root);

    // Each lambda resolves its chain from the root again on every call, so every check walks the
    // full getter path instead of reusing a node fetched earlier.
    auto s1 = [&] { return root->Get_Sekce1(); };
    auto cizinec = [&] { return s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_ZahranicniOsoba(); };
    auto ciziAdresa = [&] { return s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AddressNonCr(); };
    auto prov = [&] { return s1()->Get_Provozovna(); };
    auto polozkova = [&] { return prov()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova(); };
    auto s2 = [&] { return root->Get_Sekce2(); };
    // l2 and b2 index only odpadList2Seq rows and their balance rows. A row index counts among
    // rows of the same tag, not among all children of section 2.
    auto l2 = [&](int i) { return s2()->Get_OdpadList2Seq()->Get_Item(i); };
    auto b2 = [&](int i, int j) { return l2(i)->Get_BilanceSeq()->Get_Item(j); };
    auto l3 = [&](int i) { return s2()->Get_OdpadList3Seq()->Get_Item(i); };
    auto b3 = [&](int i, int j) { return l3(i)->Get_BilanceSeq()->Get_Item(j); };
    auto partner = [&](int i) { return s2()->Get_PartnerSeq()->Get_Item(i); };
    auto s4 = [&] { return root->Get_Sekce4(); };
    auto s5 = [&] { return root->Get_Sekce5(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_User_agent(), "Formulářový klient odpadových hlášení");
    // ChildNames lists the element's children in order. Here the choice holds only radne.
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Overovatel()->Get_OrpSop()->Get_OrpSopKod(), "3210");
    // Only the node name is read, so this checks that the empty overovatelOstatni element exists.
    // A missing one would be added by the getter and raise the final count.
    PATH(s1()->Get_OverovatelOstatni()->NodeName(), "overovatelOstatni");
    PATH(cizinec()->Get_KodZeme(), "DE");
    PATH(cizinec()->Get_NazevZeme(), "Německo");
    PATH(cizinec()->Get_Nazev(), "Autoverwertung Oberpfalz GmbH, odštěpný závod Plzeň");
    PATH(cizinec()->Get_IdentifikacniCislo(), "DE287451903");
    PATH(ciziAdresa()->Get_CountryCode(), "DE");
    PATH(ciziAdresa()->Get_AddressLine1(), "Regensburger Straße 114");
    PATH(ciziAdresa()->Get_ZipCode(), "92637");
    PATH(s1()->Get_OhlasovatelOstatni()->Get_Cznace(), "38310");
    PATH(prov()->Get_Icz()->Get_Icz(), "CZP00912");
    PATH(prov()->Get_Nazev(), "Zařízení ke sběru a zpracování autovraků Plzeň – Křimice");
    PATH(polozkova()->Get_CastObceNazev(), "Křimice");
    // An element that is present but empty reads as empty text. The final count proves it is in
    // the file rather than created by this getter, and the same holds for the empty Pid below.
    PATH(polozkova()->Get_CisloOrientacniPismeno(), "");
    PATH(prov()->Get_Orp(), "3210");
    PATH(s1()->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Get_Pid(), "");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Kontakt()->Get_Mobil()->Get_Predvolba(), "+49");
    PATH(s1()->Get_Poznamka(), "Vybrané autovraky převzaty dle potvrzení o převzetí z MA ISOH.");

    // Each list of the section counts only its own tag, in document order.
    PATH(ChildNames(s2()), "partnerSeq odpadList2Seq partnerSeq odpadList3Seq odpadList2Seq");
    // Worked from the child list above: two odpadList2Seq, one odpadList3Seq and two partnerSeq
    // elements, although they alternate in the file.
    PATH(s2()->Get_OdpadList2Seq()->Count(), "2");
    PATH(s2()->Get_OdpadList3Seq()->Count(), "1");
    PATH(s2()->Get_PartnerSeq()->Count(), "2");
    PATH(l2(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "160104");
    PATH(l2(0)->Get_KatalogoveCisloOdpadu()->Get_Nazev(), "Autovraky");
    PATH(l2(0)->Get_KategorieOdpaduVyberVycet(), "N");
    PATH(l2(0)->Get_TovarniZnackaAutovraku(), "Škoda");
    PATH(l2(0)->Get_BilanceSeq()->Count(), "2");
    PATH(b2(0, 0)->Get_MnozstviOdpadu()->Get_Plus(), "312.450");
    PATH(b2(0, 0)->Get_MnozstviOdpadu()->Get_Minus(), "0");
    PATH(b2(0, 0)->Get_KodZpusobuNakladani()->Get_Kod(), "BN1");
    // 7 is a value, not a position. It matches partner(0) below because that row's own
    // partnerIndex is 7.
    PATH(b2(0, 0)->Get_PartnerIndex(), "7");
    PATH(b2(0, 0)->Get_PocetKusuSesbiranychAutovraku(), "287");
    PATH(b2(0, 0)->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(), "AV/2013/0081");
    PATH(b2(0, 0)->Get_OsvedceniPo01012016()->Get_CisloOsvedceni(), "AV/2016/0110");
    // Quantities keep the fixture's spelling: a decimal point in balance row 0 and a decimal comma
    // in row 1, each checked as written.
    PATH(b2(0, 1)->Get_MnozstviOdpadu()->Get_Minus(), "298,8");
    PATH(b2(0, 1)->Get_PocetKusuSesbiranychAutovraku(), "0");
    PATH(l2(1)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "160103");
    PATH(l2(1)->Get_TovarniZnackaAutovraku(), "Volkswagen");
    PATH(l3(0)->Get_KatalogoveCisloOdpadu()->Get_Nazev(), "Olověné akumulátory");
    PATH(l3(0)->Get_KategorieOdpaduVyberVycet(), "N");
    PATH(b3(0, 0)->Get_MnozstviOdpadu()->Get_Plus(), "4.120");
    PATH(b3(0, 0)->Get_KodZpusobuNakladani()->Get_Nazev(), "Předání odpadu oprávněné osobě");
    // 8 matches partner(1). That is the second partnerSeq element, which stands between the
    // odpadList2Seq and odpadList3Seq rows in the child list.
    PATH(b3(0, 0)->Get_PartnerIndex(), "8");
    PATH(b3(0, 0)->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(), "AV/2014/0005");
    PATH(b3(0, 0)->Get_OsvedceniPo01012016()->Get_CisloOsvedceni(), "AV/2019/0042");
    PATH(partner(0)->Get_PartnerIndex(), "7");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Nazev(), "Šrédr Západ s.r.o.");
    PATH(partner(1)->Get_PartnerIndex(), "8");
    PATH(partner(1)->Get_Partner()->Get_ZahranicniSubjekt()->Get_StatKod(), "PL");

    PATH(s4()->Get_PocetAHmotnost()->Get_PocetVybranychAutovraku(), "287");
    // Section 4 mixes a decimal comma in CelkovaHmotnost with decimal points in the other fields.
    // Each is checked as the fixture spells it.
    PATH(s4()->Get_PocetAHmotnost()->Get_CelkovaHmotnost(), "315,62");
    PATH(s4()->Get_PocetAHmotnost()->Get_SkutecnaCelkovaHmotnost(), "312.450");
    PATH(s4()->Get_PocetAHmotnost()->Get_PrimeOpetovnePouziti(), "14.2");
    PATH(s4()->Get_PocetAHmotnost()->Get_OpetovnePouziti(), "21.05");
    PATH(s4()->Get_PocetAHmotnost()->Get_PrevodZeSkladu(), "18.3");
    PATH(s4()->Get_PocetAHmotnost()->Get_ZustatekNaSkladu(), "11.9");
    PATH(s4()->Get_ZpusobNakladani()->Get_NaSredru()->Get_MaterialoveVyuziti(), "221.4");
    PATH(s4()->Get_ZpusobNakladani()->Get_NaSredru()->Get_EnergetickeVyuziti(), "12.8");
    PATH(s4()->Get_ZpusobNakladani()->Get_NaSredru()->Get_Odstraneni(), "6.1");
    PATH(s4()->Get_ZpusobNakladani()->Get_MimoSredr()->Get_MaterialoveVyuziti(), "38.7");
    PATH(s4()->Get_PlneniCilu()->Get_OpetovnePouzitiAVyuziti(), "95.3");
    PATH(s4()->Get_PlneniCilu()->Get_OpetovnePouzitiARecyklace(), "86.1");
    PATH(s5()->Get_HmotnostOdpadu()->Get_CelkovaHmotnost(), "240.3");
    PATH(s5()->Get_HmotnostOdpadu()->Get_ZelezneKovy(), "171.2");
    PATH(s5()->Get_HmotnostOdpadu()->Get_NezelezneKovy(), "14.6");
    PATH(s5()->Get_HmotnostOdpadu()->Get_LehkaFrakce(), "41.9");
    PATH(s5()->Get_HmotnostOdpadu()->Get_TezkaFrakce(), "12.6");
    PATH(s5()->Get_ZpusobNakladani()->Get_ZelezneKovy()->Get_MaterialoveVyuziti(), "171.2");
    PATH(s5()->Get_ZpusobNakladani()->Get_NezelezneKovy()->Get_Odstraneni(), "0.5");
    PATH(s5()->Get_ZpusobNakladani()->Get_LehkaFrakce()->Get_EnergetickeVyuziti(), "14.4");
    PATH(s5()->Get_ZpusobNakladani()->Get_TezkaFrakce()->Get_MaterialoveVyuziti(), "11.1");
    PATH(s5()->Get_ZpusobNakladani()->Get_Celkem()->Get_Odstraneni(), "6.1");

    // A balance row's partner is the row with the same partnerIndex: here the first partner
    // row, which stands before the waste rows.
    EXPECT_EQ(PartnerPosition(s2()->Get_PartnerSeq(), b2(0, 0)->Get_PartnerIndex()), 0);
    // The value 8 fails against the first row's 7 at i = 0 and is found at i = 1.
    EXPECT_EQ(PartnerPosition(s2()->Get_PartnerSeq(), b3(0, 0)->Get_PartnerIndex()), 1);
    // "zpusobNakladani" has a class of its own in each section.
    EXPECT_EQ(ClassOf(s4()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL4TabulkaTyp::Class);
    EXPECT_EQ(ClassOf(s5()->Get_ZpusobNakladani()), &TXMLZpusobNakladaniL5TabulkaTyp::Class);
    // Equal counts mean every getter above found an existing element. A wrong name would have
    // appended one and raised the count.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

} // namespace
