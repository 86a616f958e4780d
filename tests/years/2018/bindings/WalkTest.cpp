// Every 2018 example report file read through its form's binding by the generic walk: each
// element and attribute the file holds is reached by a generated accessor and reads back as
// the file spells it. Each form has one file of a real report's shape; the alternatives of a
// choice that stands once in a form (the reporter's kind, the address form, the facility's
// provision, the kind of packaging statement, the period) are spread over the forms' files and
// a few small variants, so that the files together fill every element of the year.
#include "years/2018/bindings/F_OBL_AOS_2018_1.h"
#include "years/2018/bindings/F_OBL_RV_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_BAT_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_EL_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_PNEU_2018_1.h"
#include "years/2018/bindings/F_ODPRZ_VOZ_2018_1.h"
#include "years/2018/bindings/F_ODP_PROD_2018_1.h"
#include "years/2018/bindings/F_ODP_PROD_AV_2018_1.h"
#include "years/2018/bindings/F_ODP_PROD_EL_2018_1.h"
#include "years/2018/bindings/F_ODP_ZARIZENI_2018_1.h"

#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Built on first use: the rows name classes of other translation units.
const std::vector<TBindingWalkCase>& Cases()
{
    static const std::vector<TBindingWalkCase> cases = {
    {"F_OBL_AOS.xml", "F_OBL_AOS", F_OBL_AOS_2018_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_q1.xml", "F_OBL_AOS", F_OBL_AOS_2018_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_q2.xml", "F_OBL_AOS", F_OBL_AOS_2018_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_q3.xml", "F_OBL_AOS", F_OBL_AOS_2018_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_AOS_q4.xml", "F_OBL_AOS", F_OBL_AOS_2018_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2018_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_jednocestne.xml", "F_OBL_RV", F_OBL_RV_2018_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_opakovane.xml", "F_OBL_RV", F_OBL_RV_2018_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_oznameni.xml", "F_OBL_RV", F_OBL_RV_2018_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_zjednodusena.xml", "F_OBL_RV", F_OBL_RV_2018_1::TXMLF_OBL_RV::Class, {}},
    {"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2018_1::TXMLF_ODPRZ_BAT::Class, {}},
    {"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2018_1::TXMLF_ODPRZ_EL::Class, {}},
    {"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2018_1::TXMLF_ODPRZ_PNEU::Class, {}},
    {"F_ODPRZ_VOZ.xml", "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2018_1::TXMLF_ODPRZ_VOZ::Class, {}},
    {"F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2018_1::TXMLF_ODP_PROD::Class, {}},
    {"F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2018_1::TXMLF_ODP_PROD_AV::Class, {}},
    {"F_ODP_PROD_EL.xml", "F_ODP_PROD_EL", F_ODP_PROD_EL_2018_1::TXMLF_ODP_PROD_EL::Class, {}},
    {"F_ODP_PROD_skladka_standardni.xml", "F_ODP_PROD", F_ODP_PROD_2018_1::TXMLF_ODP_PROD::Class, {}},
    {"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2018_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_kaly.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2018_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_kaly_bez_ulozeni.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2018_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_mobilni.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2018_1::TXMLF_ODP_ZARIZENI::Class, {}},
    };
    return cases;
}

QString FixtureDir()
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2018");
}

TEST(Bindings2018, EveryFixtureReadsThroughItsBinding)
{
    ExpectWalkFindings(FixtureDir(), Cases());
}

// Between them the files fill every element of every form: each member of each class stands
// in some file.
TEST(Bindings2018, TheFilesFillEveryMember)
{
    ExpectFixturesFillEveryMember(FixtureDir(), Cases());
}

// The table names every example file of the year.
TEST(Bindings2018, TheTableCoversEveryFixture)
{
    ExpectCasesCoverFixtures(FixtureDir(), Cases());
}

} // namespace
