// Every 2017 example report file read through its form's binding by the generic walk: each
// element and attribute the file holds is reached by a generated accessor and reads back as
// the file spells it, and the walk creates nothing. Between them the files fill every member
// of every class of the year: a choice that stands once in a form (the provision of a facility,
// the kind of packaging statement, the reported period) has a small file per alternative.
#include "years/2017/bindings/F_OBL_AOS_2017_1.h"
#include "years/2017/bindings/F_OBL_RV_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_BAT_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_EL_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_PNEU_2017_1.h"
#include "years/2017/bindings/F_ODPRZ_VOZ_2017_1.h"
#include "years/2017/bindings/F_ODP_PROD_2017_11.h"
#include "years/2017/bindings/F_ODP_PROD_AV_2017_1.h"
#include "years/2017/bindings/F_ODP_PROD_EL_2017_1.h"
#include "years/2017/bindings/F_ODP_ZARIZENI_2017_1.h"

#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

namespace {

// Built on first use: the rows name classes of other translation units.
const std::vector<TBindingWalkCase>& Cases()
{
    static const std::vector<TBindingWalkCase> cases = {
    {"F_OBL_AOS.xml", "F_OBL_AOS", F_OBL_AOS_2017_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_ctvrtleti1.xml", "F_OBL_AOS", F_OBL_AOS_2017_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_ctvrtleti2.xml", "F_OBL_AOS", F_OBL_AOS_2017_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_ctvrtleti3.xml", "F_OBL_AOS", F_OBL_AOS_2017_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_ctvrtleti4.xml", "F_OBL_AOS", F_OBL_AOS_2017_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2017_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_jednocestne.xml", "F_OBL_RV", F_OBL_RV_2017_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_opakovane.xml", "F_OBL_RV", F_OBL_RV_2017_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_oznameni.xml", "F_OBL_RV", F_OBL_RV_2017_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_zjednodusena.xml", "F_OBL_RV", F_OBL_RV_2017_1::TXMLF_OBL_RV::Class, {}},
    {"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2017_1::TXMLF_ODPRZ_BAT::Class, {}},
    {"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2017_1::TXMLF_ODPRZ_EL::Class, {}},
    {"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2017_1::TXMLF_ODPRZ_PNEU::Class, {}},
    {"F_ODPRZ_VOZ.xml", "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2017_1::TXMLF_ODPRZ_VOZ::Class, {}},
    {"F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2017_11::TXMLF_ODP_PROD::Class, {}},
    {"F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2017_1::TXMLF_ODP_PROD_AV::Class, {}},
    {"F_ODP_PROD_EL.xml", "F_ODP_PROD_EL", F_ODP_PROD_EL_2017_1::TXMLF_ODP_PROD_EL::Class, {}},
    {"F_ODP_PROD_skladka_standardni.xml", "F_ODP_PROD", F_ODP_PROD_2017_11::TXMLF_ODP_PROD::Class, {}},
    {"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_kaly.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_kaly_ulozeni.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_par14odst1.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_par33b.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2017_1::TXMLF_ODP_ZARIZENI::Class, {}},
    };
    return cases;
}

QString FixtureDir()
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2017");
}

TEST(Bindings2017, EveryFixtureReadsThroughItsBinding)
{
    ExpectWalkFindings(FixtureDir(), Cases());
}

// The table names every example file of the year.
TEST(Bindings2017, TheTableCoversEveryFixture)
{
    ExpectCasesCoverFixtures(FixtureDir(), Cases());
}

// No member of any class of the year is left out of every file.
TEST(Bindings2017, TheFixturesFillEveryMember)
{
    ExpectFixturesFillEveryMember(FixtureDir(), Cases());
}

} // namespace
