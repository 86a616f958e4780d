// The facility report under the act 541/2020 read through its 2021 binding from the root
// down: all provisions, the annex-4 kind, the technology with its BAT flag and six capacities.
#include "years/2021/bindings/F_ODP_ZARIZENI_541_2020_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_ZARIZENI_541_2020_2021_1;

namespace {

// Counts the elements, walks all three sections through getters, then checks that the count did
// not change.
TEST(F_ODP_ZARIZENI_541_2020_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODP_ZARIZENI_541_2020* root = BindFixture<IXMLF_ODP_ZARIZENI_541_2020>(
        doc, "F_ODP_ZARIZENI_541_2020.xml", "F_ODP_ZARIZENI_541_2020", TXMLF_ODP_ZARIZENI_541_2020::Class);
    // Counted before any getter runs, so the last check can detect a getter that added an element.
    const int elements = CountElements(root);

    auto s1 = [&] { return root->Get_Sekce1(); };
    auto s2 = [&] { return root->Get_Sekce2(); };
    auto s3 = [&] { return root->Get_Sekce3(); };
    // kapacita resolves from the root on each call, like the section lambdas.
    auto kapacita = [&] { return s3()->Get_Kapacita(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_User_agent(), "Formulářový klient odpadových hlášení");
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "doplnene");
    PATH(s1()->Get_RadneDoplneneHlaseni()->Get_Doplnene()->Get_EvidencniCislo(), "ZAR-2021-77120");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Overovatel()->Get_Kod(), "KUPAK");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_FyzickaOsobaPodnikajici()->Get_Osoba()->Get_Prijmeni(),
         "Bělohlávek");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaNonIszr()->Get_AdresaCr()->Get_Ulice(),
         "Hradecká");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Kontakt()->Get_Email(), "belohlavek@zemni-prace.cz");
    // The three provisions are present in file order, so each of the getters below finds its own
    // element.
    PATH(ChildNames(s1()->Get_Zarizeni()), "par21Odst2ZOIP par64Odst2 par21Odst3");
    PATH(s1()->Get_Zarizeni()->Get_Par21Odst2ZOIP()->NodeName(), "par21Odst2ZOIP");
    PATH(s1()->Get_Zarizeni()->Get_Par64Odst2()->NodeName(), "par64Odst2");
    // Podidentifikace is read as plain text. The second test shows that a value outside the usual
    // set reads the same way.
    PATH(s1()->Get_Zarizeni()->Get_Par21Odst3()->Get_Podidentifikace(), "SKLAD_ODPADU");
    // A 16-bit flag written as a Boolean word reads as 1.
    PATH(s1()->Get_ZarizeniPodporeneOpzp(), "1");

    PATH(s2()->Get_Icz(), "CZE00417");
    PATH(s2()->Get_MobilniZarizeni(), "1");
    PATH(s2()->Get_IntegrovanePovoleni()->Get_Pid(), "MZPR0P1Q2R3S");
    PATH(s2()->Get_DatumVyber()->Get_DatumPreruseniProvozu()->Get_Datum(), "2021-07-12");
    PATH(s2()->Get_DatumVyber()->Get_DatumObnoveniProvozu()->Get_Datum(), "2021-08-02");

    PATH(s3()->Get_JePrvniOhlaseni(), "0");
    // A change report: JePrvniOhlaseni reads 0 and OhlaseniZmeny reads 1.
    PATH(s3()->Get_OhlaseniZmeny(), "1");
    PATH(s3()->Get_Icz(), "CZE00418");
    PATH(s3()->Get_Ics(), "CZE00S0031");
    // An empty Pid reads as empty text. The element is still present, since the final count holds.
    PATH(s3()->Get_IntegrovanePovoleni()->Get_Pid(), "");
    PATH(s3()->Get_DatumVyber()->Get_DatumZahajeniProvozu()->Get_Datum(), "2021-05-03");
    PATH(s3()->Get_DatumVyber()->Get_DatumUkonceniProvozu()->Get_Datum(), "2021-11-30");
    PATH(s3()->Get_OrpSouhlas(), "5309");
    PATH(s3()->Get_CisloJednaci(), "OŽP/12345/2021/Ko");
    PATH(s3()->Get_AdresaUmisteni()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova()->Get_CastObceNazev(),
         "Semtín");
    PATH(s3()->Get_AdresaUmisteni()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova()->Get_TypCislaDomovnihoKod(),
         "2");
    PATH(s3()->Get_Orp(), "5309");
    PATH(s3()->Get_Souradnice()->Get_SouradniceN()->Get_Degrees(), "50");
    PATH(s3()->Get_Souradnice()->Get_SouradniceN()->Get_Seconds(), "11.8");
    PATH(s3()->Get_Souradnice()->Get_SouradniceE()->Get_Minutes(), "44");
    PATH(s3()->Get_Nazev(), "Sklad stavebních odpadů Semtín");
    PATH(ChildNames(s3()->Get_PouzivaniUpravenychKalu()), "bezJejichDocasnehoUlozeni");
    PATH(s3()->Get_PouzivaniUpravenychKalu()->Get_BezJejichDocasnehoUlozeni()->NodeName(), "bezJejichDocasnehoUlozeni");
    PATH(s3()->Get_Technologie()->Get_Bat(), "1");
    PATH(s3()->Get_Technologie()->Get_Nazev(), "Mobilní drtič stavebních odpadů");
    PATH(s3()->Get_Technologie()->Get_Vyrobce(), "Strojírny Chrudim a.s.");
    PATH(s3()->Get_Technologie()->Get_Popis(), "Drcení a třídění betonu a cihel na frakce 0–32 a 32–63 mm.");
    // Six capacities, including RocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti and
    // MaximalniOkamzitaKapacitaVcetneVyrobku, which the other facility report's test does not
    // read.
    PATH(kapacita()->Get_RocniProjektovanaKapacita(), "25");
    PATH(kapacita()->Get_RocniProjektovanaZpracovatelskaKapacita(), "20000");
    PATH(kapacita()->Get_RocniProjektovanaZpracovatelskaKapacitaPovoleneCinnosti(), "18000");
    PATH(kapacita()->Get_ProjektovanaDenniZpracovatelskaKapacita(), "240");
    PATH(kapacita()->Get_MaximalniOkamzitaKapacita(), "3000");
    PATH(kapacita()->Get_MaximalniOkamzitaKapacitaVcetneVyrobku(), "4200");
    PATH(s3()->Get_KatalogOdpadu()->Count(), "2");
    PATH(s3()->Get_KatalogOdpadu()->Get_OdpadSeq(1)->Get_KatalogoveCisloOdpadu()->Get_Nazev(), "Cihly");
    PATH(s3()->Get_KatalogOdpadu()->Get_OdpadSeq(1)->Get_KategorieOdpaduVyberVycet(), "O");
    PATH(s3()->Get_KodyZpusobuNakladani()->Count(), "3");
    // The third of three codes, at index 2.
    PATH(s3()->Get_KodyZpusobuNakladani()->Get_KodySeq(2)->Get_Kod(), "N13");
    PATH(s3()->Get_KodyZpusobuNakladani()->Get_KodySeq(2)->Get_Nazev(), "Skladování odpadů");
    PATH(s3()->Get_RozhodnutiStavebnihoUradu()->Get_Oznaceni(), "Magistrát města Pardubic, stavební úřad");
    PATH(s3()->Get_RozhodnutiStavebnihoUradu()->Get_CisloJednaci(), "SÚ/4411/2020/Vr");
    PATH(s3()->Get_RozhodnutiStavebnihoUradu()->Get_DatumVydani(), "2020-10-05");
    PATH(s3()->Get_RozhodnutiStavebnihoUradu()->Get_DobaPlatnosti(), "do 31. 12. 2026");
    // The flag reads 1, and the ZaverZjistovacihoRizeni element read next holds its details.
    PATH(s3()->Get_ZaverAnoNe(), "1");
    PATH(s3()->Get_ZaverZjistovacihoRizeni()->Get_Oznaceni(), "Krajský úřad Pardubického kraje, odbor životního prostředí");
    PATH(s3()->Get_ZaverZjistovacihoRizeni()->Get_CisloJednaci(), "KrÚ 55120/2020/OŽPZ/Pe");
    PATH(s3()->Get_ZaverZjistovacihoRizeni()->Get_DatumVydani(), "2020-06-22");
    // Equal counts mean every getter above named an element the fixture holds.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

