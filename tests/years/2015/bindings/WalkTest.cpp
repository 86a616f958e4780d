// Every 2015 example report file read through its form's binding by the generic walk: each
// element and attribute the file holds is reached by a generated accessor and reads back as
// the file spells it, and each file fills the whole tree of its form. The carrier file of
// 2017 reads through the 2015 carrier binding with the same row as the 2015 one.
#include "years/2015/bindings/F_OBL_RV_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_BAT_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_EL_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_PNEU_2015_1.h"
#include "years/2015/bindings/F_ODPRZ_VOZ_2015_1.h"
#include "years/2015/bindings/F_ODP_DO_2015_1.h"
#include "years/2015/bindings/F_ODP_ZARIZENI_2015_1.h"

#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Built on first use: the rows name classes of other translation units.
const std::vector<TBindingWalkCase>& Cases()
{
    static const std::vector<TBindingWalkCase> cases = {
    {"F_OBL_RV.xml", "F_OBL_RV", F_OBL_RV_2015_1::TXMLF_OBL_RV::Class, {}, true},
    {"F_OBL_RV_opakovane.xml", "F_OBL_RV", F_OBL_RV_2015_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_oznameni.xml", "F_OBL_RV", F_OBL_RV_2015_1::TXMLF_OBL_RV::Class, {}},
    {"F_OBL_RV_zjednodusena.xml", "F_OBL_RV", F_OBL_RV_2015_1::TXMLF_OBL_RV::Class, {}},
    {"F_ODPRZ_BAT.xml", "F_ODPRZ_BAT", F_ODPRZ_BAT_2015_1::TXMLF_ODPRZ_BAT::Class, {}, true},
    {"F_ODPRZ_EL.xml", "F_ODPRZ_EL", F_ODPRZ_EL_2015_1::TXMLF_ODPRZ_EL::Class, {}, true},
    {"F_ODPRZ_PNEU.xml", "F_ODPRZ_PNEU", F_ODPRZ_PNEU_2015_1::TXMLF_ODPRZ_PNEU::Class, {}, true},
    {"F_ODPRZ_VOZ.xml", "F_ODPRZ_VOZ", F_ODPRZ_VOZ_2015_1::TXMLF_ODPRZ_VOZ::Class, {}, true},
    {"F_ODP_DO.xml", "F_ODP_DO", F_ODP_DO_2015_1::TXMLF_ODP_DO::Class, {}, true},
    {"F_ODP_DO_2017.xml", "F_ODP_DO", F_ODP_DO_2015_1::TXMLF_ODP_DO::Class, {}, true},
    {"F_ODP_ZARIZENI.xml", "F_ODP_ZARIZENI", F_ODP_ZARIZENI_2015_1::TXMLF_ODP_ZARIZENI::Class, {}, true},
    };
    return cases;
}

QString FixtureDir()
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/2015");
}

TEST(Bindings2015, EveryFixtureReadsThroughItsBinding)
{
    ExpectWalkFindings(FixtureDir(), Cases());
}

// The table names every example file of the year.
TEST(Bindings2015, TheTableCoversEveryFixture)
{
    ExpectCasesCoverFixtures(FixtureDir(), Cases());
}

} // namespace
