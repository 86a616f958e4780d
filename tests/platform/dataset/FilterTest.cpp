/*
 * Exercises the filter of TClientDataSet: the expression language, quoting of outside values, the
 * case-insensitive option, refusal of bad filters, and keeping the visible rows right as rows are
 * posted, edited, inserted and deleted. Subjects fills a seven-field table of five rows with
 * deliberate nulls and mixed case, and Passing filters a fresh copy and returns the idSub values
 * that pass. Syntax errors are raised by SetFilter itself, while errors that depend on the fields,
 * such as unknown names or mismatched types, are raised only when filtering is switched on or the
 * table is created.
 */
#include "TestTable.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace
{
// Subjects as the import's working table holds them (idSub, idSubSid, kodPro, nuts5,
// typSub, nazev, mn); null where a value was never given.
void Subjects(TClientDataSet& t)
{
    // Rows 2 and 5 have null nuts5, row 3 null kodPro and mn, row 5 null idSubSid, and typSub
    // mixes X and x; the cases below depend on these.
    MakeTable(t, {{"idSub", ftInteger, 0}, {"idSubSid", ftInteger, 0}, {"kodPro", ftString, 12}, {"nuts5", ftString, 6},
                  {"typSub", ftString, 1}, {"nazev", ftString, 40}, {"mn", ftFloat, 0}});
    AddRow(t, {1, 1, QStringLiteral("0"), QStringLiteral("554782"), QStringLiteral("F"), QStringLiteral("Alfa"), 1.5});
    AddRow(t, {2, 0, QStringLiteral("1"), QString(), QStringLiteral("F"), QStringLiteral("Beta"), 0.0});
    AddRow(t, {3, 3, QString(), QStringLiteral("500054"), QStringLiteral("X"), QStringLiteral("O'Neil"), QVariant()});
    AddRow(t, {4, 9, QStringLiteral("2"), QStringLiteral("554782"), QStringLiteral("x"), QStringLiteral("gama"), 2.0});
    AddRow(t, {5, QVariant(), QStringLiteral("0"), QString(), QStringLiteral("B"), QStringLiteral("Delta"), -1.0});
}

QStringList Passing(const QString& pFilter, TFilterOptions pOptions = {})
{
    TClientDataSet t;
    Subjects(t);
    t.SetFilterOptions(pOptions);
    t.SetFilter(pFilter);
    t.SetFiltered(true);
    QStringList ids = Column(t, "idSub");
    // RecordCount must agree with the rows walked, so it counts only rows that pass.
    EXPECT_EQ(t.RecordCount(), ids.size());
    return ids;
}
} // namespace

TEST(Filter, LanguageSelectsTheExpectedRows)
{
    // Each case lists passing idSub values in the added order. Example for idSub > mn: 1 > 1.5
    // fails, 2 > 0 passes, 3 against null mn fails, 4 > 2 and 5 > -1 pass, giving 2, 4 and 5.
    const struct { const char* filter; QStringList rows; } cases[] = {
        {"(nuts5 = '')", L({"2", "5"})},                      // null text equals the empty text
        {"nuts5 <> ''", L({"1", "3", "4"})},
        {"(kodPro = '') or (kodPro = '0')", L({"1", "3", "5"})},
        {"(idSubSid < 1) and (kodPro <> '0')", L({"2"})},     // a null number satisfies no comparison
        {"idSub = idSubSid", L({"1", "3"})},                  // field with field
        {"idSub <> idSubSid", L({"2", "4"})},
        {"idSub > mn", L({"2", "4", "5"})},                   // integer with float
        {"typSub = 'X'", L({"3"})},
        {"nazev = 'O''Neil'", L({"3"})},
        {"not (typSub = 'F')", L({"3", "4", "5"})},
        {"mn >= 1.5 and mn < 3", L({"1", "4"})},
        {"mn > -1", L({"1", "2", "4"})},
        {"idSubSid is null", L({"5"})},
        {"idSubSid = NULL", L({"5"})},
        {"nuts5 IS NOT NULL", L({"1", "3", "4"})},
        {"[idSub] > 3", L({"4", "5"})},
        {"IDSUB = 2 OR idsub = 4", L({"2", "4"})},
        {"kodPro = 1", L({"2"})},                             // a number meets a text field as its text
        {"idSub = '3'", L({"3"})},                            // and a text meets a number field as a number
        {"typSub = 'F' and (idSub = 1 or idSub = 2) and nazev <> 'Beta'", L({"1"})},
        {"true", L({"1", "2", "3", "4", "5"})},
        {"false or idSub = 5", L({"5"})},
        {"1 = 1 and idSub < 2", L({"1"})},
        {"nazev < 'B'", L({"1"})},                            // texts order by code units
    };
    for (const auto& c : cases)
        EXPECT_EQ(Passing(QString::fromUtf8(c.filter)), c.rows) << c.filter;
}

