// The trader, broker and carrier report read through its 2021 binding: a complete file with
// all three roles, and a carrier that is also a trader and gives no dates.
#include "years/2021/bindings/F_ODP_OZD_2021_1.h"

#include "tests/years/2021/bindings/BindingWalk.h"

#include <gtest/gtest.h>

using namespace F_ODP_OZD_2021_1;

namespace {

IXMLF_ODP_OZD* Bind(TXMLDocument& doc, const char* file)
{
    // Shared by both tests: binds one fixture file under the form's root element name and root
    // class.
    return BindFixture<IXMLF_ODP_OZD>(doc, file, "F_ODP_OZD", TXMLF_ODP_OZD::Class);
}

TEST(F_ODP_OZD_2021_1, ReadsACompleteReportFromTheRootDown)
{
    TXMLDocument doc;
    IXMLF_ODP_OZD* root = Bind(doc, "F_ODP_OZD.xml");
    // Counted before any getter runs, for the check at the end.
    const int elements = CountElements(root);

    auto s1 = [&] { return root->Get_Sekce1(); };
    auto role = [&] { return s1()->Get_IdentifikaceOhlasovatele(); };
    auto datum = [&] { return root->Get_Sekce2()->Get_DatumVyber(); };

    PATH(root->Get_Version(), "2021");
    PATH(root->Get_Revision(), "1");
    PATH(root->Get_Meta_info()->Get_Form_version(), "2021.1");
    PATH(ChildNames(s1()->Get_RadneDoplneneHlaseni()), "radne");
    PATH(s1()->Get_Rok(), "2021");
    PATH(s1()->Get_Overovatel()->Get_Kod(), "KUZLK");
    // All three role elements are present, in this order.
    PATH(ChildNames(role()), "obchodnik zprostredkovatel dopravce");
    PATH(role()->Get_Obchodnik()->Get_Icob(), "CZZ00B0214");
    // Only the names of these two roles are checked; their contents are not read.
    PATH(role()->Get_Zprostredkovatel()->NodeName(), "zprostredkovatel");
    PATH(role()->Get_Dopravce()->NodeName(), "dopravce");
    PATH(s1()->Get_Ohlasovatel()->Get_SpolecnostVyber()->Get_PravnickaOsoba()->Get_Nazev(), "Odpadový servis Zlín, spol. s r.o.");
    PATH(s1()->Get_Ohlasovatel()->Get_Adresa()->Get_AdresaVyber()->Get_AdresaIszr()->Get_AdresaPolozkova()->Get_UliceNazev(),
         "třída Svobody");
    PATH(s1()->Get_HlaseniVyplnil()->Get_Prijmeni(), "Ševčík");
    PATH(datum()->Get_DatumZahajeniProvozu()->Get_Datum(), "2021-03-15");
    PATH(datum()->Get_DatumPreruseniProvozu()->Get_Datum(), "2021-08-01");
    PATH(datum()->Get_DatumObnoveniProvozu()->Get_Datum(), "2021-09-01");
    PATH(datum()->Get_DatumUkonceniProvozu()->Get_Datum(), "2021-12-31");
    // Fails if a getter above named an element absent from the file.
    EXPECT_EQ(CountElements(root), elements) << "a getter named an element the file does not hold";
}

TEST(F_ODP_OZD_2021_1, ReadsTheRolesAFileHoldsAndAnEmptyDateSection)
{
    TXMLDocument doc;
    IXMLF_ODP_OZD* root = Bind(doc, "F_ODP_OZD_dopravce.xml");
    // Compared with the unsigned literal 2021u rather than with text, as PATH is given elsewhere.
    EXPECT_EQ(root->Get_Sekce1()->Get_Rok(), 2021u);

    IXMLIdentifikaceOhlasovateleTyp* role = root->Get_Sekce1()->Get_IdentifikaceOhlasovatele();
    // Looked up through ChildNodes rather than a getter; the absent role gives a null pointer.
    EXPECT_EQ(role->ChildNodes().FindNode(QStringLiteral("zprostredkovatel")), nullptr);
    // Found the same way, before any dopravce getter runs, the carrier node already has its own
    // class.
    EXPECT_EQ(ClassOf(role->ChildNodes().FindNode(QStringLiteral("dopravce"))), &TXMLDopravceTyp::Class);
    EXPECT_EQ(role->Get_Obchodnik()->Get_Icob(), "CZM00B0388");
    // Even after the getter call above, the names list only the two roles the file holds.
    EXPECT_EQ(ChildNames(role), "obchodnik dopravce");

    // A section without dates gives an empty date element of the date class.
    IXMLSekce2Typ* s2 = root->Get_Sekce2();
    EXPECT_EQ(ClassOf(s2->Get_DatumVyber()), &TXMLDatumVyberTyp::Class);
    // The date inside the section without dates is expected as empty text.
    EXPECT_EQ(s2->Get_DatumVyber()->Get_DatumZahajeniProvozu()->Get_Datum(), "");
    // The section's only child is the date choice.
    EXPECT_EQ(ChildNames(s2), "datumVyber");
}

} // namespace
