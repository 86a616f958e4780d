/*
 * Exercises indexes on TClientDataSet: ordering by one or more fields with descending and
 * case-insensitive options, choosing an index by name or by field list, placing posted and edited
 * rows, unique keys, and definitions changed at run time. Sample fills eight rows whose N records
 * the order they were added, so each expected N list shows an ordering directly. Adding an index
 * leaves the current order alone; only SetIndexName or SetIndexFieldNames changes it, and clearing
 * either returns to the added order. Key violations are expected as EKeyViolation, other errors as
 * EDatabaseError.
 */
#include "TestTable.h"

#include <gtest/gtest.h>

namespace
{
// Rows added in this order: (A, B, N).
void Sample(TClientDataSet& t)
{
    MakeTable(t, {{"A", ftString, 10}, {"B", ftInteger, 0}, {"N", ftInteger, 0}});
    // The rows include case variants of A, an empty A in row 7, a null B in row 6 and the repeated
    // key (a, 1) in rows 5 and 8.
    const std::tuple<const char*, QVariant, int> rows[] = {
        {"b", 2, 1}, {"A", 1, 2}, {"a", 2, 3}, {"B", 1, 4}, {"a", 1, 5}, {"b", QVariant(), 6}, {"", 3, 7}, {"a", 1, 8},
    };
    for (const auto& [a, b, n] : rows)
        AddRow(t, {QString::fromUtf8(a), b, n});
}
} // namespace

TEST(Index, OrdersByItsFieldsWithOptions)
{
    // Example for A;B: the empty A of row 7 comes first and uppercase A and B precede lowercase;
    // among the a rows, B 1 gives 5 and 8 before 3 with B 2, and among b rows the null B of 6
    // precedes B 2 of row 1.
    const struct { const char* fields; TIndexOptions options; QStringList order; } cases[] = {
        // Equal keys keep the order the rows were added (5 before 8).
        {"A;B", {}, L({"7", "2", "4", "5", "8", "3", "6", "1"})},
        {"A;B", ixCaseInsensitive, L({"7", "2", "5", "8", "3", "6", "4", "1"})},
        {"A;B", ixDescending, L({"1", "6", "3", "5", "8", "4", "2", "7"})},
        {"B;A", {}, L({"6", "2", "4", "5", "8", "3", "1", "7"})},
        {"N", ixDescending | ixUnique, L({"8", "7", "6", "5", "4", "3", "2", "1"})},
    };
    for (const auto& c : cases) {
        TClientDataSet t;
        Sample(t);
        t.AddIndex(QStringLiteral("ix"), QString::fromUtf8(c.fields), c.options);
        EXPECT_EQ(Column(t, "N"), L({"1", "2", "3", "4", "5", "6", "7", "8"})) << "adding an index keeps the order";
        // The index is added as ix and chosen as IX, so index names match without case.
        t.SetIndexName(QStringLiteral("IX"));
        EXPECT_EQ(Column(t, "N"), c.order) << c.fields << " " << int(c.options);
    }
}

TEST(Index, PerFieldDescendingAndCaseInsensitiveFields)
{
    TClientDataSet t;
    Sample(t);
    // A stays the first key, compared without case, and B runs high to low within it: in the a
    // group row 3 with B 2 comes before 2, 5 and 8, and in the b group the null B of row 6 comes
    // last.
    t.AddIndex(QStringLiteral("ix"), QStringLiteral("A;B"), {}, QStringLiteral("B"), QStringLiteral("A"));
    t.SetIndexName(QStringLiteral("ix"));
    EXPECT_EQ(Column(t, "N"), L({"7", "3", "2", "5", "8", "1", "4", "6"}));
}