TEST(Filter, ValuesFromFilesEnterQuoted)
{
    // A name from a report file: quoted, its apostrophe is text, not the end of the literal.
    for (const QString& name : {QStringLiteral("O'Neil"), QStringLiteral("x' or 'a' = 'a"), QStringLiteral("")}) {
        TClientDataSet t;
        Subjects(t);
        // FilterQuote must turn the name into one literal: O'Neil then matches row 3, while the
        // second name, unquoted, would add an or clause that is always true, and here matches
        // nothing.
        t.SetFilter(QStringLiteral("(typSub = 'X' and nazev = %1)").arg(FilterQuote(name)));
        t.SetFiltered(true);
        EXPECT_EQ(Column(t, "idSub"), name == u"O'Neil" ? L({"3"}) : QStringList()) << name.toStdString();
    }
}

TEST(Filter, CaseInsensitiveOption)
{
    // With foCaseInsensitive, 'X' also matches the x of row 4 and 'GAMA' matches gama.
    EXPECT_EQ(Passing(QStringLiteral("typSub = 'X'"), foCaseInsensitive), L({"3", "4"}));
    EXPECT_EQ(Passing(QStringLiteral("nazev = 'GAMA'"), foCaseInsensitive), L({"4"}));
}

TEST(Filter, BadFiltersAreRefusedWithAMessage)
{
    // Each text breaks the grammar, so SetFilter raises at once and the filter stays empty.
    const char* syntax[] = {"nuts5 = ", "(idSub = 1", "nazev = 'abc", "idSub == 1", "idSub 1", "and idSub = 1",
                            "idSub = 1 or", "[idSub = 1", "idSub ! 1", "idSub is 1"};
    for (const char* f : syntax) {
        TClientDataSet t;
        Subjects(t);
        EXPECT_THROW(t.SetFilter(QString::fromUtf8(f)), EDatabaseError) << f;
        EXPECT_EQ(t.Filter(), QString()) << "a refused filter is not kept";
    }
    // Each text parses but fails against the fields: an unknown name, a text that is no number for
    // a number field, a field of another kind, a lone field or number where a condition is needed,
    // and NULL compared with <.
    const char* meaning[] = {"nope = 1", "idSub = 'abc'", "idSub = nazev", "idSub", "mn < NULL", "not nazev",
                             "idSub is null and 5"};
    for (const char* f : meaning) {
        TClientDataSet t;
        Subjects(t);
        t.SetFilter(QString::fromUtf8(f));  // understood only against the fields
        // The refusal comes from SetFiltered, which stays false, and all five rows remain visible.
        EXPECT_THROW(t.SetFiltered(true), EDatabaseError) << f;
        EXPECT_FALSE(t.Filtered());
        EXPECT_EQ(t.RecordCount(), 5);
    }
    try {
        Passing(QStringLiteral("idSub = 1 and nazev = 'x"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("neukončený text"))) << e.Message().toStdString();
    }
}

TEST(Filter, RowThatNoLongerMatchesAfterPostLeavesTheSet)
{
    TClientDataSet t;
    Subjects(t);
    AddRow(t, {6, 0, QStringLiteral("7"), QString(), QStringLiteral("F"), QStringLiteral("Eta"), 0.0});
    AddRow(t, {7, -1, QStringLiteral("8"), QString(), QStringLiteral("F"), QStringLiteral("Theta"), 0.0});
    // Rows 2, 6 and 7 pass; setting idSubSid to 100 or more makes a row fail, so Post takes it out
    // of the visible set.
    t.SetFilter(QStringLiteral("(idSubSid < 1) and (kodPro <> '0')"));
    t.SetFiltered(true);
    ASSERT_EQ(Column(t, "idSub"), L({"2", "6", "7"}));
    // Give every establishment a seat: each handled row drops out of the filtered set.
    int rounds = 0;
    QStringList handled;
    // rounds caps the loop at 10, so a row that failed to leave the set cannot loop forever.
    while (!t.IsEmpty() && rounds < 10) {
        // First is called each round because the posted row has left the set; the check below
        // expects the cursor on a remaining row.
        t.First();
        handled << t.FieldByName(QStringLiteral("idSub"))->AsString();
        t.Edit();
        t.FieldByName(QStringLiteral("idSubSid"))->SetAsInteger(100 + rounds);
        t.Post();
        ++rounds;
        EXPECT_EQ(t.RecordCount(), 3 - rounds);
        if (!t.IsEmpty()) {
            EXPECT_LT(t.FieldByName(QStringLiteral("idSubSid"))->AsInteger(), 100) << "the cursor is on a remaining row";
        }
    }
    EXPECT_EQ(handled, L({"2", "6", "7"}));
    // After the last row leaves, nothing is visible and both Eof and Bof hold.
    EXPECT_TRUE(t.Eof() && t.Bof());
    t.SetFiltered(false);
    EXPECT_EQ(t.RecordCount(), 7);
}

