// The tyre take-back report read through its 2021 binding from the root down; the entries of
// table 2 are the items of "tabulka2", two levels below section 2.
#include "years/2021/bindings/F_ODPRZ_PNEU_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODPRZ_PNEU_2021_1;

namespace {

TEST(F_ODPRZ_PNEU_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    // Binds the fixture file into doc under the root element name and the root class; root points
    // into doc, which stays in scope for the whole test.
    IXMLF_ODPRZ_PNEU* root = BindFixture<IXMLF_ODPRZ_PNEU>(doc, "F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", TXMLF_ODPRZ_PNEU::Class);
    // The element count is taken before any getter runs, so the check at the end can show whether
    // walking the getters added elements to the tree.
    const int elements = CountElements(root);

    // Each lambda repeats its walk from the root at every call, so every PATH line below goes
    // through the whole getter chain again rather than through a stored pointer.
    auto s1 = [&] { return root->Get_Sekce1(); };
    auto t1 = [&] { return root->Get_Sekce2()->Get_Tabulka1a2()->Get_Tabulka1(); };
    auto odber = [&] { return t1()->Get_CelkoveMnozstviZpetneOdebranychPneumatik(); };
    auto nakladani = [&] { return t1()->Get_ZpusobNakladaniSeZpetneOdebranymiPneumatikami(); };
    auto t2 = [&] { return root->Get_Sekce2()->Get_Tabulka1a2()->Get_Tabulka2(); };
    auto s3 = [&] { return root->Get_Sekce3(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_User_agent_version(), "4.12.3");
    // The choice holds a single child, so its name list is just that one element.
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "doplnene");
    PATH(s1()->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Get_EvidencniCislo(), "PNEU-2021-00093");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "00261611");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova()->Get_CastObceNazev(),
         "Horní Kosov");
    // Only the element's name is checked; the test reads none of its values.
    PATH(s1()->Get_OhlasovatelOstatni()->NodeName(), "ohlasovatelOstatni");
    PATH(s1()->Get_Provozovna()->Get_EvidencniCislo()->Get_EvidencniCisloPovinneOsoby(), "PO-PNEU-00417");
    PATH(s1()->Get_Provozovna()->Get_EvidencniCislo()->Get_EvidencniCisloProvozovatele(), "KS-PNEU-003");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Prijmeni(), "Čermáková");
    PATH(s1()->Get_Poznamky(), "Doplněno o pneumatiky z pneuservisů v Pelhřimově.");

    PATH(t1()->Get_MnozstviPneumatikUvedenychNaTrhVTunach(), "1842.305");
    PATH(odber()->Get_Obec(), "312.4");
    // The expected text keeps the decimal comma, unlike the other quantities in this row.
    PATH(odber()->Get_Prumysl(), "655,12");
    PATH(odber()->Get_Obchod(), "801.9");
    PATH(odber()->Get_Celkem(), "1769.42");
    PATH(odber()->Get_UrovenZpetnehoOdberu(), "96.04");
    PATH(t1()->Get_PrevodZeSkladuK31ProsinciPredchozihoRoku(), "44.7");
    PATH(nakladani()->Get_OpetovnePouziti(), "38.1");
    PATH(nakladani()->Get_MaterialoveVyuziti(), "1102.66");
    PATH(nakladani()->Get_EnergetickeVyuziti(), "590.2");
    PATH(nakladani()->Get_OdstraneniSpalovanim(), "2.5");
    PATH(nakladani()->Get_JinyZpusobNakladani(), "11");
    PATH(nakladani()->Get_ZustatekNaSkladuK31ProsinciVykazovanehoRoku(), "69.66");
    // Table 2 holds three entries, read below at indexes 0 to 2.
    PATH(t2()->Count(), "3");
    PATH(t2()->Get_Tabulka2Seq(0)->Get_KodZpusobNakladani(), "R3");
    PATH(t2()->Get_Tabulka2Seq(0)->Get_PredaneMnozstvi(), "1102.66");
    PATH(t2()->Get_Tabulka2Seq(0)->Get_Partner()->Get_Subjekt()->Get_Nazev(), "Gumárny Humpolec s.r.o.");
    PATH(t2()->Get_Tabulka2Seq(0)->Get_Partner()->Get_Subjekt()->Get_Ic(), "04875265");
    PATH(t2()->Get_Tabulka2Seq(1)->Get_KodZpusobNakladani(), "R1");
    // The second partner's house number is expected as empty text.
    PATH(t2()->Get_Tabulka2Seq(1)->Get_Partner()->Get_Subjekt()->Get_CisloOrientacni(), "");
    // The third entry's partner is a foreign subject, so its choice names zahranicniSubjekt
    // instead of subjekt and its country name is read through that getter.
    PATH(ChildNames(t2()->Get_Tabulka2Seq(2)->Get_Partner()), "zahranicniSubjekt");
    PATH(t2()->Get_Tabulka2Seq(2)->Get_Partner()->Get_ZahranicniSubjekt()->Get_StatNazev(), "Rakousko");

    PATH(s3()->Get_Priloha1()->Get_Oznaceni(), "Příloha 1: místa zpětného odběru");
    PATH(s3()->Get_Priloha1()->Get_Url(), "https://www.pneuservis-vysocina.cz/vykaz/2021/p1.pdf");
    PATH(s3()->Get_Priloha1()->Get_Soubor()->Get_FormFileKey(), "pneu-priloha1");
    PATH(s3()->Get_Priloha2()->Get_Oznaceni(), "Příloha 2: smlouvy s obcemi");
    PATH(s3()->Get_Priloha3()->Get_Oznaceni(), "Příloha 3: změna údajů v seznamu");
    PATH(s3()->Get_Priloha4()->Get_Oznaceni(), "Příloha 4: povinné osoby ve společném plnění");
    PATH(s3()->Get_Priloha5()->Get_Url(), "https://www.pneuservis-vysocina.cz/vykaz/2021/p5.pdf");
    PATH(s3()->Get_Priloha6()->Get_Soubor()->Get_FileName(), "pneu_příloha_6.pdf");
    PATH(s3()->Get_Komentar(), "Úroveň zpětného odběru přepočtena dle hmotnosti pneumatik uvedených na trh.");
    PATH(s3()->Get_SamostatnaPrilohaRocniZpravy()->Get_Soubor()->Get_FileName(), "roční_zpráva_příloha.pdf");
    // Any getter above that named an element absent from the file would raise the count, and this
    // check then fails with the message shown.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

} // namespace