TEST(Index, IndexFieldNamesAndBackToTheAddedOrder)
{
    TClientDataSet t;
    Sample(t);
    // B;N orders without a named index; row 6 with null B comes first and N breaks ties.
    t.SetIndexFieldNames(QStringLiteral("B;N"));
    EXPECT_EQ(Column(t, "N"), L({"6", "2", "4", "5", "8", "1", "3", "7"}));
    t.SetIndexFieldNames(QString());
    EXPECT_EQ(Column(t, "N"), L({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_THROW(t.SetIndexFieldNames(QStringLiteral("X")), EDatabaseError);
    EXPECT_THROW(t.SetIndexName(QStringLiteral("nope")), EDatabaseError);
}

TEST(Index, RowsPostedLaterTakeTheirPlaceAndTheCursorFollowsThem)
{
    TClientDataSet t;
    Sample(t);
    t.AddIndex(QStringLiteral("ix"), QStringLiteral("B;N"));
    t.SetIndexName(QStringLiteral("ix"));
    // The new row (z, 1, 0) sorts by B;N before the other B 1 rows, so it lands at position 2
    // after the null-B row 6, and the cursor stays on it.
    AddRow(t, {QStringLiteral("z"), 1, 0});
    EXPECT_EQ(t.FieldByName(QStringLiteral("N"))->AsInteger(), 0) << "the cursor stays on the posted row";
    EXPECT_EQ(t.RecNo(), 2);
    t.Last();
    t.Edit();
    // Clearing B of the last row (N 7, B 3) makes its key null, so it moves to position 2 after
    // row 6, whose N is smaller, and the cursor moves with it.
    t.FieldByName(QStringLiteral("B"))->Clear();
    t.Post();
    EXPECT_EQ(t.RecNo(), 2) << "an edited key moves the row";
    EXPECT_EQ(Column(t, "N"), L({"6", "7", "0", "2", "4", "5", "8", "1", "3"}));
}

TEST(Index, UniqueIndexRejectsARepeatedKey)
{
    TClientDataSet t;
    t.setObjectName(QStringLiteral("tab1"));
    MakeTable(t, {{"TAB1_ID", ftInteger, 0}, {"ZNACKA", ftString, 50}});
    t.AddIndex(QStringLiteral("pkTAB1_ID"), QStringLiteral("TAB1_ID"), ixPrimary | ixUnique);
    AddRow(t, {1, QStringLiteral("Škoda")});
    AddRow(t, {2, QStringLiteral("Tatra")});
    t.Append();
    t.FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(1);
    t.FieldByName(QStringLiteral("ZNACKA"))->SetAsString(QStringLiteral("Praga"));
    try {
        t.Post();
        FAIL() << "no key violation";
    } catch (const EKeyViolation& e) {
        // The message names the table, the key field with its value and the index.
        EXPECT_EQ(e.Message(), QStringLiteral("Porušení jedinečnosti klíče: tabulka 'tab1' už obsahuje záznam s hodnotou "
                                              "TAB1_ID = '1' (index 'pkTAB1_ID')."));
    }
    EXPECT_EQ(t.State(), dsInsert) << "the rejected row stays for correction";
    EXPECT_EQ(t.RecordCount(), 2);
    t.FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(3);
    t.Post();
    EXPECT_EQ(Column(t, "ZNACKA"), L({"Škoda", "Tatra", "Praga"}));

    // Editing into an existing key is rejected and leaves the row as it was.
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("TAB1_ID"))->SetAsInteger(2);
    // The edit that would repeat key 2 is refused; Cancel restores 1, and the index still gives 1,
    // 2, 3.
    EXPECT_THROW(t.Post(), EKeyViolation);
    t.Cancel();
    EXPECT_EQ(Column(t, "TAB1_ID"), L({"1", "2", "3"}));
    t.SetIndexName(QStringLiteral("pkTAB1_ID"));
    EXPECT_EQ(Column(t, "TAB1_ID"), L({"1", "2", "3"}));
}

TEST(Index, UniqueCaseInsensitiveKeysAndAddingOverDuplicates)
{
    TClientDataSet t;
    Sample(t);
    // A;B already repeats in rows 5 and 8, so a unique index over the existing rows raises and is
    // not kept.
    EXPECT_THROW(t.AddIndex(QStringLiteral("u"), QStringLiteral("A;B"), ixUnique), EKeyViolation);
    EXPECT_EQ(t.IndexDefs().Count(), 0) << "a rejected index is not kept";
    // A;N differs for every row even without case, so this index is accepted; the appended (B, 1)
    // then collides with row 1, (b, 1).
    t.AddIndex(QStringLiteral("u"), QStringLiteral("A;N"), ixUnique | ixCaseInsensitive);
    t.Append();
    t.FieldByName(QStringLiteral("A"))->SetAsString(QStringLiteral("B"));
    t.FieldByName(QStringLiteral("N"))->SetAsInteger(1);
    EXPECT_THROW(t.Post(), EKeyViolation) << "'B' equals 'b' without regard to case";
}

TEST(Index, DefinitionsAreReplacedAtRunTime)
{
    TClientDataSet t;
    Sample(t);
    // Two orders per field, ascending and descending, both without regard to case.
    for (const char* f : {"A", "N"}) {
        const QString name = QString::fromUtf8(f);
        // Definitions can be added while the table is open; the names come out as idx_A_A,
        // idx_A_D, idx_N_A and idx_N_D.
        t.IndexDefs().Add(QStringLiteral("idx_%1_A").arg(name), name, ixCaseInsensitive);
        t.IndexDefs().Add(QStringLiteral("idx_%1_D").arg(name), name, ixDescending | ixCaseInsensitive);
    }
    t.SetIndexName(QStringLiteral("idx_A_D"));
    // Descending without case puts b, B, b before A, a, a, a, with equal keys in added order.
    EXPECT_EQ(Column(t, "A"), L({"b", "B", "b", "A", "a", "a", "a", ""}));
    t.SetIndexName(QStringLiteral("idx_N_A"));
    EXPECT_EQ(Column(t, "N").first(), QStringLiteral("1"));
    t.IndexDefs().Clear();
    EXPECT_EQ(t.IndexName(), QString()) << "a current index that is removed stops being current";
    EXPECT_EQ(Column(t, "N"), L({"1", "2", "3", "4", "5", "6", "7", "8"}));
    // A definition naming a missing field is refused and not added.
    EXPECT_THROW(t.IndexDefs().Add(QStringLiteral("bad"), QStringLiteral("NOPE")), EDatabaseError);
    EXPECT_EQ(t.IndexDefs().Count(), 0);
}

TEST(Index, DefinedBeforeCreationAndChosenBeforeOpening)
{
    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("K"), ftString, 5);
    // Definitions and the current index can be set before CreateDataSet and take effect when the
    // table is created.
    t.IndexDefs().Add(QStringLiteral("byK"), QStringLiteral("K"), ixDescending);
    t.SetIndexName(QStringLiteral("byK"));
    t.CreateDataSet();
    for (const char* k : {"a", "c", "b"})
        AddRow(t, {QString::fromUtf8(k)});
    EXPECT_EQ(Column(t, "K"), L({"c", "b", "a"}));
}

TEST(Index, WalkingInIndexOrderWhileEditingOtherFieldsVisitsEveryRowOnce)
{
    // Numbering the distinct codes of a waste table in the order of its active index.
    TClientDataSet t;
    MakeTable(t, {{"ODP_KOD", ftString, 6}, {"ODP_KTG", ftString, 3}, {"ODP_PORADI", ftString, 6}});
    t.AddIndex(QStringLiteral("idxHlas"), QStringLiteral("ODP_KOD;ODP_KTG"));
    t.SetIndexName(QStringLiteral("idxHlas"));
    for (const char* kod : {"170201", "170101", "170101", "150101"})
        AddRow(t, {QString::fromUtf8(kod), QStringLiteral("O"), QVariant()});
    QString last;
    int counter = 0;
    // Edit and Post change only ODP_PORADI, not the index key, so the walk in ODP_KOD order visits
    // each of the four rows once and the repeated 170101 gets no number.
    for (t.First(); !t.Eof(); t.Next()) {
        const QString kod = t.FieldByName(QStringLiteral("ODP_KOD"))->AsString();
        if (kod != last) {
            t.Edit();
            t.FieldByName(QStringLiteral("ODP_PORADI"))->SetAsString(QString::number(++counter));
            t.Post();
            last = kod;
        }
    }
    EXPECT_EQ(Column(t, "ODP_PORADI"), L({"1", "2", "", "3"}));
    EXPECT_EQ(Column(t, "ODP_KOD"), L({"150101", "170101", "170101", "170201"}));
}

TEST(Index, InsertOnAnIndexedTablePlacesTheRowByItsKey)
{
    TClientDataSet t;
    MakeTable(t, {{"K", ftInteger, 0}});
    t.AddIndex(QStringLiteral("k"), QStringLiteral("K"));
    t.SetIndexName(QStringLiteral("k"));
    for (int k : {10, 30})
        AddRow(t, {k});
    t.First();
    // On an indexed table the inserted row is not put before the current one; Post places it by
    // its key, 20 between 10 and 30.
    t.Insert();
    t.FieldByName(QStringLiteral("K"))->SetAsInteger(20);
    t.Post();
    EXPECT_EQ(t.RecNo(), 2);
    t.SetIndexName(QString());
    EXPECT_EQ(Column(t, "K"), L({"10", "30", "20"})) << "in the order added, the inserted row comes last";
}

TEST(Index, CurrentOrderSurvivesOtherIndexesComingAndGoing)
{
    TClientDataSet t;
    MakeTable(t, {{"K", ftInteger, 0}, {"M", ftInteger, 0}});
    t.AddIndex(QStringLiteral("k"), QStringLiteral("K"));
    t.SetIndexName(QStringLiteral("k"));
    AddRow(t, {3, 1});
    AddRow(t, {1, 2});
    // The unique index m is added while k stays current.
    t.AddIndex(QStringLiteral("m"), QStringLiteral("M"), ixUnique);
    AddRow(t, {2, 3});
    // The repeated M 3 raises and leaves the row pending, so Cancel is needed before the next
    // append.
    EXPECT_THROW(AddRow(t, {9, 3}), EKeyViolation);
    t.Cancel();
    // Deleting m drops the uniqueness rule, so M 3 is accepted again, and k stays current.
    t.DeleteIndex(QStringLiteral("m"));
    AddRow(t, {0, 3});
    EXPECT_EQ(t.IndexName(), QStringLiteral("k"));
    EXPECT_EQ(Column(t, "K"), L({"0", "1", "2", "3"}));
}
