// Every 2021 example report file read through its form's binding by the generic walk: each
// element and attribute the file holds is reached by a generated accessor and reads back as
// the file spells it. A row names the findings its file is meant to have (the edges it shows);
// the table names every example file of the year.
#include "years/2021/bindings/F_OBL_AOS_2021_1.h"
#include "years/2021/bindings/F_OBL_RV_2021_1.h"
#include "years/2021/bindings/F_ODPRZ_BAT_2021_1.h"
#include "years/2021/bindings/F_ODPRZ_EL_2021_1.h"
#include "years/2021/bindings/F_ODPRZ_PNEU_2021_1.h"
#include "years/2021/bindings/F_ODP_KOMPOST_2021_1.h"
#include "years/2021/bindings/F_ODP_OZD_2021_1.h"
#include "years/2021/bindings/F_ODP_PROD_2021_1.h"
#include "years/2021/bindings/F_ODP_PROD_AV_2021_1.h"
#include "years/2021/bindings/F_ODP_PROD_EL_2021_1.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_2021_1.h"
#include "years/2021/bindings/F_ODP_ZARIZENI_541_2020_2021_1.h"

#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

namespace {

// Built on first use: the rows name classes of other translation units.
const std::vector<TBindingWalkCase>& Cases()
{
    static const std::vector<TBindingWalkCase> cases = {
    {"F_OBL_AOS.xml", "F_OBL_AOS", F_OBL_AOS_2021_1::TXMLF_OBL_AOS::Class, {}},
    // Of two project elements the binding reads the first; an empty number cannot be read.
    {"F_OBL_AOS_ctvrtleti.xml", "F_OBL_AOS", F_OBL_AOS_2021_1::TXMLF_OBL_AOS::Class,
     {"/F_OBL_AOS/sekce2/mnozstviObaluRocni/lehkePlastoveTasky/pocetTasekCelkem: fails: "
      "Could not convert variant of type (Null) into type (Int64)",
      "/F_OBL_AOS/sekce2/mnozstviObaluRocni/poradenskaCinnostAVyzkumneProjekty[2]: "
      "repeated, the binding reads the first only"}},
    {"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2021_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_oznameni.xml", "F_OBL_RV", F_OBL_RV_2021_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_varianty.xml", "F_OBL_RV", F_OBL_RV_2021_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_zjednodusena.xml", "F_OBL_RV", F_OBL_RV_2021_1::TXMLF_OBL_RV::Class, {}},
    {"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2021_1::TXMLF_ODPRZ_BAT::Class, {}},
    {"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2021_1::TXMLF_ODPRZ_EL::Class, {}},
    {"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2021_1::TXMLF_ODPRZ_PNEU::Class, {}},
    {"F_ODP_KOMPOST.xml", "F_ODP_KOMPOST", F_ODP_KOMPOST_2021_1::TXMLF_ODP_KOMPOST::Class, {}},
    // The partner's postcode is an unsigned integer: one written with a blank cannot be read.
    {"F_ODP_KOMPOST_bez_obci.xml", "F_ODP_KOMPOST", F_ODP_KOMPOST_2021_1::TXMLF_ODP_KOMPOST::Class,
     {"/F_ODP_KOMPOST/sekceHlaseniMnozstvi/partnerSeq/partner/obec/psc: fails: "
      "Could not convert variant of type (String) into type (Int64)"}},
    {"F_ODP_OZD.xml", "F_ODP_OZD", F_ODP_OZD_2021_1::TXMLF_ODP_OZD::Class, {}},
    {"F_ODP_OZD_dopravce.xml", "F_ODP_OZD", F_ODP_OZD_2021_1::TXMLF_ODP_OZD::Class, {}},
    {"F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2021_1::TXMLF_ODP_PROD::Class, {}},
    {"F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2021_1::TXMLF_ODP_PROD_AV::Class, {}},
    {"F_ODP_PROD_EL.xml", "F_ODP_PROD_EL", F_ODP_PROD_EL_2021_1::TXMLF_ODP_PROD_EL::Class, {}},
    // A second table of section 4 is no part of this form.
    {"F_ODP_PROD_skladka_standardni.xml", "F_ODP_PROD", F_ODP_PROD_2021_1::TXMLF_ODP_PROD::Class,
     {"/F_ODP_PROD/sekce4/tabulka2: not in the binding"}},
    {"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2021_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_541_2020.xml", "F_ODP_ZARIZENI_541_2020",
     F_ODP_ZARIZENI_541_2020_2021_1::TXMLF_ODP_ZARIZENI_541_2020::Class, {}},
    {"F_ODP_ZARIZENI_par33b.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2021_1::TXMLF_ODP_ZARIZENI::Class,
     {"/F_ODP_ZARIZENI/sekce3/jePrvniOhlaseni: fails: Could not convert variant of type (Null) into type (Integer)"}},
    };
    return cases;
}

QString FixtureDir()
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2021");
}

TEST(Bindings2021, EveryFixtureReadsThroughItsBinding)
{
    ExpectWalkFindings(FixtureDir(), Cases());
}

// The table names every example file of the year.
TEST(Bindings2021, TheTableCoversEveryFixture)
{
    ExpectCasesCoverFixtures(FixtureDir(), Cases());
}

} // namespace
