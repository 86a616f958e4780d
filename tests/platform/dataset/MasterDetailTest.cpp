/*
 * Checks a detail TClientDataSet linked to a master through a TDataSource, using SetMasterSource
 * and SetMasterFields. The master's current row limits which detail rows are visible, and Append
 * on the detail copies the master key into the new row. The tests cover details added while the
 * master row is still unposted, the order within a range, a link without an index, the source's
 * enabled flag and the master's lifetime, a filter on top of the range, a link set before
 * CreateDataSet, and a rejected master field name.
 */
#include "TestTable.h"

#include "platform/dataset/DataSource.h"

#include <gtest/gtest.h>

namespace
{
// Table 2 (groups) and table 3 (their rows) linked as the take-back reports link them.
struct Linked
{
    TClientDataSet tab2, tab3;
    TDataSource source;
    Linked()
    {
        MakeTable(tab2, {{"TAB2_ID", ftInteger, 0}, {"SKUPINA", ftString, 3}, {"POCET", ftInteger, 0}});
        tab2.AddIndex(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"), ixPrimary | ixUnique);
        source.SetDataSet(&tab2);
        MakeTable(tab3, {{"TAB3_ID", ftInteger, 0}, {"TAB2_ID", ftInteger, 0}, {"TEXT", ftString, 20}});
        tab3.AddIndex(QStringLiteral("pkTAB3_ID"), QStringLiteral("TAB3_ID"), ixPrimary | ixUnique);
        // This index shares its name with tab2's primary index but covers tab3's own TAB2_ID. Its
        // order decides how the detail rows within each master row are shown.
        tab3.AddIndex(QStringLiteral("pkTAB2_ID"), QStringLiteral("TAB2_ID"));
        tab3.SetMasterSource(&source);
        tab3.SetIndexName(QStringLiteral("pkTAB2_ID"));
        // The master field TAB2_ID is matched against the field of the same name in the detail's
        // active index.
        tab3.SetMasterFields(QStringLiteral("TAB2_ID"));
    }
};
} // namespace

TEST(MasterDetail, DetailRowsAreAddedWhileTheMasterRowIsNotPosted)
{
    Linked l;
    int tab3Id = 1;
    // Group 1 asks for no rows, so it gets one row without TEXT; that row is the one checked at
    // the end of the test.
    const int groups[] = {3, 0, 2};  // rows of table 3 per group; a group without any gets one
    for (int g = 0; g < 3; ++g) {
        l.tab2.Append();
        l.tab2.FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(g);
        l.tab2.FieldByName(QStringLiteral("SKUPINA"))->SetAsString(QStringLiteral("k%1").arg(g));
        const int rows = std::max(groups[g], 1);
        for (int r = 0; r < rows; ++r) {
            l.tab3.Append();
            // The detail already carries key g while the master row is still in append state. Each
            // group's count starts again from 1, so rows of earlier groups are not visible.
            EXPECT_EQ(l.tab3.FieldByName(QStringLiteral("TAB2_ID"))->AsInteger(), g) << "a new detail row takes the master key";
            l.tab3.FieldByName(QStringLiteral("TAB3_ID"))->SetAsInteger(tab3Id++);
            if (groups[g] > 0)
                l.tab3.FieldByName(QStringLiteral("TEXT"))->SetAsString(QStringLiteral("g%1r%2").arg(g).arg(r));
            l.tab3.Post();
            EXPECT_EQ(l.tab3.RecordCount(), r + 1) << "the detail shows the unposted master's rows";
        }
        l.tab2.FieldByName(QStringLiteral("POCET"))->SetAsInteger(rows);
        l.tab2.Post();
    }
    // Walking the master shows each group's rows, as a report's detail band prints them.
    QStringList printed;
    // Moving the master changes the detail range. Each count must equal the POCET stored when that
    // group was posted.
    for (l.tab2.First(); !l.tab2.Eof(); l.tab2.Next()) {
        EXPECT_EQ(l.tab3.RecordCount(), l.tab2.FieldByName(QStringLiteral("POCET"))->AsInteger());
        printed << l.tab2.FieldByName(QStringLiteral("SKUPINA"))->AsString() + QLatin1Char(':')
                       + Column(l.tab3, "TAB3_ID").join(QLatin1Char(','));
    }
    // TAB3_ID values were handed out as 1 to 6 in append order across groups 0, 1 and 2.
    EXPECT_EQ(printed, L({"k0:1,2,3", "k1:4", "k2:5,6"}));
    l.tab2.Last();
    // Last followed by Prior lands on group k1, whose single row was posted without TEXT.
    l.tab2.Prior();
    EXPECT_EQ(Column(l.tab3, "TEXT"), L({""}));
}

TEST(MasterDetail, DetailKeepsTheOrderRowsWereAddedInWithinAMasterRow)
{
    Linked l;
    AddRow(l.tab2, {7, QStringLiteral("a"), 0});
    AddRow(l.tab2, {3, QStringLiteral("b"), 0});
    // Rows for master 3 while the master sits on 3, then for 7 with explicit keys.
    l.tab2.Last();
    for (int id : {30, 10, 20})
        AddRow(l.tab3, {id, 3, QStringLiteral("x%1").arg(id)});
    l.tab2.First();
    // This row for master 7 is added after First moves the master onto 7.
    AddRow(l.tab3, {5, 7, QStringLiteral("y")});
    EXPECT_EQ(Column(l.tab3, "TEXT"), L({"y"}));
    l.tab2.Next();
    // The rows for master 3 come out as 30, 10, 20, the order they were added in. They are not
    // sorted by TAB3_ID, because the index covers only TAB2_ID.
    EXPECT_EQ(Column(l.tab3, "TAB3_ID"), L({"30", "10", "20"}));
    // Unlinking shows every row in the current index order.
    l.tab3.SetMasterSource(nullptr);
    // With no master, every row shows in TAB2_ID index order: the three rows with key 3 before the
    // row with key 7.
    EXPECT_EQ(Column(l.tab3, "TAB3_ID"), L({"30", "10", "20", "5"}));
}

TEST(MasterDetail, WithoutAnIndexTheLinkUsesFieldsOfTheSameName)
{
    TClientDataSet master, detail;
    TDataSource source;
    MakeTable(master, {{"TAB1_ID", ftInteger, 0}});
    // The detail has no index. Its field is spelt tab1_id, so the link must match the master's
    // TAB1_ID by name without regard to case.
    MakeTable(detail, {{"TAB2_ID", ftInteger, 0}, {"tab1_id", ftInteger, 0}});
    source.SetDataSet(&master);
    detail.SetMasterSource(&source);
    detail.SetMasterFields(QStringLiteral("TAB1_ID"));
    AddRow(master, {1});
    AddRow(detail, {0, 1});
    // This row gets key 2 explicitly while the master is still on 1. It becomes visible once the
    // next AddRow moves the master to 2.
    AddRow(detail, {1, 2});
    AddRow(master, {2});
    detail.Append();  // takes the master key
    detail.FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(2);
    detail.Post();
    // Under master 2 the detail shows the explicit row (TAB2_ID 1) and then the appended row
    // (TAB2_ID 2).
    EXPECT_EQ(Column(detail, "TAB2_ID"), L({"1", "2"}));
    master.First();
    EXPECT_EQ(Column(detail, "TAB2_ID"), L({"0"}));
}

TEST(MasterDetail, LinkFollowsTheMasterSourceAndItsLifetime)
{
    Linked l;
    AddRow(l.tab2, {1, QStringLiteral("a"), 0});
    AddRow(l.tab3, {1, 1, QStringLiteral("p")});
    AddRow(l.tab3, {2, 2, QStringLiteral("q")});
    // Only the detail row with TAB2_ID 1 is visible, matching the master's single row.
    EXPECT_EQ(l.tab3.RecordCount(), 1);
    l.source.SetEnabled(false);
    EXPECT_EQ(l.tab3.RecordCount(), 1) << "a disabled source sends nothing, the link keeps its range";
    l.source.SetEnabled(true);
    l.tab2.Close();
    // Once the master is closed the range is gone, and both detail rows show.
    EXPECT_EQ(l.tab3.RecordCount(), 2) << "a closed master links nothing";
    auto* other = new TClientDataSet();
    MakeTable(*other, {{"TAB2_ID", ftInteger, 0}});
    AddRow(*other, {2});
    // Pointing the source at another open dataset whose current key is 2 switches the range to row
    // q.
    l.source.SetDataSet(other);
    EXPECT_EQ(Column(l.tab3, "TEXT"), L({"q"}));
    delete other;
    // Deleting the dataset clears the source's pointer, and the detail goes back to showing every
    // row.
    EXPECT_EQ(l.source.DataSet(), nullptr);
    EXPECT_EQ(l.tab3.RecordCount(), 2);
}

TEST(MasterDetail, FilterNarrowsTheDetailRangeFurther)
{
    Linked l;
    AddRow(l.tab2, {1, QStringLiteral("a"), 0});
    AddRow(l.tab2, {2, QStringLiteral("b"), 0});
    for (int id = 1; id <= 6; ++id)
        AddRow(l.tab3, {id, 1 + id % 2, QStringLiteral("t%1").arg(id)});
    l.tab3.SetFilter(QStringLiteral("TAB3_ID > 2"));
    l.tab3.SetFiltered(true);
    l.tab2.First();
    EXPECT_EQ(Column(l.tab3, "TAB3_ID"), L({"4", "6"}));
    l.tab2.Next();
    EXPECT_EQ(Column(l.tab3, "TAB3_ID"), L({"3", "5"}));
    // Locate searches only rows that are inside both the master range and the filter. t5 belongs
    // to master 2, while t4 belongs to master 1.
    EXPECT_TRUE(l.tab3.Locate(QStringLiteral("TEXT"), QStringLiteral("t5")));
    EXPECT_FALSE(l.tab3.Locate(QStringLiteral("TEXT"), QStringLiteral("t4"))) << "rows of another master are not visible";
}

TEST(MasterDetail, LinkSetBeforeTheDetailIsCreated)
{
    TClientDataSet master, detail;
    TDataSource source;
    MakeTable(master, {{"TAB1_ID", ftInteger, 0}});
    AddRow(master, {4});
    source.SetDataSet(&master);
    // The fields, index and link are all set before CreateDataSet, which must then set up the link
    // when it opens the table.
    detail.FieldDefs().Add(QStringLiteral("TAB2_ID"), ftInteger);
    detail.FieldDefs().Add(QStringLiteral("TAB1_ID"), ftInteger);
    detail.IndexDefs().Add(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"));
    detail.SetMasterSource(&source);
    detail.SetIndexName(QStringLiteral("pkTAB1_ID"));
    detail.SetMasterFields(QStringLiteral("TAB1_ID"));
    detail.CreateDataSet();
    detail.Append();
    // Append copies the master's current key, 4.
    EXPECT_EQ(detail.FieldByName(QStringLiteral("TAB1_ID"))->AsInteger(), 4);
    detail.FieldByName(QStringLiteral("TAB2_ID"))->SetAsInteger(0);
    detail.Post();
    AddRow(detail, {1, 5});
    // The row with TAB1_ID 5 falls outside master 4's range, so only the appended row shows.
    EXPECT_EQ(Column(detail, "TAB2_ID"), L({"0"}));

    TClientDataSet bad;
    bad.FieldDefs().Add(QStringLiteral("X"), ftInteger);
    bad.SetMasterSource(&source);
    bad.SetMasterFields(QStringLiteral("TAB1_ID"));
    // The detail has no TAB1_ID field, so CreateDataSet throws and the dataset stays inactive.
    EXPECT_THROW(bad.CreateDataSet(), EDatabaseError) << "the detail has no field to link";
    EXPECT_FALSE(bad.Active());
}

TEST(MasterDetail, MissingMasterFieldIsReported)
{
    Linked l;
    AddRow(l.tab2, {1, QStringLiteral("a"), 0});
    AddRow(l.tab3, {1, 1, QStringLiteral("p")});
    AddRow(l.tab3, {2, 2, QStringLiteral("q")});
    // An unknown master field throws, and the link and its range stay as they were, so only row p
    // is visible.
    EXPECT_THROW(l.tab3.SetMasterFields(QStringLiteral("NOPE")), EDatabaseError);
    EXPECT_EQ(l.tab3.MasterFields(), QStringLiteral("TAB2_ID")) << "the link stays as it was";
    EXPECT_EQ(Column(l.tab3, "TEXT"), L({"p"}));
}
