// Every DS2012 example report file read through its form's binding by the generic walk: each
// element and attribute the file holds is reached by a generated accessor and reads back as
// the file spells it, and the files that show a whole form fill every member of its tree. A
// row names the findings its file is meant to have.
#include "ds2012/bindings/F_ODP_DO_2012_2.h"
#include "ds2012/bindings/F_ODP_PROD_2022_1.h"
#include "ds2012/bindings/F_ODP_PROD_AV_2022_1.h"
#include "ds2012/bindings/F_ODP_PROD_EL_2022_1.h"
#include "ds2012/bindings/F_ODP_SKL_2012_2.h"
#include "ds2012/bindings/F_ODP_ZAR_2012_2.h"

#include "tests/support/BindingWalk.h"

#include <gtest/gtest.h>

namespace {

// Built on first use: the rows name classes of other translation units.
const std::vector<TBindingWalkCase>& Cases()
{
    static const std::vector<TBindingWalkCase> cases = {
    // A facility number given twice in a partner: the binding reads the first.
    {"F_ODP_PROD_2022.xml", "F_ODP_PROD", F_ODP_PROD_2022_1::TXMLF_ODP_PROD::Class,
     {"/F_ODP_PROD/sekce2/partnerSeq[1]/partner/subjekt/icz/icz[2]: repeated, the binding reads the first only"},
     true},
    {"F_ODP_PROD_AV_2022.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2022_1::TXMLF_ODP_PROD_AV::Class, {}, true},
    {"F_ODP_PROD_EL_2022.xml", "F_ODP_PROD_EL", F_ODP_PROD_EL_2022_1::TXMLF_ODP_PROD_EL::Class, {}, true},
    {"F_ODP_DO_2012.xml", "F_ODP_DO", F_ODP_DO_2012_2::TXMLF_ODP_DO::Class, {}, true},
    {"F_ODP_SKL_2012.xml", "F_ODP_SKL", F_ODP_SKL_2012_2::TXMLF_ODP_SKL::Class, {}, true},
    {"F_ODP_ZAR_2012.xml", "F_ODP_ZAR", F_ODP_ZAR_2012_2::TXMLF_ODP_ZAR::Class, {}, true},
    // An older production report read through the 2022 unit: the establishment's ICP is the
    // text of "icp" itself, which the walk reads from the node.
    {"F_ODP_PROD_2015_icp_text.xml", "F_ODP_PROD", F_ODP_PROD_2022_1::TXMLF_ODP_PROD::Class, {}},
    // An older vehicle report: its establishment's ICP stands in an element that the 2022
    // vehicle unit does not know; the module's reader finds it by name.
    {"F_ODP_PROD_AV_2016_icp.xml", "F_ODP_PROD_AV", F_ODP_PROD_AV_2022_1::TXMLF_ODP_PROD_AV::Class,
     {"/F_ODP_PROD_AV/sekce1/provozovna/icp: not in the binding"}},
    };
    return cases;
}

QString FixtureDir()
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/ds2012");
}

TEST(BindingsDs2012, EveryFixtureReadsThroughItsBinding)
{
    ExpectWalkFindings(FixtureDir(), Cases());
}

// The table names every example file of the folder.
TEST(BindingsDs2012, TheTableCoversEveryFixture)
{
    ExpectCasesCoverFixtures(FixtureDir(), Cases());
}

} // namespace
