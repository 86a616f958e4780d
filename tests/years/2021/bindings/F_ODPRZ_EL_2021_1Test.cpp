// The electrical equipment take-back report read through its 2021 binding from the root down:
// the seven groups of tables 1 and 4 (one tag set, two classes), tables 2 and 3 per group with
// the wastes as items of table 3, the partners, and the annexes of table 5.
#include "years/2021/bindings/F_ODPRZ_EL_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODPRZ_EL_2021_1;

namespace {

// Reads the electrical equipment report from the top down. The repeated tables of section 3 are
// reached by index, and the group tags of tables 1 and 4 are checked against their classes.
TEST(F_ODPRZ_EL_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODPRZ_EL* root = BindFixture<IXMLF_ODPRZ_EL>(doc, "F_ODPRZ_EL.xml", "F_ODPRZ_EL", TXMLF_ODPRZ_EL::Class);
    const int elements = CountElements(root);

    auto s1 = [&] { return root->Get_Sekce1(); };
    auto s2 = [&] { return root->Get_Sekce2(); };
    auto s3 = [&] { return root->Get_Sekce3(); };
    // t2 and t3 take the zero-based index of an item in section 3's table sequence, so both halves
    // of one item come from the same index.
    auto t2 = [&](int i) { return s3()->Get_Tabulka2a3Seq()->Get_Item(i)->Get_Tabulka2(); };
    auto t3 = [&](int i) { return s3()->Get_Tabulka2a3Seq()->Get_Item(i)->Get_Tabulka3(); };
    // bil(i, j, k) is balance row k of waste j in table 3 of item i, with each index zero-based.
    // For example, bil(1, 0, 2) is the third balance row of the first waste of the second item.
    auto bil = [&](int i, int j, int k) { return t3(i)->Get_OdpadList3Seq(j)->Get_BilanceSeq()->Get_Item(k); };
    // zpet, oddel and odpady all belong to the first item's table 2 and serve the long read of its
    // columns.
    auto zpet = [&] { return t2(0)->Get_MnozstviZpetneOdebranychElektrozarizeni(); };
    auto oddel = [&] { return t2(0)->Get_MnozstviOddeleneSebranychElektroodpadu(); };
    auto odpady = [&] { return t2(0)->Get_ZpusobNakladaniSElektroodpady(); };
    // partner(i) takes a zero-based index, while each partner's own PartnerIndex in the fixture
    // counts from 1.
    auto partner = [&](int i) { return s3()->Get_PartnerSeq()->Get_Item(i); };
    auto s4 = [&] { return root->Get_Sekce4(); };
    auto s5 = [&] { return root->Get_Sekce5(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_User_agent(), "Formulářový klient odpadových hlášení");
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Nazev(),
         "Elektrosystém Bohemia, z. s. – kolektivní systém");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "00303721");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaRadkova()->Get_RadekAdresy1(),
         "Na Florenci 2116/15");
    PATH(s1()->Get_OhlasovatelOstatni()->Get_Orp(), "1000");
    PATH(s1()->Get_Provozovna()->Get_EvidencniCislo()->Get_EvidencniCisloVyrobce(), "04875265");
    PATH(s1()->Get_Provozovna()->Get_EvidencniCislo()->Get_EvidencniCisloProvozovatele(), "KS-EZ-0012");
    // provozovnaOstatni is checked only by its node name, which shows that the getter reaches an
    // element with the expected tag.
    PATH(s1()->Get_ProvozovnaOstatni()->NodeName(), "provozovnaOstatni");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Prijmeni(), "Löwyová");

    // The group flag comes back as text; group 5 reads "false" further down.
    PATH(s2()->Get_Skupina1()->Get_JeSkupinaVybrana(), "true");
    PATH(s2()->Get_Skupina1()->Get_VlastniVyroba()->Get_Tuny(), "112.05");
    PATH(s2()->Get_Skupina1()->Get_VlastniVyroba()->Get_Ks(), "4007");
    PATH(s2()->Get_Skupina1()->Get_Dovoz()->Get_Tuny(), "301,02");
    PATH(s2()->Get_Skupina1()->Get_Dovoz()->Get_Ks(), "9503");
    PATH(s2()->Get_Skupina1()->Get_Vyvoz()->Get_Tuny(), "25.00");
    PATH(s2()->Get_Skupina1()->Get_Vyvoz()->Get_Ks(), "901");
    PATH(s2()->Get_Skupina1()->Get_UvedenoNaTrhVCr()->Get_Tuny(), "388.40");
    PATH(s2()->Get_Skupina1()->Get_UvedenoNaTrhVCr()->Get_Ks(), "12609");
    PATH(s2()->Get_Skupina2()->Get_VlastniVyroba()->Get_Ks(), "8007");
    PATH(s2()->Get_Skupina3()->Get_JeSkupinaVybrana(), "true");
    // Groups 4a and 4b have separate getters and separate elements, each with the same columns as
    // the other groups.
    PATH(s2()->Get_Skupina4a()->Get_Dovoz()->Get_Tuny(), "1201,32");
    PATH(s2()->Get_Skupina4b()->Get_Vyvoz()->Get_Ks(), "4501");
    PATH(s2()->Get_Skupina5()->Get_JeSkupinaVybrana(), "false");
    PATH(s2()->Get_Skupina6()->Get_VlastniVyroba()->Get_Tuny(), "712.65");

    // Table items and partners alternate in the file, yet each tag is gathered into one
    // collection. The Count reads below give two table items and three partners.
    PATH(ChildNames(s3()), "tabulka2a3Seq partnerSeq tabulka2a3Seq partnerSeq partnerSeq");
    PATH(s3()->Get_Tabulka2a3Seq()->Count(), "2");
    PATH(t2(0)->Get_SkupinaElektrozarizeniVyberVycet(), "SKUPINA_1");
    PATH(t2(0)->Get_MnozstviElektrozarizeniProSkupinu()->Get_Tuny(), "34.512");
    PATH(t2(0)->Get_MnozstviElektrozarizeniProSkupinu()->Get_Kusy(), "3603");
    PATH(zpet()->Get_Celkem()->Get_Tuny(), "21.03");
    PATH(zpet()->Get_Celkem()->Get_Kusy(), "900");
    PATH(zpet()->Get_NaSbernychDvorech()->Get_Tuny(), "20.13");
    PATH(zpet()->Get_UPoslednichProdejcu()->Get_Kusy(), "878");
    PATH(zpet()->Get_JinyZpusob()->Get_Tuny(), "18.33");
    PATH(oddel()->Get_Celkem()->Get_Kusy(), "630");
    PATH(oddel()->Get_NaSbernychDvorech()->Get_Tuny(), "16.31");
    PATH(oddel()->Get_UPoslednichProdejcu()->Get_Tuny(), "17.32");
    PATH(oddel()->Get_UKonecnychUzivatelu()->Get_Tuny(), "18.33");
    PATH(oddel()->Get_JinyZpusob()->Get_Kusy(), "658");
    PATH(t2(0)->Get_ZpusobNakladaniSElektrozarizenimi()->Get_OpetovnePouziti()->Get_Tuny(), "3.25");
    PATH(t2(0)->Get_ZpusobNakladaniSElektrozarizenimi()->Get_OpetovnePouziti()->Get_Kusy(), "42");
    PATH(odpady()->Get_ZpusobNakladaniSElektroodpadyCelkem()->Get_Tuny(), "9.00");
    PATH(odpady()->Get_MaterialoveVyuziti()->Get_Tuny(), "10.01");
    PATH(odpady()->Get_EnergetickeVyuziti()->Get_Tuny(), "11.02");
    PATH(odpady()->Get_Odstraneni()->Get_Tuny(), "12.03");
    PATH(odpady()->Get_OdstraneniSpalovanim()->Get_Tuny(), "13.04");
    PATH(odpady()->Get_JinyZpusobNakladani()->Get_Tuny(), "14.05");
    PATH(odpady()->Get_MnozstviOdpaduPrevedeneZMinulehoRoku()->Get_Tuny(), "15.06");
    PATH(odpady()->Get_ZustatekNaSkladuKeDni31ProsinceVykazovanehoRoku()->Get_Tuny(), "16.07");
    PATH(odpady()->Get_VyvozDoEuMaterialoveVyuziti()->Get_Tuny(), "17.08");
    PATH(odpady()->Get_VyvozDoEuOpetovnePouziti()->Get_Tuny(), "18.09");
    PATH(odpady()->Get_VyvozMimoEuMaterialoveVyuziti()->Get_Tuny(), "19.10");
    PATH(odpady()->Get_VyvozMimoEuOpetovnePouziti()->Get_Kusy(), "161");
    PATH(t2(0)->Get_Poznamka(), "Chladničky převzaté ve sběrných dvorech obcí.");
    // The Count of table 3 is the number of wastes, and OdpadList3Seq takes a waste's zero-based
    // index.
    PATH(t3(0)->Count(), "2");
    PATH(t3(0)->Get_OdpadList3Seq(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "160211");
    PATH(t3(0)->Get_OdpadList3Seq(0)->Get_KatalogoveCisloOdpadu()->Get_Nazev(),
         "Vyřazená zařízení obsahující chlorofluorouhlovodíky");
    PATH(t3(0)->Get_OdpadList3Seq(0)->Get_KategorieOdpaduVyberVycet(), "N");
    PATH(t3(0)->Get_OdpadList3Seq(0)->Get_BilanceSeq()->Count(), "2");
    PATH(bil(0, 0, 0)->Get_CelkoveMnozstviOdpadu(), "412.380");
    PATH(bil(0, 0, 0)->Get_KodZpusobuNakladani()->Get_Kod(), "AN3");
    // The balance row refers to a partner by number: "1" matches partner(0), whose PartnerIndex is
    // "1".
    PATH(bil(0, 0, 0)->Get_PartnerIndex(), "1");
    PATH(bil(0, 0, 0)->Get_UcelVyuziti(), "zpracování chladicích zařízení");
    PATH(bil(0, 0, 1)->Get_CelkoveMnozstviOdpadu(), "18,9");
    PATH(bil(0, 0, 1)->Get_KodZpusobuNakladani()->Get_Nazev(), "Vývoz do členských států EU");
    PATH(bil(0, 1, 0)->Get_UcelVyuziti(), "demontáž");
    PATH(t2(1)->Get_SkupinaElektrozarizeniVyberVycet(), "SKUPINA_4A");
    PATH(t2(1)->Get_Poznamka(), "Velká zařízení z posledních prodejců.");
    PATH(t3(1)->Count(), "1");
    PATH(t3(1)->Get_OdpadList3Seq(0)->Get_BilanceSeq()->Count(), "3");
    // Index "2" points to partner(1), the foreign subject whose country name also appears in the
    // purpose text read next. The test only compares the strings and does not follow the link.
    PATH(bil(1, 0, 1)->Get_PartnerIndex(), "2");
    PATH(bil(1, 0, 1)->Get_UcelVyuziti(), "opětovné použití – Ukrajina");
    PATH(bil(1, 0, 2)->Get_CelkoveMnozstviOdpadu(), "0.4");
    PATH(s3()->Get_PartnerSeq()->Count(), "3");
    PATH(partner(0)->Get_PartnerIndex(), "1");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Nazev(), "Zpracování elektroodpadu Kladno a.s.");
    PATH(partner(1)->Get_Partner()->Get_ZahranicniSubjekt()->Get_StatNazev(), "Ukrajina");
    // Partner 3 sits at partner(2), one less than its PartnerIndex.
    PATH(partner(2)->Get_PartnerIndex(), "3");
    PATH(partner(2)->Get_Partner()->Get_SubjektBezIc()->Get_Nazev(), "Opravna spotrebičov Žilina");
    PATH(partner(2)->Get_Partner()->Get_SubjektBezIc()->Get_Psc(), "010 01");

    // Table 4 is read across all its columns for group 1, and by one column for each other group.
    PATH(s4()->Get_Skupina1()->Get_CelkoveMnozstviZpracovanychElektroodpadu(), "211.04");
    PATH(s4()->Get_Skupina1()->Get_VyuzitiProcenta(), "85.5");
    PATH(s4()->Get_Skupina1()->Get_VyuzitiTuny(), "180,20");
    PATH(s4()->Get_Skupina1()->Get_OpetovnePouzitiProcenta(), "3.1");
    PATH(s4()->Get_Skupina1()->Get_OpetovnePouzitiTuny(), "6.6");
    PATH(s4()->Get_Skupina1()->Get_MaterialoveVyuzitiProcenta(), "76.0");
    PATH(s4()->Get_Skupina1()->Get_MaterialoveVyuzitiTuny(), "160.0");
    PATH(s4()->Get_Skupina2()->Get_VyuzitiTuny(), "360,21");
    PATH(s4()->Get_Skupina3()->Get_OpetovnePouzitiProcenta(), "5.1");
    PATH(s4()->Get_Skupina4a()->Get_CelkoveMnozstviZpracovanychElektroodpadu(), "844.34");
    PATH(s4()->Get_Skupina4b()->Get_MaterialoveVyuzitiTuny(), "800.4");
    PATH(s4()->Get_Skupina5()->Get_VyuzitiProcenta(), "90.5");
    PATH(s4()->Get_Skupina6()->Get_OpetovnePouzitiTuny(), "42.6");

    // Attachments are compared by key, file name, content type or stored data text; none is
    // decoded.
    PATH(s5()->Get_PrilohaCestneProhlaseni()->Get_FormFileKey(), "prilohaCestneProhlaseni-1");
    PATH(s5()->Get_PrilohaCestneProhlaseni()->Get_FileName(), "čestné_prohlášení.pdf");
    PATH(s5()->Get_PrilohaCestneProhlaseni()->Get_Data(), "UEsDBBQAAAAI0AGFkYXRhLXByaWxvaHk=");
    PATH(s5()->Get_PrilohaSPopisemZmen()->Get_FileName(), "popis_změn_2021.docx");
    PATH(s5()->Get_PrilohaSUvedenimHospodareni()->Get_FileName(), "hospodaření_s_příspěvky.xlsx");
    PATH(s5()->Get_PrilohaDokladOZarukach()->Get_FileName(), "doklad_o_zárukách.pdf");
    PATH(s5()->Get_PrilohaSPopisemZpusobu()->Get_FileName(), "kontrola_systému.pdf");
    PATH(s5()->Get_PrilohaSeznamVyrobcu()->Get_ContentTyp(), "text/csv");
    PATH(s5()->Get_PrilohaSeznamProvozovatelu()->Get_FileName(), "seznam_provozovatelů_FVE.csv");
    PATH(s5()->Get_PrilohaJinePrilohy()->Get_ContentTyp(), "application/zip");
    // The group tags of tables 1 and 4 are registered per parent with their own classes.
    EXPECT_EQ(ClassOf(s2()->Get_Skupina4a()), &TXMLTab1SkupinaTyp::Class);
    // Under section 4 the same group tag has the table 4 class, so the two getters named
    // Get_Skupina4a return different types.
    EXPECT_EQ(ClassOf(s4()->Get_Skupina4a()), &TXMLTab4SkupinaTyp::Class);
    // This compares with the count taken right after binding; the walk must leave the tree as it
    // found it.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

} // namespace
