// The packaging statement read through its 2021 binding: the variant with annexes 2 and 3
// from the root down, the simplified statement with annex 4, and a file that holds several
// variants at once, whose getters each work on their own. Every row reached by its tag, and
// every column of one row per annex.
#include "years/2021/bindings/F_OBL_RV_2021_1.h"

#include "platform/xml/XmlErrors.h"
#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_OBL_RV_2021_1;

namespace {

// Binds the named fixture with the root tag "F_OBL_RV" and the root class TXMLF_OBL_RV. Each test
// in this file therefore starts from the same kind of root and differs only in the fixture file it
// reads.
IXMLF_OBL_RV* Bind(TXMLDocument& doc, const char* file)
{
    return BindFixture<IXMLF_OBL_RV>(doc, file, "F_OBL_RV", TXMLF_OBL_RV::Class);
}

// Walks the variant that carries annexes 2 and 3 and reads every cell it names through the
// binding. It then checks that the element total has not changed.
TEST(F_OBL_RV_2021_1, ReadsTheReusableAndOneWayStatementFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_OBL_RV* root = Bind(doc, "F_OBL_RV.xml");
    // The element count is taken before any getter runs. The comparison at the end of the test can
    // then tell whether the walk left the tree larger than the fixture.
    const int elements = CountElements(root);

    // Each path is a lambda rather than a stored pointer, so every read below goes down the whole
    // chain of getters from the root again. A wrong tag anywhere on a chain shows up in each cell
    // that passes through it.
    auto s1 = [&] { return root->Get_Sekce1(); };
    auto vyber = [&] { return root->Get_Sekce2()->Get_PrilohyVyber(); };
    auto v = [&] { return vyber()->Get_OpakovanePouzitelneAJednocestneObaly(); };
    auto p2 = [&] { return v()->Get_Priloha2(); };
    auto p3 = [&] { return v()->Get_Priloha3(); };
    auto pet2 = [&] { return p2()->Get_Plasty()->Get_Pet(); };
    auto jine3 = [&] { return p3()->Get_Jine(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_User_agent(), "Formulářový klient odpadových hlášení");
    // ChildNames gives the children's tag names in document order, separated by single spaces.
    // Here the kind of report is checked by which child the choice holds, not by reading a value.
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Nazev(), "Pivovar a sodovkárna Královo Pole a.s.");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "46347534");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr()->Get_CisloOrientacni(), "97a");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Kontakt()->Get_Email(), "prochazkova@pivovar-kp.cz");
    PATH(s1()->Get_IdentifikacniCisloDleSeznamuOsob(), "SO-2015-001872");
    // The choice holds only one variant, the one with annexes 2 and 3, so this test uses none of
    // the getters for the other variants.
    PATH(ChildNames(vyber()), "opakovanePouzitelneAJednocestneObaly");
    // Expected strings keep the fixture's spelling, including dashes, the multiplication sign and
    // diacritics, so the comparison also covers the text encoding of the read.
    PATH(v()->Get_PoznamkaP2(), "Vratné lahve a sudy – oběh 12×.");
    PATH(v()->Get_PoznamkaP3(), "Plechovky a PET lahve; povinnost přenesena na autorizovanou obalovou společnost.");
    // Annex 2 rows are read only through the reuse column here; one full row, PET plastics, is
    // read further down.
    PATH(p2()->Get_Sklo()->Get_OpakovanePouzito(), "49.512");
    // The same PET cell is read again through pet2 further down, and both routes must give
    // "172.814".
    PATH(p2()->Get_Plasty()->Get_Pet()->Get_OpakovanePouzito(), "172.814");
    PATH(p2()->Get_Plasty()->Get_Pvc()->Get_OpakovanePouzito(), "0");
    // Some expected numbers use a comma and others a point, exactly as the fixture writes them.
    // The test compares text and does not normalise the separator.
    PATH(p2()->Get_Plasty()->Get_Pe()->Get_OpakovanePouzito(), "10,185");
    PATH(p2()->Get_Plasty()->Get_Pp()->Get_OpakovanePouzito(), "2.918");
    PATH(p2()->Get_Plasty()->Get_Ps()->Get_OpakovanePouzito(), "372,072");
    PATH(p2()->Get_Plasty()->Get_Jine()->Get_OpakovanePouzito(), "171.163");
    PATH(p2()->Get_Plasty()->Get_Celkem()->Get_OpakovanePouzito(), "1,739");
    PATH(p2()->Get_PapirALepenka()->Get_OpakovanePouzito(), "68.807");
    PATH(p2()->Get_Kovy()->Get_Fe()->Get_OpakovanePouzito(), "2.798");
    PATH(p2()->Get_Kovy()->Get_FeZeSkvaryASpalovani()->Get_OpakovanePouzito(), "0");
    PATH(p2()->Get_Kovy()->Get_FeCelkem()->Get_OpakovanePouzito(), "216.221");
    PATH(p2()->Get_Kovy()->Get_Al()->Get_OpakovanePouzito(), "2.315");
    PATH(p2()->Get_Kovy()->Get_AlZeSkvaryASpalovani()->Get_OpakovanePouzito(), "2.903");
    PATH(p2()->Get_Kovy()->Get_AlCelkem()->Get_OpakovanePouzito(), "1,465");
    PATH(p2()->Get_Kovy()->Get_Celkem()->Get_OpakovanePouzito(), "24,978");
    PATH(p2()->Get_Drevo()->Get_OpakovanePouzito(), "141.080");
    PATH(p2()->Get_Jine()->Get_OpakovanePouzito(), "202.703");
    PATH(p2()->Get_ProdejniObaly()->Get_OpakovanePouzito(), "0");
    PATH(p2()->Get_Celkem()->Get_OpakovanePouzito(), "0.650");
    // Reads every column of the PET row of annex 2 in the order the getters list them, with the
    // two percentage columns last.
    PATH(pet2()->Get_Vyroba(), "1.074");
    PATH(pet2()->Get_DovozAPreshranicniPreprava(), "1.057");
    PATH(pet2()->Get_Vyvoz(), "0.512");
    PATH(pet2()->Get_UvedenoNaTrhCR(), "245.252");
    PATH(pet2()->Get_UvedenoDoObehuVCR(), "2,738");
    PATH(pet2()->Get_ZpetneOdebrano(), "713.654");
    PATH(pet2()->Get_OpakovanePouzito(), "172.814");
    PATH(pet2()->Get_VyrazenoZObehu(), "482.442");
    PATH(pet2()->Get_RecyklaceVCR(), "269.617");
    PATH(pet2()->Get_RecyklaceVJinychEU(), "134.032");
    PATH(pet2()->Get_RecyklaceMimoEU(), "74.960");
    PATH(pet2()->Get_OpravyDrevenychObalu(), "1.702");
    PATH(pet2()->Get_EnergetickeVyuziti(), "0,842");
    PATH(pet2()->Get_Jine(), "2.443");
    PATH(pet2()->Get_RecyklaceProcent(), "88.3");
    PATH(pet2()->Get_RecyklaceAEnergetickeVyuzitiProcent(), "93.5");
    // Annex 3 rows are read through the obligation base column; the full "jine" row follows after
    // them.
    PATH(p3()->Get_Sklo()->Get_ZakladPovinnosti(), "105.335");
    PATH(p3()->Get_Plasty()->Get_Pet()->Get_ZakladPovinnosti(), "2.715");
    PATH(p3()->Get_Plasty()->Get_Pvc()->Get_ZakladPovinnosti(), "0.066");
    PATH(p3()->Get_Plasty()->Get_Pe()->Get_ZakladPovinnosti(), "191,019");
    PATH(p3()->Get_Plasty()->Get_Pp()->Get_ZakladPovinnosti(), "619.648");
    PATH(p3()->Get_Plasty()->Get_Ps()->Get_ZakladPovinnosti(), "279.717");
    PATH(p3()->Get_Plasty()->Get_Jine()->Get_ZakladPovinnosti(), "679.042");
    PATH(p3()->Get_Plasty()->Get_Celkem()->Get_ZakladPovinnosti(), "682.475");
    PATH(p3()->Get_PapirALepenka()->Get_ZakladPovinnosti(), "0,739");
    PATH(p3()->Get_Kovy()->Get_Fe()->Get_ZakladPovinnosti(), "153.600");
    PATH(p3()->Get_Kovy()->Get_FeZeSkvaryASpalovani()->Get_ZakladPovinnosti(), "2.809");
    PATH(p3()->Get_Kovy()->Get_FeCelkem()->Get_ZakladPovinnosti(), "0");
    PATH(p3()->Get_Kovy()->Get_Al()->Get_ZakladPovinnosti(), "795.270");
    PATH(p3()->Get_Kovy()->Get_AlZeSkvaryASpalovani()->Get_ZakladPovinnosti(), "0");
    PATH(p3()->Get_Kovy()->Get_AlCelkem()->Get_ZakladPovinnosti(), "2.937");
    PATH(p3()->Get_Kovy()->Get_Celkem()->Get_ZakladPovinnosti(), "748.673");
    PATH(p3()->Get_Drevo()->Get_ZakladPovinnosti(), "445.766");
    // This is the same element as jine3()->Get_ZakladPovinnosti() below, which must also give
    // "702,966".
    PATH(p3()->Get_Jine()->Get_ZakladPovinnosti(), "702,966");
    PATH(p3()->Get_ProdejniObaly()->Get_ZakladPovinnosti(), "221.757");
    PATH(p3()->Get_Celkem()->Get_ZakladPovinnosti(), "145.133");
    // jine3 is the "jine" row of annex 3 itself, not the "jine" column of a row, and it is read
    // across all its columns here.
    PATH(jine3()->Get_VyrobaJednocestne(), "58.611");
    PATH(jine3()->Get_VyrobaOpakovanePouzitelne(), "12.211");
    PATH(jine3()->Get_DovozAPreshranicniPrepravaJednocestne(), "51.689");
    PATH(jine3()->Get_DovozAPreshranicniPrepravaOpakovanePouzitelne(), "241,599");
    PATH(jine3()->Get_VyvozJednocestne(), "34,556");
    PATH(jine3()->Get_VyvozOpakovanePouzitelne(), "2.363");
    PATH(jine3()->Get_UvedenoNaTrh(), "1.400");
    PATH(jine3()->Get_PoprveUvedenoNaTrhOpakovanePouzitelne(), "54.908");
    PATH(jine3()->Get_UvedenoDoObehu(), "185.213");
    PATH(jine3()->Get_NevyuziteSkladoveZasoby(), "24.825");
    PATH(jine3()->Get_VyuziteSkladoveZasoby(), "69,623");
    PATH(jine3()->Get_PovinnostZajistenaDodavatelem(), "0");
    PATH(jine3()->Get_PovinnostPrenesenaNaOdberatele(), "22.370");
    PATH(jine3()->Get_ObalyZaNezNeseOsobaOdpovednost(), "877.315");
    PATH(jine3()->Get_ZpetneOdebrano(), "0");
    PATH(jine3()->Get_OpakovanePouzito(), "1.523");
    PATH(jine3()->Get_ZakladPovinnosti(), "702,966");
    PATH(jine3()->Get_RecyklaceVCR(), "519.417");
    PATH(jine3()->Get_RecyklaceVJinychEU(), "7.073");
    PATH(jine3()->Get_RecyklaceMimoEU(), "1.533");
    PATH(jine3()->Get_OpravyDrevenychObalu(), "75.935");
    PATH(jine3()->Get_EnergetickeVyuziti(), "76.253");
    PATH(jine3()->Get_Jine(), "1.678");
    PATH(jine3()->Get_RecyklaceProcent(), "87.3");
    PATH(jine3()->Get_RecyklaceAEnergetickeVyuzitiProcent(), "81.7");
    // CelkemVypocet is a flag and reads as "true" here. In the variants fixture the same getter
    // throws because the flag is missing.
    PATH(p3()->Get_Plasty()->Get_CelkemVypocet(), "true");
    // The supplier list and the customer list are attachments. One is checked by its file name and
    // the other by its form file key.
    PATH(p3()->Get_PrilohaSeznamDodavatelu()->Get_FileName(), "seznam_dodavatelů.xlsx");
    PATH(p3()->Get_PrilohaSeznamOdberatelu()->Get_FormFileKey(), "odberatele");
    // "jine" is a row in the annex and a column in the row.
    EXPECT_EQ(ClassOf(p3()->Get_Jine()), &TXMLPriloha3RowTyp::Class);
    // Inside the plastics group, "jine" is again a row of the annex 3 row class, while Get_Jine on
    // a row, as in jine3()->Get_Jine(), is a column read as text.
    EXPECT_EQ(ClassOf(p3()->Get_Plasty()->Get_Jine()), &TXMLPriloha3RowTyp::Class);
    // An unchanged count shows that each getter above found an element the fixture already holds.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

