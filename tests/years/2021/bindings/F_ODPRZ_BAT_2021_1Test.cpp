// The battery take-back report read through its 2021 binding from the root down. The tags
// "skupina1" to "skupina3" and "zaznam" each stand for two types depending on their parent.
#include "years/2021/bindings/F_ODPRZ_BAT_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODPRZ_BAT_2021_1;

namespace {

// Reads the battery report from the top down, covering both meanings of "skupina1" to "skupina3"
// and of "zaznam". It ends with class checks and an element-count check.
TEST(F_ODPRZ_BAT_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODPRZ_BAT* root = BindFixture<IXMLF_ODPRZ_BAT>(doc, "F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", TXMLF_ODPRZ_BAT::Class);
    // The count is taken before any getter runs, so the last line can show that the walk added no
    // elements to the tree.
    const int elements = CountElements(root);

    auto s1 = [&] { return root->Get_Sekce1(); };
    auto s2 = [&] { return root->Get_Sekce2(); };
    // prim and sek are the primary and secondary parts of group 1 inside section 2. They belong to
    // a different class from the root's own skupina1, which g1 reaches.
    auto prim = [&] { return s2()->Get_Skupina1()->Get_Primarni(); };
    auto sek = [&] { return s2()->Get_Skupina1()->Get_Sekundarni(); };
    // g1 is the root's skupina1, which carries sections 3 to 6 for group 1. Groups 2 and 3 have
    // the same layout further down.
    auto g1 = [&] { return root->Get_Skupina1(); };
    auto t4 = [&] { return g1()->Get_Sekce4(); };
    auto t6 = [&] { return g1()->Get_Sekce6(); };
    auto s7 = [&] { return root->Get_Sekce7(); };
    auto s8 = [&] { return root->Get_Sekce8(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_Form_version(), "2021.1");
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "00287831");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr()->Get_IczujNazev(),
         "Ostrava – Mariánské Hory a Hulváky");
    // Enumerated values come back as the fixture's text, here an upper-case name.
    PATH(s1()->Get_OhlasovatelOstatni()->Get_ZpusobPlneniPovinnostiVyberVycet(), "KOLEKTIVNI_SYSTEM");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Jmeno(), "Ondřej");
    PATH(s1()->Get_ZaSpravnost()->Get_Jmeno(), "Ing. Pavla");
    PATH(s1()->Get_ZaSpravnost()->Get_Prijmeni(), "Műllerová");

    // Each selection flag stands before the group it selects.
    PATH(ChildNames(s2()), "vyber1 skupina1 vyber2 skupina2 vyber3 skupina3");
    // The three flags read as text. Group 2 is marked "false", yet its cells are still present and
    // are read below.
    PATH(s2()->Get_Vyber1(), "true");
    PATH(s2()->Get_Vyber2(), "false");
    PATH(s2()->Get_Vyber3(), "true");
    // The fixture's primary cells add up to their total: 41.250 + 3.8 + 12.04 + 0.615 + 0.2 =
    // 57.905. The test compares each cell as text and checks no sum.
    PATH(prim()->Get_Alkalicke(), "41.250");
    PATH(prim()->Get_Zinkove(), "3,8");
    PATH(prim()->Get_Lithiove(), "12.04");
    PATH(prim()->Get_Knoflikove(), "0.615");
    PATH(prim()->Get_Jine(), "0.2");
    PATH(prim()->Get_Celkem(), "57.905");
    // The secondary cells also add up: 1.1 + 6.42 + 22.7 + 2.05 + 0.31 = 32.58. Adding the primary
    // total, 57.905 + 32.58 gives the group total of 90.485 read below.
    PATH(sek()->Get_NiklKadmiove(), "1.1");
    PATH(sek()->Get_NiklMetalhydridove(), "6.42");
    PATH(sek()->Get_LiIonLiPol(), "22.7");
    PATH(sek()->Get_Olovene(), "2.05");
    PATH(sek()->Get_Jine(), "0.31");
    PATH(sek()->Get_Celkem(), "32.58");
    PATH(s2()->Get_Skupina1()->Get_Celkem(), "90.485");
    // 310.4 + 8.2 + 1.05 + 44.9 + 0 = 364.55, which is the group 2 total read below.
    PATH(s2()->Get_Skupina2()->Get_Olovene(), "310.4");
    PATH(s2()->Get_Skupina2()->Get_NiklKadmiove(), "8.2");
    PATH(s2()->Get_Skupina2()->Get_NiklMetalhydridove(), "1.05");
    PATH(s2()->Get_Skupina2()->Get_LiIonLiPol(), "44.9");
    PATH(s2()->Get_Skupina2()->Get_Jine(), "0");
    PATH(s2()->Get_Skupina2()->Get_Celkem(), "364.55");
    PATH(s2()->Get_Skupina3()->Get_Olovene(), "1204.77");
    PATH(s2()->Get_Skupina3()->Get_Jine(), "3.3");
    PATH(s2()->Get_Skupina3()->Get_Celkem(), "1208.07");

    // The first period repeats the group 1 total of 90.485, and 90.485 + 84.1 + 79.66 = 254.245,
    // the total of section 3.
    PATH(g1()->Get_Sekce3()->Get_ObdobiX1(), "90.485");
    PATH(g1()->Get_Sekce3()->Get_ObdobiX2(), "84.1");
    PATH(g1()->Get_Sekce3()->Get_ObdobiX3(), "79,66");
    PATH(g1()->Get_Sekce3()->Get_Celkem(), "254.245");
    PATH(t4()->Get_MnozstviOdObci(), "10.70");
    PATH(t4()->Get_MnozstviUPoslednichProdejcu(), "11.81");
    PATH(t4()->Get_MnozstviJinyZpusobZajisteni(), "12.92");
    PATH(t4()->Get_MnozstviOdZpracovateluEl(), "13.03");
    PATH(t4()->Get_MnozstviOdZpracovateluAV(), "14.14");
    PATH(t4()->Get_MnozstviCelkem(), "15.25");
    PATH(t4()->Get_MnozstviOlovene(), "16.36");
    PATH(t4()->Get_MnozstviNiCd(), "17.47");
    PATH(t4()->Get_MnozstviNiMH(), "18.58");
    PATH(t4()->Get_MnozstviLiIonLiPol(), "19.69");
    PATH(t4()->Get_MnozstviJine(), "20.70");
    PATH(t4()->Get_MnozstviPrevodZeSkladu(), "21.81");
    PATH(t4()->Get_ZpusobNakladaniMaterVyuziti(), "22.92");
    PATH(t4()->Get_ZpusobNakladaniEnergVyuziti(), "23.03");
    PATH(t4()->Get_ZpusobNakladaniOdstraneni(), "24.14");
    PATH(t4()->Get_ZpusobNakladaniSpalovani(), "25.25");
    PATH(t4()->Get_ZpusobNakladaniNaSkladu(), "26.36");
    PATH(t4()->Get_ZpusobNakladaniVyvozDoEU(), "27.47");
    PATH(t4()->Get_ZpusobNakladaniVyvozMimoEU(), "28.58");
    PATH(t4()->Get_DosazenaUrovenZpetOdberu(), "29.69");
    // Count is compared as text through PATH. Get_Zaznam takes a zero-based index, so the two
    // records are 0 and 1.
    PATH(g1()->Get_Sekce5()->Count(), "2");
    PATH(g1()->Get_Sekce5()->Get_Zaznam(0)->Get_ZpusobNakladaniKod(), "R4");
    PATH(g1()->Get_Sekce5()->Get_Zaznam(0)->Get_PredaneMnozstvi(), "31.406");
    PATH(g1()->Get_Sekce5()->Get_Zaznam(0)->Get_Partner()->Get_Subjekt()->Get_Nazev(), "Hutní recyklace baterií Příbram a.s.");
    PATH(g1()->Get_Sekce5()->Get_Zaznam(0)->Get_Partner()->Get_Subjekt()->Get_Icob()->Get_Icob(), "CZH00B0044");
    PATH(g1()->Get_Sekce5()->Get_Zaznam(1)->Get_ZpusobNakladaniKod(), "N7");
    PATH(g1()->Get_Sekce5()->Get_Zaznam(1)->Get_PredaneMnozstvi(), "2,75");
    // The second record's partner is a foreign subject, reached through a different getter from
    // the first record's domestic subject.
    PATH(g1()->Get_Sekce5()->Get_Zaznam(1)->Get_Partner()->Get_ZahranicniSubjekt()->Get_StatKod(), "DE");
    PATH(t6()->Get_Olovene()->Get_ZpracovavaneMnozstvi(), "40.01");
    PATH(t6()->Get_Olovene()->Get_Recyklace(), "35.8");
    PATH(t6()->Get_Olovene()->Get_Ucinnost(), "71.1");
    PATH(t6()->Get_NiklKadmiove()->Get_ZpracovavaneMnozstvi(), "41.11");
    PATH(t6()->Get_Kadmium()->Get_Recyklace(), "37.8");
    PATH(t6()->Get_Ostatni()->Get_Ucinnost(), "80.1");
    // These are the same sections under the root's skupina2 and skupina3. One cell of each is read
    // to show that they bind to their own data, not to group 1's.
    PATH(root->Get_Skupina2()->Get_Sekce4()->Get_MnozstviOdObci(), "20.40");
    PATH(root->Get_Skupina2()->Get_Sekce5()->Get_Zaznam(0)->Get_PredaneMnozstvi(), "62.406");
    PATH(root->Get_Skupina2()->Get_Sekce6()->Get_Ostatni()->Get_Ucinnost(), "81.2");
    PATH(root->Get_Skupina3()->Get_Sekce4()->Get_DosazenaUrovenZpetOdberu(), "49.09");
    PATH(root->Get_Skupina3()->Get_Sekce5()->Get_Zaznam(1)->Get_PredaneMnozstvi(), "6,75");
    PATH(root->Get_Skupina3()->Get_Sekce6()->Get_Olovene()->Get_ZpracovavaneMnozstvi(), "120.01");

    // Here "zaznam" is a collection with Count and Get_Item, unlike section 5, where Get_Zaznam
    // takes the index itself.
    PATH(s7()->Get_Zaznam()->Count(), "3");
    PATH(s7()->Get_Zaznam()->Get_Item(0)->Get_Cislo(), "1");
    PATH(s7()->Get_Zaznam()->Get_Item(0)->Get_Vyrobce(), "Akumulátory Morava s.r.o.");
    PATH(s7()->Get_Zaznam()->Get_Item(1)->Get_Vyrobce(), "Baterie Čechy a.s.");
    PATH(s7()->Get_Zaznam()->Get_Item(1)->Get_Ico(), "47002191");
    // A negative number reads back as written, minus sign included.
    PATH(s7()->Get_Zaznam()->Get_Item(2)->Get_Cislo(), "-3");
    // A record with an empty Ico column reads as empty text.
    PATH(s7()->Get_Zaznam()->Get_Item(2)->Get_Ico(), "");
    PATH(s7()->Get_Soubor()->Get_FormFileKey(), "sekce7-soubor");
    PATH(s7()->Get_Soubor()->Get_FileName(), "výrobci_2021.xlsx");
    // The content is compared as the stored text; nothing is decoded.
    PATH(s7()->Get_Soubor()->Get_Data(), "JVBERi0xLjcKsekce7soubor");

    // Each of annexes 1 to 8 is read through at least one of its label, link or file.
    PATH(s8()->Get_Priloha1()->Get_Oznaceni(), "Příloha č. 1 – místa zpětného odběru");
    PATH(s8()->Get_Priloha1()->Get_Url(), "https://www.akumulatory-morava.cz/zprava-2021/priloha1");
    PATH(s8()->Get_Priloha1()->Get_Soubor()->Get_FileName(), "příloha_1.pdf");
    PATH(s8()->Get_Priloha2()->Get_Oznaceni(), "Příloha č. 2 – smlouvy s obcemi");
    PATH(s8()->Get_Priloha3()->Get_Oznaceni(), "Příloha č. 3 – dostupnost míst v obcích");
    PATH(s8()->Get_Priloha4()->Get_Url(), "https://www.akumulatory-morava.cz/zprava-2021/priloha4");
    PATH(s8()->Get_Priloha5()->Get_Soubor()->Get_FormFileKey(), "priloha5");
    PATH(s8()->Get_Priloha6()->Get_Oznaceni(), "Příloha č. 6 – náklady a výnosy");
    PATH(s8()->Get_Priloha7()->Get_Oznaceni(), "Příloha č. 7 – žádost o čerpání");
    PATH(s8()->Get_Priloha8()->Get_Soubor()->Get_FileName(), "příloha_8.pdf");
    PATH(s8()->Get_Poznamky(), "Údaje za skupinu 2 nejsou vykazovány – výrobce je neuvádí na trh.");
    PATH(s8()->Get_SamostatnaPrilohaRocniZpravy()->Get_Soubor()->Get_FileName(), "samostatná_příloha.pdf");
    // Each annex has a single file, but section 8 itself holds a list of files, read by zero-based
    // index.
    PATH(s8()->Get_Soubor()->Count(), "2");
    PATH(s8()->Get_Soubor()->Get_Item(0)->Get_FileName(), "fotodokumentace.zip");
    PATH(s8()->Get_Soubor()->Get_Item(1)->Get_FormFileKey(), "dalsi-2");
    PATH(s8()->Get_Soubor()->Get_Item(1)->Get_ContentTyp(), "application/pdf");
    // The same tags in other parents are other types.
    EXPECT_EQ(ClassOf(s2()->Get_Skupina2()), &TXMLSkupina2Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina2()), &TXMLSekceSkupina2Typ::Class);
    EXPECT_EQ(ClassOf(root->Get_Skupina3()->Get_Sekce5()), &TXMLTabulka5Typ::Class);
    EXPECT_EQ(ClassOf(s7()->Get_Zaznam()->Get_Item(0)), &TXMLTabulka7ZaznamTyp::Class);
    // Section 5 records have their own class, distinct from the section 7 records checked just
    // above.
    EXPECT_EQ(ClassOf(g1()->Get_Sekce5()->Get_Zaznam(0)), &TXMLTabulka5ZaznamTyp::Class);
    // An equal count shows that each getter above found an element the fixture already holds.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

} // namespace
