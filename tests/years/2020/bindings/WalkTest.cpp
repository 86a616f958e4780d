// Every 2020 example report file read through its form's binding by the generic walk: each
// element and attribute the file holds is reached by a generated accessor and reads back as
// the file spells it. Together the files fill every member of every class of the year once.
#include "years/2020/bindings/F_OBL_AOS_2020_1.h"
#include "years/2020/bindings/F_OBL_RV_2020_1.h"
#include "years/2020/bindings/F_ODPRZ_BAT_2020_1.h"
#include "years/2020/bindings/F_ODPRZ_EL_2020_1.h"
#include "years/2020/bindings/F_ODPRZ_PNEU_2020_1.h"
#include "years/2020/bindings/F_ODPRZ_VOZ_2020_1.h"
#include "years/2020/bindings/F_ODP_DO_2020_1.h"
#include "years/2020/bindings/F_ODP_OZD_2020_1.h"
#include "years/2020/bindings/F_ODP_PROD_2020_1.h"
#include "years/2020/bindings/F_ODP_PROD_AV_2020_1.h"
#include "years/2020/bindings/F_ODP_PROD_EL_2020_1.h"
#include "years/2020/bindings/F_ODP_ZARIZENI_2020_1.h"
#include "years/2020/bindings/F_ODP_ZARIZENI_541_2020_2020_1.h"

#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

namespace {

// Built on first use: the rows name classes of other translation units.
const std::vector<TBindingWalkCase>& Cases()
{
    static const std::vector<TBindingWalkCase> cases = {
    {"F_OBL_AOS.xml", "F_OBL_AOS", F_OBL_AOS_2020_1::TXMLF_OBL_AOS::Class, {}},
    {"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2020_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_opakovaneAJednocestne.xml", "F_OBL_RV", F_OBL_RV_2020_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_oznameni.xml", "F_OBL_RV", F_OBL_RV_2020_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_zjednodusena.xml", "F_OBL_RV", F_OBL_RV_2020_1::TXMLF_OBL_RV::Class, {}},
    {"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2020_1::TXMLF_ODPRZ_BAT::Class, {}},
    {"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2020_1::TXMLF_ODPRZ_EL::Class, {}},
    {"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2020_1::TXMLF_ODPRZ_PNEU::Class, {}},
    {"F_ODPRZ_VOZ.xml", "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2020_1::TXMLF_ODPRZ_VOZ::Class, {}},
    {"F_ODP_DO.xml", "F_ODP_DO", F_ODP_DO_2020_1::TXMLF_ODP_DO::Class, {}},
    {"F_ODP_OZD.xml", "F_ODP_OZD", F_ODP_OZD_2020_1::TXMLF_ODP_OZD::Class, {}},
    {"F_ODP_PROD.xml", "F_ODP_PROD", F_ODP_PROD_2020_1::TXMLF_ODP_PROD::Class, {}},
    {"F_ODP_PROD_AV.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2020_1::TXMLF_ODP_PROD_AV::Class, {}},
    {"F_ODP_PROD_EL.xml", "F_ODP_PROD_EL", F_ODP_PROD_EL_2020_1::TXMLF_ODP_PROD_EL::Class, {}},
    {"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2020_1::TXMLF_ODP_ZARIZENI::Class, {}},
    {"F_ODP_ZARIZENI_541_2020.xml", "F_ODP_ZARIZENI_541_2020", F_ODP_ZARIZENI_541_2020_2020_1::TXMLF_ODP_ZARIZENI_541_2020::Class, {}},
    };
    return cases;
}

QString FixtureDir()
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2020");
}

TEST(Bindings2020, EveryFixtureReadsThroughItsBinding)
{
    ExpectWalkFindings(FixtureDir(), Cases());
}

// The table names every example file of the year.
TEST(Bindings2020, TheTableCoversEveryFixture)
{
    ExpectCasesCoverFixtures(FixtureDir(), Cases());
}

} // namespace