// Reads the simplified variant, whose choice holds annex 4 with one obligation column per row and
// a complete metals total row.
TEST(F_OBL_RV_2021_1, ReadsTheSimplifiedStatementWithAnnex4)
{
    TXMLDocument doc;
    IXMLF_OBL_RV* root = Bind(doc, "F_OBL_RV_zjednodusena.xml");
    const int elements = CountElements(root);

    auto vyber = [&] { return root->Get_Sekce2()->Get_PrilohyVyber(); };
    auto p4 = [&] { return vyber()->Get_ZjednodusenaEvidence()->Get_Priloha4(); };
    // kovy4 is the metals total row, the one row of annex 4 that is read across all its columns.
    auto kovy4 = [&] { return p4()->Get_Kovy()->Get_Celkem(); };

    // The choice in this fixture holds only the simplified record, so the variant getters used in
    // the first test are not touched here.
    PATH(ChildNames(vyber()), "zjednodusenaEvidence");
    // Annex 4 gives plastics only as a total row; its metals group is complete.
    PATH(ChildNames(p4()), "sklo plastyCelkem papirALepenka kovy drevo jine prodejniObaly celkem");
    PATH(vyber()->Get_ZjednodusenaEvidence()->Get_PoznamkaP4(), "Méně než 300 kg obalů ročně.");
    PATH(p4()->Get_Sklo()->Get_PovinnostPrenesenaNeboZajistena(), "666.788");
    PATH(p4()->Get_PlastyCelkem()->Get_PovinnostPrenesenaNeboZajistena(), "0");
    PATH(p4()->Get_PapirALepenka()->Get_PovinnostPrenesenaNeboZajistena(), "240,977");
    PATH(p4()->Get_Kovy()->Get_Fe()->Get_PovinnostPrenesenaNeboZajistena(), "152.969");
    PATH(p4()->Get_Kovy()->Get_FeZeSkvaryASpalovani()->Get_PovinnostPrenesenaNeboZajistena(), "1.308");
    PATH(p4()->Get_Kovy()->Get_FeCelkem()->Get_PovinnostPrenesenaNeboZajistena(), "0.497");
    PATH(p4()->Get_Kovy()->Get_Al()->Get_PovinnostPrenesenaNeboZajistena(), "106.713");
    PATH(p4()->Get_Kovy()->Get_AlZeSkvaryASpalovani()->Get_PovinnostPrenesenaNeboZajistena(), "0");
    PATH(p4()->Get_Kovy()->Get_AlCelkem()->Get_PovinnostPrenesenaNeboZajistena(), "1.761");
    // This cell is read twice: here as the obligation column of each row, and below as part of the
    // full metals total row. Both reads give "132.861".
    PATH(p4()->Get_Kovy()->Get_Celkem()->Get_PovinnostPrenesenaNeboZajistena(), "132.861");
    PATH(p4()->Get_Drevo()->Get_PovinnostPrenesenaNeboZajistena(), "2.794");
    PATH(p4()->Get_Jine()->Get_PovinnostPrenesenaNeboZajistena(), "119,963");
    PATH(p4()->Get_ProdejniObaly()->Get_PovinnostPrenesenaNeboZajistena(), "1.514");
    PATH(p4()->Get_Celkem()->Get_PovinnostPrenesenaNeboZajistena(), "0.552");
    PATH(kovy4()->Get_UvedenoNaTrhADoObehu(), "2.606");
    PATH(kovy4()->Get_PovinnostPrenesenaNeboZajistena(), "132.861");
    PATH(kovy4()->Get_RecyklaceVCR(), "2.142");
    PATH(kovy4()->Get_RecyklaceVJinychEU(), "120.034");
    PATH(kovy4()->Get_RecyklaceMimoEU(), "67.540");
    PATH(kovy4()->Get_OpravyDrevenychObalu(), "8.365");
    PATH(kovy4()->Get_EnergetickeVyuziti(), "129.327");
    PATH(kovy4()->Get_Jine(), "2,453");
    PATH(kovy4()->Get_RecyklaceProcent(), "47.1");
    PATH(kovy4()->Get_RecyklaceAEnergetickeVyuzitiProcent(), "59.4");
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

// Reads a fixture whose choice holds three variants at once, each read through its own getter. It
// then checks that a missing number and a missing flag throw on conversion.
TEST(F_OBL_RV_2021_1, ReadsEachVariantOnItsOwnAndFailsOnMissingNumbers)
{
    TXMLDocument doc;
    IXMLF_OBL_RV* root = Bind(doc, "F_OBL_RV_varianty.xml");
    // Plain pointers are kept here instead of lambdas, since the same nodes are read several times
    // and this test takes no element count.
    IXMLPrilohyVyberTyp* vyber = root->Get_Sekce2()->Get_PrilohyVyber();
    // All three variants sit side by side under one choice, in this order, and each is read on its
    // own below.
    EXPECT_EQ(ChildNames(vyber), "jednocestneObaly opakovanePouzitelneObaly oznameniOSplneniPodminek");

    // This is annex 3 of the one-way variant. Its glass row lacks at least the export column,
    // which the empty read below relies on.
    IXMLPriloha3Typ* p3 = vyber->Get_JednocestneObaly()->Get_Priloha3();
    PATH(p3->Get_Sklo()->Get_VyrobaJednocestne(), "4.25");
    PATH(p3->Get_Sklo()->Get_Jine(), "0.3");
    PATH(p3->Get_Jine()->Get_Jine(), "0.125");
    PATH(p3->Get_Plasty()->Get_Pet()->Get_UvedenoNaTrh(), "1.75");
    PATH(vyber->Get_JednocestneObaly()->Get_PoznamkaP3(), "Jednocestné obaly – sklo a PET.");
    // The reusable variant carries annex 2, read here through the wooden packaging repair column,
    // next to its own note.
    PATH(vyber->Get_OpakovanePouzitelneObaly()->Get_Priloha2()->Get_Drevo()->Get_OpravyDrevenychObalu(), "2.6");
    PATH(vyber->Get_OpakovanePouzitelneObaly()->Get_PoznamkaP2(), "Dřevěné palety.");
    // Annex 5 of the notice variant holds a flag that is present and reads as "false".
    PATH(vyber->Get_OznameniOSplneniPodminek()->Get_Priloha5()->Get_UvedeniVSeznamuOsob(), "false");
    // A missing decimal column reads as empty text.
    PATH(p3->Get_Sklo()->Get_VyvozJednocestne(), "");
    // Missing numbers and flags cannot be converted.
    EXPECT_THROW(root->Get_Sekce1()->Get_Rok(), EVariantTypeCastError);
    // This is the same getter that read "true" in the first test; here the flag is absent, so the
    // conversion fails.
    EXPECT_THROW(p3->Get_Plasty()->Get_CelkemVypocet(), EVariantTypeCastError);
}

} // namespace