// The other alternative of the sludge use, and an annex-4 code outside the twelve: read as
// the file spells it.
TEST(F_ODP_ZARIZENI_541_2020_2021_1, ReadsTheSludgeAlternativeAndAnyAnnex4Code)
{
    // Built from a literal instead of a fixture, holding only the elements this test reads.
    TXMLDocument doc;
    doc.LoadFromXML(QStringLiteral(
        "<F_ODP_ZARIZENI_541_2020 version=\"2021\" revision=\"1\"><sekce1><zarizeni><par21Odst3>"
        "<podidentifikace>JINE_ZARIZENI</podidentifikace></par21Odst3></zarizeni></sekce1>"
        "<sekce3><pouzivaniUpravenychKalu><sJejichDocasnymUlozenim/></pouzivaniUpravenychKalu></sekce3>"
        "</F_ODP_ZARIZENI_541_2020>"));
    // Binds directly with the root tag and class rather than through BindFixture.
    IXMLF_ODP_ZARIZENI_541_2020* root = doc.GetDocBindingAs<IXMLF_ODP_ZARIZENI_541_2020>(
        QStringLiteral("F_ODP_ZARIZENI_541_2020"), TXMLF_ODP_ZARIZENI_541_2020::Class);

    EXPECT_EQ(root->Get_Sekce1()->Get_Zarizeni()->Get_Par21Odst3()->Get_Podidentifikace(), "JINE_ZARIZENI");
    IXMLPouzivaniUpravenychKaluTyp* kaly = root->Get_Sekce3()->Get_PouzivaniUpravenychKalu();
    // The getter returns the sJejichDocasnymUlozenim child the literal holds. The child list then
    // names only that child, so nothing was added.
    EXPECT_EQ(ClassOf(kaly->Get_SJejichDocasnymUlozenim()), &TXMLSJejichDocasnymUlozenimTyp::Class);
    EXPECT_EQ(ChildNames(kaly), "sJejichDocasnymUlozenim");
}

} // namespace