TEST(Filter, NewRowsAreFilteredAndTheFilterCanChange)
{
    TClientDataSet t;
    Subjects(t);
    t.SetFilter(QStringLiteral("typSub = 'F'"));
    t.SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 2);
    AddRow(t, {8, 8, QStringLiteral("0"), QString(), QStringLiteral("Z"), QStringLiteral("Zeta"), 0.0});
    EXPECT_EQ(t.RecordCount(), 2) << "a posted row outside the filter is not shown";
    AddRow(t, {9, 9, QStringLiteral("0"), QString(), QStringLiteral("F"), QStringLiteral("Iota"), 0.0});
    EXPECT_EQ(t.FieldByName(QStringLiteral("idSub"))->AsInteger(), 9);
    EXPECT_EQ(t.RecordCount(), 3);
    // Changing the text of an active filter applies it at once, without switching Filtered off and
    // on.
    t.SetFilter(QStringLiteral("typSub = 'Z'"));
    EXPECT_EQ(Column(t, "idSub"), L({"8"}));
    t.SetFilter(QString());
    EXPECT_EQ(t.RecordCount(), 7) << "an empty filter passes everything";
}

TEST(Filter, SetBeforeOpeningAppliesWhenOpened)
{
    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("K"), ftString, 3);
    // Filter and Filtered can be set before the table exists; CreateDataSet applies them, and rows
    // added later are filtered.
    t.SetFilter(QStringLiteral("K <> 'b'"));
    t.SetFiltered(true);
    t.CreateDataSet();
    for (const char* k : {"a", "b", "c"})
        AddRow(t, {QString::fromUtf8(k)});
    EXPECT_EQ(Column(t, "K"), L({"a", "c"}));

    TClientDataSet bad;
    bad.FieldDefs().Add(QStringLiteral("K"), ftString, 3);
    bad.SetFilter(QStringLiteral("X = 1"));
    bad.SetFiltered(true);
    // A filter naming a missing field makes CreateDataSet raise and leaves the table inactive.
    EXPECT_THROW(bad.CreateDataSet(), EDatabaseError);
    EXPECT_FALSE(bad.Active());
}

// The visible rows of a filtered table are kept up to date row by row; after any sequence
// of changes they must be what testing every row anew gives.
TEST(Filter, VisibleRowsStayRightThroughAppendsEditsInsertsAndDeletes)
{
    // The fixed seed makes the 300 random steps the same on every run, so a failing step can be
    // reproduced.
    QRandomGenerator rng(7);
    // The same walk runs with no index, an ascending index and a descending compound index, since
    // each order places new and edited rows differently.
    for (const QString& order : {QString(), QStringLiteral("byK"), QStringLiteral("byVdesc")}) {
        TClientDataSet t;
        MakeTable(t, {{"ID", ftInteger, 0}, {"K", ftInteger, 0}, {"V", ftString, 3}});
        t.AddIndex(QStringLiteral("byK"), QStringLiteral("K"));
        t.AddIndex(QStringLiteral("byVdesc"), QStringLiteral("V;ID"), ixDescending);
        t.SetIndexName(order);
        t.SetFilter(QStringLiteral("K < 5 and V <> 'c'"));
        t.SetFiltered(true);
        const char* values[] = {"a", "b", "c", ""};
        int nextId = 0;
        for (int step = 0; step < 300; ++step) {
            // op 0 appends, op 1 inserts at a random visible row, op 2 edits K or V of one and op
            // 3 deletes one; an empty set forces an append because there is no row to pick.
            const int op = int(rng.bounded(4));
            if (op <= 1 || t.IsEmpty()) {
                if (op == 1 && !t.IsEmpty()) {
                    // Rows count from 1, so bounded(count) plus 1 picks a position from 1 to
                    // RecordCount.
                    t.SetRecNo(int(rng.bounded(quint32(t.RecordCount()))) + 1);
                    t.Insert();
                } else {
                    t.Append();
                }
                t.FieldByName(QStringLiteral("ID"))->SetAsInteger(nextId++);
                // K runs 0 to 7 and V can be 'c' or empty text, so many new and edited rows fail K
                // < 5 and V <> 'c' and must leave the visible set.
                t.FieldByName(QStringLiteral("K"))->SetAsInteger(int(rng.bounded(8)));
                t.FieldByName(QStringLiteral("V"))->SetAsString(QString::fromUtf8(values[rng.bounded(4)]));
                t.Post();
            } else if (op == 2) {
                t.SetRecNo(int(rng.bounded(quint32(t.RecordCount()))) + 1);
                t.Edit();
                if (rng.bounded(2))
                    t.FieldByName(QStringLiteral("K"))->SetAsInteger(int(rng.bounded(8)));
                else
                    t.FieldByName(QStringLiteral("V"))->SetAsString(QString::fromUtf8(values[rng.bounded(4)]));
                t.Post();
            } else {
                t.SetRecNo(int(rng.bounded(quint32(t.RecordCount()))) + 1);
                t.Delete();
            }
            // Switching the filter off and on tests every row anew; the list kept step by step
            // must equal it in content and order.
            const QStringList kept = Column(t, "ID");
            t.SetFiltered(false);
            t.SetFiltered(true);
            ASSERT_EQ(kept, Column(t, "ID")) << "order '" << order.toStdString() << "' step " << step << " op " << op;
        }
    }
}
