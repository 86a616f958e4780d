// The waste production report read through its 2021 binding: a complete file from the root
// down (with the report metadata and its signature), and a file with the other landfill
// alternative, empty lists, an unbound table and 16-bit flags beyond their range.
#include "years/2021/bindings/F_ODP_PROD_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_PROD_2021_1;

namespace {

IXMLF_ODP_PROD* Bind(TXMLDocument& doc, const char* file)
{
    // Shared by both tests: binds the named fixture into doc with the form's root element name and
    // its root class.
    return BindFixture<IXMLF_ODP_PROD>(doc, file, "F_ODP_PROD", TXMLF_ODP_PROD::Class);
}

TEST(F_ODP_PROD_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODP_PROD* root = Bind(doc, "F_ODP_PROD.xml");
    // Counted before any getter runs, so the last check can show whether the walk added elements.
    const int elements = CountElements(root);

    auto meta = [&] { return root->Get_Meta_info(); };
    auto sig = [&] { return meta()->Get_XmlSignature()->Get_Signature(); };
    // ref(i) is item i of the signed-info reference list; like every lambda here, it walks again
    // from the root on each call.
    auto ref = [&](int i) { return sig()->Get_SignedInfo()->Get_Reference()->Get_Item(i); };
    auto key = [&] { return sig()->Get_KeyInfo(); };
    auto s1 = [&] { return root->Get_Sekce1(); };
    auto firma = [&] { return s1()->Get_Ohlasovatel(); };
    auto polozkova = [&] { return firma()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova(); };
    auto prov = [&] { return s1()->Get_Provozovna(); };
    auto adresaCr = [&] { return prov()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr(); };
    auto provOst = [&] { return s1()->Get_ProvozovnaOstatni(); };
    auto vyplnil = [&] { return s1()->Get_HlaseniVyplnil(); };
    // odpad(i) is the i-th waste row of section 2, and bilance(i, j) is the j-th balance row
    // inside that waste row.
    auto odpad = [&](int i) { return root->Get_Sekce2()->Get_OdpadSeq()->Get_Item(i); };
    auto bilance = [&](int i, int j) { return odpad(i)->Get_BilanceSeq()->Get_Item(j); };
    // partner(i) is the i-th partner of section 2, and kal(i) is the i-th table of section 3.
    auto partner = [&](int i) { return root->Get_Sekce2()->Get_PartnerSeq()->Get_Item(i); };
    auto kal = [&](int i) { return root->Get_Sekce3()->Get_TabulkySekce3()->Get_TabulkaSekce3Seq(i); };
    auto tab1 = [&] { return root->Get_Sekce4()->Get_Tabulka1(); };
    // vice goes through the landfill choice to its viceskupinova alternative, which this file
    // holds, as the choice's name list confirms further down.
    auto vice = [&] { return tab1()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Viceskupinova(); };
    auto obec = [&] { return root->Get_Sekce5()->Get_SystemNakladaniSOdpadyVObci(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(meta()->Get_User_agent(), "Formulářový klient odpadových hlášení");
    PATH(meta()->Get_User_agent_version(), "4.12.3");
    PATH(meta()->Get_Form_version(), "2021.1");
    PATH(meta()->Get_Custom_data(), "Interní číslo podání: ODP/2022/0147 – účtárna Žďár");
    PATH(sig()->Get_Id(), "podpis-1");
    PATH(sig()->Get_SignedInfo()->Get_Id(), "podepsane-udaje");
    PATH(sig()->Get_SignedInfo()->Get_CanonicalizationMethod()->Get_Algorithm(),
         "http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    PATH(sig()->Get_SignedInfo()->Get_SignatureMethod()->Get_Algorithm(), "http://www.w3.org/2000/09/xmldsig#hmac-sha1");
    PATH(sig()->Get_SignedInfo()->Get_SignatureMethod()->Get_HMACOutputLength(), "160");
    // Two references: the first is read in depth, and the second only for its URI.
    PATH(sig()->Get_SignedInfo()->Get_Reference()->Count(), "2");
    PATH(ref(0)->Get_Id(), "ref-hlaseni");
    // The first reference's URI is expected as empty text, while the second's starts with a hash.
    PATH(ref(0)->Get_URI(), "");
    PATH(ref(0)->Get_Type(), "http://www.w3.org/2000/09/xmldsig#Object");
    // The first reference has two transforms; the second of them holds two XPath entries, and the
    // second entry is the one read.
    PATH(ref(0)->Get_Transforms()->Count(), "2");
    PATH(ref(0)->Get_Transforms()->Get_Transform(0)->Get_Algorithm(),
         "http://www.w3.org/2000/09/xmldsig#enveloped-signature");
    PATH(ref(0)->Get_Transforms()->Get_Transform(1)->Count(), "2");
    PATH(ref(0)->Get_Transforms()->Get_Transform(1)->Get_XPath(1), "ancestor-or-self::sekce1");
    PATH(ref(0)->Get_DigestMethod()->Get_Algorithm(), "http://www.w3.org/2001/04/xmlenc#sha256");
    PATH(ref(0)->Get_DigestValue(), "3q2+7wAAAAAkVGVzdG92YWNpIGhvZG5vdGEgb3Rpc2t1IDIwMjE=");
    PATH(ref(1)->Get_URI(), "#doplnek");
    PATH(sig()->Get_SignatureValue()->Get_Id(), "hodnota-podpisu");
    // The signature value is read as the element's text, through Text() rather than a named
    // getter.
    PATH(sig()->Get_SignatureValue()->Text(), "kJ8f2WqzPODPIS0xMjM0NTY3ODkwYWJjZGVmZ2hpams=");
    PATH(key()->Get_Id(), "klic");
    // Item 1 is the second key name.
    PATH(key()->Get_KeyName()->Get_Item(1), "záložní klíč 2022");
    // Two key values of different kinds: item 0 holds an RSA key value and item 1 a DSA key value.
    PATH(key()->Get_KeyValue()->Count(), "2");
    PATH(key()->Get_KeyValue()->Get_Item(0)->Get_RSAKeyValue()->Get_Exponent(), "AQAB");
    PATH(key()->Get_KeyValue()->Get_Item(1)->Get_DSAKeyValue()->Get_PgenCounter(), "Ag==");
    PATH(key()->Get_RetrievalMethod()->Get_Item(0)->Get_URI(), "#certifikat-1");
    // The retrieval method has its own transform list, walked the same way as the reference's.
    PATH(key()->Get_RetrievalMethod()->Get_Item(0)->Get_Transforms()->Get_Transform(0)->Get_XPath(0),
         "self::ds:X509Data");
    // Each X509Data item holds its own lists of issuer serials, subject names and revocation
    // lists, and each is read at item 0.
    PATH(key()->Get_X509Data()->Get_Item(0)->Get_X509IssuerSerial()->Get_Item(0)->Get_X509SerialNumber(), "4412387");
    PATH(key()->Get_X509Data()->Get_Item(0)->Get_X509SubjectName()->Get_Item(0),
         "CN=Jana Dvořáková, O=Ekologické služby Vysočina s.r.o., C=CZ");
    PATH(key()->Get_X509Data()->Get_Item(0)->Get_X509CRL()->Get_Item(0),
         "MIIBYDCBygIBATANBgkqhkiG9w0BAQUFADBaMQswCQYDVQQGEwJDWjEWMBQG=");
    PATH(key()->Get_PGPData()->Get_Item(0)->Get_PGPKeyID(), "ZDRmNjdhYjE=");
    // SPKISexp(1) reads the second entry of the first SPKI data item.
    PATH(key()->Get_SPKIData()->Get_Item(0)->Get_SPKISexp(1), "KDM6ZHNhKDE6cDY0OnRlc3QpKQ==");
    PATH(key()->Get_MgmtData()->Get_Item(0), "správa klíčů: oddělení IT");
    PATH(sig()->Get_Object()->Get_Item(0)->Get_MimeType(), "text/plain");

    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Overovatel()->Get_OrpSop()->Get_OrpSopKod(), "6108");
    PATH(s1()->Get_Overovatel()->Get_OrpSop()->Get_OrpSopText(), "Žďár nad Sázavou");
    PATH(s1()->Get_OverovatelOstatni()->NodeName(), "overovatelOstatni");
    PATH(firma()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Nazev(), "Vodovody a kanalizace Žďársko, a.s.");
    PATH(firma()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Ic(), "27284654");
    PATH(polozkova()->Get_OkresKod(), "3714");
    PATH(polozkova()->Get_UliceNazev(), "Jihlavská");
    PATH(polozkova()->Get_CisloDomovni(), "1139");
    PATH(polozkova()->Get_CisloOrientacniPismeno(), "a");
    PATH(firma()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresniMisto(), "21342515");
    PATH(s1()->Get_OhlasovatelOstatni()->Get_Orp(), "6108");
    PATH(s1()->Get_OhlasovatelOstatni()->Get_Cznace(), "37000");
    // These flags are expected as 0 and 1 here; the second test reads values outside that range.
    PATH(prov()->Get_NuloveHlaseni(), "0");
    PATH(prov()->Get_OhlasovatelHlasiZa(), "PROVOZOVNU");
    PATH(prov()->Get_SkladPuvodce(), "1");
    PATH(prov()->Get_Icp()->Get_Icp(), "1004567823");
    PATH(prov()->Get_Icz()->Get_Icz(), "CZJ00471");
    PATH(prov()->Get_Ics()->Get_Ics(), "CZJ00S0212");
    PATH(prov()->Get_Icob()->Get_Icob(), "CZJ00B0035");
    PATH(prov()->Get_Nazev(), "Čistírna odpadních vod Žďár nad Sázavou – Veselíčko");
    PATH(adresaCr()->Get_Ulice(), "Na Vápenici");
    PATH(adresaCr()->Get_Psc(), "59101");
    PATH(adresaCr()->Get_OkresKod(), "0635");
    PATH(adresaCr()->Get_CisloOrientacni(), "12b");
    PATH(prov()->Get_Orp(), "6108");
    PATH(provOst()->Get_IntegrovanePovoleni()->Get_Pid(), "MZPR0A1B2C3D");
    // Three waste codes in the collection list; items 0 and 2 are read.
    PATH(provOst()->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady()->Count(), "3");
    PATH(provOst()->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady()->Get_OdpadySeq(0)->Get_Kod(), "200301");
    PATH(provOst()->Get_ZapojeniDoSystemuSberuKomunOdpadu()->Get_Odpady()->Get_OdpadySeq(2)->Get_Kod(), "150102");
    PATH(provOst()->Get_UdajeOObecnimSystemuNakladani()->Get_VyberAnoNe(), "1");
    PATH(vyplnil()->Get_Jmeno(), "Jana");
    PATH(vyplnil()->Get_Prijmeni(), "Dvořáková");
    PATH(vyplnil()->Get_Kontakt()->Get_Email(), "jana.dvorakova@vak-zdarsko.cz");
    PATH(vyplnil()->Get_Kontakt()->Get_Telefon()->Get_Cislo(), "566 688 111");
    PATH(vyplnil()->Get_Kontakt()->Get_Fax()->Get_Cislo(), "566 688 199");
    PATH(vyplnil()->Get_Kontakt()->Get_Mobil()->Get_Predvolba(), "+420");
    PATH(vyplnil()->Get_DatumVyplneni(), "2022-02-14");
    PATH(s1()->Get_Poznamka(), "Kaly předány k využití na zemědělské půdě; množství ověřeno vážním lístkem.");

    // Three waste rows and five partners in section 2.
    PATH(root->Get_Sekce2()->Get_OdpadSeq()->Count(), "3");
    PATH(root->Get_Sekce2()->Get_PartnerSeq()->Count(), "5");
    PATH(odpad(0)->Get_KatalogoveCisloOdpadu()->Get_Kod(), "190805");
    PATH(odpad(0)->Get_KatalogoveCisloOdpadu()->Get_Nazev(), "Kaly z čištění komunálních odpadních vod");
    PATH(odpad(0)->Get_KategorieOdpaduVyberVycet(), "O");
    // The first waste row has two balance rows, and the third waste row has one.
    PATH(odpad(0)->Get_BilanceSeq()->Count(), "2");
    // Expected with four decimal places, trailing zeros included.
    PATH(bilance(0, 0)->Get_MnozstviOdpadu()->Get_Celkem(), "1254.3800");
    PATH(bilance(0, 0)->Get_MnozstviOdpadu()->Get_ZTohoDleSloupce7(), "0.0000");
    PATH(bilance(0, 0)->Get_KodZpusobuNakladani()->Get_Kod(), "A00");
    PATH(bilance(0, 0)->Get_KodZpusobuNakladani()->Get_Nazev(), "Produkce odpadu");
    // The first balance row carries partner index 0, while the first partner carries index 1; the
    // next two rows read point to indexes 2 and 3.
    PATH(bilance(0, 0)->Get_PartnerIndex(), "0");
    PATH(bilance(0, 0)->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(), "KÚ/2014/118-ČOV");
    PATH(bilance(0, 0)->Get_OsvedceniPo01012016()->Get_CisloOsvedceni(), "KÚ/2019/0457");
    PATH(bilance(0, 1)->Get_MnozstviOdpadu()->Get_ZTohoDleSloupce7(), "412.5");
    PATH(bilance(0, 1)->Get_PartnerIndex(), "2");
    PATH(odpad(1)->Get_KategorieOdpaduVyberVycet(), "N");
    // Expected with a decimal comma.
    PATH(bilance(1, 0)->Get_MnozstviOdpadu()->Get_Celkem(), "0,845");
    // The certificate element is present in this row, but its number is expected as empty text.
    PATH(bilance(1, 0)->Get_OsvedceniPred01012016()->Get_CisloOsvedceni(), "");
    PATH(odpad(2)->Get_BilanceSeq()->Count(), "1");
    PATH(bilance(2, 0)->Get_PartnerIndex(), "3");

    PATH(partner(0)->Get_PartnerIndex(), "1");
    // Items 0 to 2 each hold one alternative of the partner choice, checked by name; items 3 and 4
    // are read through Get_ObcanObce and Get_ZahranicniSubjekt.
    PATH(ChildNames(partner(0)->Get_Partner()), "subjekt");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Ic(), "45193517");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Icp()->Get_Icp(), "1001122334");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Ics()->Get_Ics(), "CZJ00S0090");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Icob()->Get_Icob(), "CZJ00B0102");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Iczuj(), "590266");
    PATH(partner(0)->Get_Partner()->Get_Subjekt()->Get_Psc(), "67401");
    PATH(ChildNames(partner(1)->Get_Partner()), "subjektBezIc");
    PATH(partner(1)->Get_Partner()->Get_SubjektBezIc()->Get_StatNazev(), "Česká republika");
    PATH(partner(1)->Get_Partner()->Get_SubjektBezIc()->Get_Icp()->Get_Icp(), "1009988776");
    // This postcode is expected with its blank, whereas the composting test cannot read a partner
    // municipality's postcode written that way.
    PATH(partner(1)->Get_Partner()->Get_SubjektBezIc()->Get_Psc(), "592 13");
    PATH(ChildNames(partner(2)->Get_Partner()), "obec");
    PATH(partner(2)->Get_Partner()->Get_Obec()->Get_Ic(), "00295841");
    PATH(partner(2)->Get_Partner()->Get_Obec()->Get_Icz()->Get_Icz(), "CZJ00777");
    PATH(partner(2)->Get_Partner()->Get_Obec()->Get_Psc(), "59101");
    PATH(partner(3)->Get_Partner()->Get_ObcanObce()->Get_Iczuj(), "596582");
    PATH(partner(3)->Get_Partner()->Get_ObcanObce()->Get_ObecNazev(), "Nové Veselí");
    // The fifth partner carries index 5.
    PATH(partner(4)->Get_PartnerIndex(), "5");
    PATH(partner(4)->Get_Partner()->Get_ZahranicniSubjekt()->Get_StatNazev(), "Rakousko");

    // Two tables in section 3: the first is read in full, and the second for its subject type and
    // one salmonella count.
    PATH(root->Get_Sekce3()->Get_TabulkySekce3()->Count(), "2");
    PATH(kal(0)->Get_UvedenyKod(), "190805");
    PATH(kal(0)->Get_TypSubjektu(), "PRODUCENT");
    PATH(kal(0)->Get_Susina(), "22.4");
    PATH(kal(0)->Get_Ph(), "7,2");
    PATH(kal(0)->Get_Cd(), "1.1");
    PATH(kal(0)->Get_Cu(), "212");
    PATH(kal(0)->Get_Hg(), "0.85");
    PATH(kal(0)->Get_Pb(), "31.5");
    PATH(kal(0)->Get_Zn(), "874");
    PATH(kal(0)->Get_As(), "6.3");
    PATH(kal(0)->Get_Cr(), "44.2");
    PATH(kal(0)->Get_Ni(), "27.9");
    PATH(kal(0)->Get_Aox(), "180");
    PATH(kal(0)->Get_Pcb(), "0.09");
    PATH(kal(0)->Get_Pau(), "4.1");
    // Microbiological values come as minimum and maximum pairs, and salmonella as positive and
    // negative counts.
    PATH(kal(0)->Get_MikrobiologickeUkazateleKalu()->Get_Enterokoky()->Get_MinHodnota(), "120");
    PATH(kal(0)->Get_MikrobiologickeUkazateleKalu()->Get_Enterokoky()->Get_MaxHodnota(), "950");
    PATH(kal(0)->Get_MikrobiologickeUkazateleKalu()->Get_EscherichiaColi()->Get_MinHodnota(), "80");
    PATH(kal(0)->Get_MikrobiologickeUkazateleKalu()->Get_EscherichiaColi()->Get_MaxHodnota(), "1400");
    PATH(kal(0)->Get_TermotolerantniKoliformnBakterie()->Get_MinHodnota(), "60");
    PATH(kal(0)->Get_TermotolerantniKoliformnBakterie()->Get_MaxHodnota(), "2100");
    PATH(kal(0)->Get_SalmonellaSP()->Get_Pozitivni(), "0");
    PATH(kal(0)->Get_SalmonellaSP()->Get_Negativni(), "12");
    PATH(kal(0)->Get_VolbaProMikrobiologickeUkazatele(), "ENTEROKOKY_ECOLI");
    PATH(kal(1)->Get_TypSubjektu(), "ODBERATEL");
    PATH(kal(1)->Get_SalmonellaSP()->Get_Pozitivni(), "1");

    // The landfill choice holds the viceskupinova alternative; the second test reads the
    // standardni one.
    PATH(ChildNames(tab1()->Get_Skladky()->Get_SkladkaOdpVyber()), "viceskupinova");
    PATH(vice()->Get_Sio()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaM3(), "18500.5");
    PATH(vice()->Get_Sio()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaT(), "21300");
    // Soo holds an empty neni element, checked by name only, while Sio and Sno hold a je element
    // with capacities.
    PATH(ChildNames(vice()->Get_Soo()), "neni");
    PATH(vice()->Get_Soo()->Get_Neni()->NodeName(), "neni");
    // Expected with a decimal comma.
    PATH(vice()->Get_Sno()->Get_Je()->Get_Kapacita()->Get_VolnaKapacitaT(), "510,75");
    PATH(tab1()->Get_SkladkyOstatni()->Get_SkladkaOdpKapacita()->Get_VolnaKapacitaM3(), "3200");
    PATH(tab1()->Get_SkladkyOstatni()->Get_SkladkaOdpKapacita()->Get_VolnaKapacitaT(), "4100.2");
    PATH(tab1()->Get_StavFinancniRezervy(), "8450000.00");
    // The attached statement is read for its key, file name, content type and encoded data.
    PATH(tab1()->Get_KopieVypisu()->Get_FormFileKey(), "kopieVypisu-1");
    PATH(tab1()->Get_KopieVypisu()->Get_FileName(), "výpis_rezerva_2021.pdf");
    PATH(tab1()->Get_KopieVypisu()->Get_ContentTyp(), "application/pdf");
    PATH(tab1()->Get_KopieVypisu()->Get_Data(), "JVBERi0xLjQKJcOkw7zDtsOfCjIgMCBvYmoKPDwvTGVuZ3RoIDMgMCBSPj4Kc3RyZWFtCg==");
    PATH(tab1()->Get_ZaplacenePoplatky(), "1275430.50");

    // Section 5 gives a count followed by three flags, expected as 0 or 1.
    PATH(obec()->Get_PocetPuvodcu(), "21346");
    PATH(obec()->Get_PlatbaObcanuPodleMnozstvi(), "0");
    PATH(obec()->Get_NastavenSystemNakladani(), "1");
    PATH(obec()->Get_SberTextilu(), "1");
    // Fails if a getter above named an element absent from the file.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

