// The electrical-waste processing and production report read through its 2021 binding from
// the root down: a supplementary report of a natural person in business.
#include "years/2021/bindings/F_ODP_PROD_EL_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_PROD_EL_2021_1;

namespace {

// Same walk as the other reports: count the elements first, read every section through getters,
// then count again.
TEST(F_ODP_PROD_EL_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODP_PROD_EL* root = BindFixture<IXMLF_ODP_PROD_EL>(doc, "F_ODP_PROD_EL.xml", "F_ODP_PROD_EL", TXMLF_ODP_PROD_EL::Class);
    const int elements = CountElements(root);

    auto s1 = [&] { return root->Get_Sekce1(); };
    // The company choice is read through its FyzickaOsobaPodnikajici branch, the one this fixture
    // holds.
    auto podnikatel = [&] { return s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_FyzickaOsobaPodnikajici(); };
    auto radkova = [&] { return s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaRadkova(); };
    auto prov = [&] { return s1()->Get_Provozovna(); };
    auto adresaCr = [&] { return prov()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(); };
    auto odpad = [&](int i) { return root->Get_Sekce2()->Get_OdpadSeq()->Get_Item(i); };
    auto bilance = [&](int i, int j) { return odpad(i)->Get_BilanceSeq()->Get_Item(j); };
    // Unlike the other lambdas, partner steps one level past the partnerSeq row into its Partner
    // element. The row's own partnerIndex is therefore read through Get_PartnerSeq directly below.
    auto partner = [&](int i) { return root->Get_Sekce2()->Get_PartnerSeq()->Get_Item(i)->Get_Partner(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_User_agent_version(), "4.12.3");
    // The choice holds doplnene here, so its EvidencniCislo can be read next.
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "doplnene");
    PATH(s1()->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Get_EvidencniCislo(), "HL-2021-004518");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Overovatel()->Get_OrpSop()->Get_OrpSopText(), "Olomouc");
    PATH(s1()->Get_OverovatelOstatni()->NodeName(), "overovatelOstatni");
    PATH(podnikatel()->Get_Osoba()->Get_Jmeno(), "Radek");
    PATH(podnikatel()->Get_Osoba()->Get_Prijmeni(), "Šťastný");
    PATH(podnikatel()->Get_Nazev(), "Radek Šťastný – Elektrorecyklace Haná");
    PATH(podnikatel()->Get_Ic(), "60947811");
    PATH(radkova()->Get_RadekAdresy3(), "779 00 Olomouc");
    PATH(s1()->Get_OhlasovatelOstatni()->Get_Orp(), "7102");
    PATH(s1()->Get_OhlasovatelOstatni()->Get_Cznace(), "38320");
    // The flag reads as "0" here, and the element is present, since the final count does not grow.
    PATH(prov()->Get_NuloveHlaseni(), "0");
    PATH(prov()->Get_Icz()->Get_Icz(), "CZM00318");
    PATH(prov()->Get_Nazev(), "Demontážní linka elektrozařízení Holice");
    PATH(adresaCr()->Get_IczujNazev(), "Olomouc – Holice");
    PATH(adresaCr()->Get_OkresKod(), "CZ0712");
    PATH(prov()->Get_Orp(), "7102");
    PATH(s1()->Get_ProvozovnaOstatni()->Get_IntegrovanePovoleni()->Get_Pid(), "MZPR0E7F8G9H");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Kontakt()->Get_Telefon()->Get_Cislo(), "585 224 310");
    PATH(s1()->Get_Poznamka(), "Opravné hlášení – doplněny výstupy z demontáže chladicích zařízení.");

    PATH(root->Get_Sekce2()->Get_OdpadSeq()->Count(), "2");
    PATH(odpad(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "160211");
    PATH(odpad(0)->Get_KategorieOdpaduVyberVycet(), "N");
    PATH(odpad(0)->Get_OznaceniSkupiny(), "1");
    PATH(odpad(0)->Get_BilanceSeq()->Count(), "2");
    PATH(bilance(0, 0)->Get_MnozstviOdpadu()->Get_Celkem(), "84.215");
    PATH(bilance(0, 0)->Get_MnozstviOdpadu()->Get_ZTohoPodleSloupce8(), "84.215");
    PATH(bilance(0, 0)->Get_KodZpusobuNakladani()->Get_Kod(), "BN1");
    PATH(bilance(0, 0)->Get_KodZpusobuNakladani()->Get_Nazev(), "Převzetí odpadu od jiné osoby");
    // Balance row (0, 0) names partner index 10, the value held by the first partnerSeq row below.
    PATH(bilance(0, 0)->Get_PartnerIndex(), "10");
    PATH(bilance(0, 0)->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(), "ZPO/2015/22");
    PATH(bilance(0, 0)->Get_OsvedceniPo01012016()->Get_CisloOsvedceni(), "ZPO/2017/301");
    PATH(bilance(0, 1)->Get_MnozstviOdpadu()->Get_Celkem(), "83,9");
    // No partnerSeq row carries 0, yet the value is still read and checked like any other.
    PATH(bilance(0, 1)->Get_PartnerIndex(), "0");
    PATH(odpad(1)->Get_OznaceniSkupiny(), "4a");
    PATH(bilance(1, 0)->Get_MnozstviOdpadu()->Get_ZTohoPodleSloupce8(), "3.1");
    // 11 matches the second partnerSeq row.
    PATH(bilance(1, 0)->Get_PartnerIndex(), "11");
    PATH(root->Get_Sekce2()->Get_PartnerSeq()->Count(), "2");
    PATH(root->Get_Sekce2()->Get_PartnerSeq()->Get_Item(0)->Get_PartnerIndex(), "10");
    PATH(partner(0)->Get_Obec()->Get_Ic(), "00299308");
    PATH(partner(0)->Get_Obec()->Get_Icp()->Get_Icp(), "1000077665");
    PATH(root->Get_Sekce2()->Get_PartnerSeq()->Get_Item(1)->Get_PartnerIndex(), "11");
    PATH(partner(1)->Get_Subjekt()->Get_Nazev(), "Kovošrot Prostějov s.r.o.");
    // An empty Ics element reads as empty text, while its sibling Icob holds a value.
    PATH(partner(1)->Get_Subjekt()->Get_Ics()->Get_Ics(), "");
    PATH(partner(1)->Get_Subjekt()->Get_Icob()->Get_Icob(), "CZT00B0011");
    // The count check catches any getter above that named an element the fixture lacks, since such
    // a getter would have added it.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

} // namespace