TEST(F_ODP_PROD_2021_1, ReadsTheStandardLandfillEmptyListsAndOutOfRangeFlags)
{
    TXMLDocument doc;
    IXMLF_ODP_PROD* root = Bind(doc, "F_ODP_PROD_skladka_standardni.xml");
    IXMLSekce1Typ* s1 = root->Get_Sekce1();
    IXMLSekce2Typ* s2 = root->Get_Sekce2();
    IXMLSekce4Typ* s4 = root->Get_Sekce4();
    // standardni reads the other landfill alternative from table 1 of section 4.
    auto standardni = [&] { return s4->Get_Tabulka1()->Get_Skladky()->Get_SkladkaOdpVyber()->Get_Standardni(); };

    // Looked up through ChildNodes, so the missing element is confirmed without calling its
    // getter.
    EXPECT_EQ(s1->ChildNodes().FindNode("overovatelOstatni"), nullptr);
    // 16-bit flags keep the low 16 bits, taken as a signed number; Boolean words read as 1.
    PATH(s1->Get_Provozovna()->Get_NuloveHlaseni(), "4464");
    PATH(s1->Get_Provozovna()->Get_SkladPuvodce(), "1");
    // This file's choice holds standardni instead of viceskupinova.
    PATH(ChildNames(s4->Get_Tabulka1()->Get_Skladky()->Get_SkladkaOdpVyber()), "standardni");
    PATH(standardni()->Get_SkladkaStandardniVyberVycet(), "S-OO3");
    // Expected with a decimal comma.
    PATH(standardni()->Get_SkladkaOdpKapacita()->Get_VolnaKapacitaT(), "150480,5");
    // Section 3 holds no tables, the waste row no balance rows and section 2 no partners, and all
    // three count zero.
    PATH(root->Get_Sekce3()->Get_TabulkySekce3()->Count(), "0");
    PATH(s2->Get_OdpadSeq()->Count(), "1");
    PATH(s2->Get_OdpadSeq()->Get_Item(0)->Get_BilanceSeq()->Count(), "0");
    PATH(s2->Get_PartnerSeq()->Count(), "0");
    // Counting the lists added nothing to the section.
    EXPECT_EQ(ChildNames(s2), "odpadSeq");
    // The waste row keeps only its catalogue code and category, so counting its empty balance list
    // added no child either.
    EXPECT_EQ(ChildNames(s2->Get_OdpadSeq()->Get_Item(0)), "katalogoveCisloOdpadu kategorieOdpaduVyberVycet");

    // A second table of section 4 is no part of this form: it stays a plain node.
    IXMLNode* tabulka2 = s4->ChildNodes().FindNode("tabulka2");
    ASSERT_NE(tabulka2, nullptr);
    EXPECT_EQ(ClassOf(tabulka2), &TXMLNode::Class);
    // Table 1, by contrast, is bound to its own table class.
    EXPECT_EQ(ClassOf(s4->Get_Tabulka1()), &TXMLSekce4Typ_tabulka1::Class);
}

} // namespace
