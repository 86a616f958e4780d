/*
 * Tests the GridRules functions on their own, with no grid or database. They cover rewriting the
 * ORDER BY line for a title click, adding the Czech collation to the two code columns, and
 * stretching and pair-resizing column widths. They also cover shortening a sort title beside the
 * arrow, normalising date texts, building layout keys, and converting SQL lines to and from the
 * string expression of the debug window. In the sort test each click works on the lines left by
 * the one before, since RewriteOrderBy edits the list in place.
 */
#include "controls/GridRules.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace GridRules;

namespace {

struct Click
{
    const char* name;   // the sort name before the collation is added
    // As the cases show, 2 toggles, 1 forces descending and 0 forces ascending.
    int order;
    const char* orderLine;  // the ORDER BY line afterwards
    // The direction RewriteOrderBy is expected to report through its reference argument.
    bool ascending;
};

struct SortCase
{
    const char* title;
    const char* query;  // lines separated by '\n'
    std::vector<Click> clicks;
};

TEST(GridRules, TitleClicksRewriteTheOrderByLine)
{
    // Ascending lines end in a space, and a repeated toggle back to ascending drops it. Up to two
    // earlier keys follow the new one, while a third is dropped. Union queries sort by column
    // position.
    const std::vector<SortCase> cases = {
        {"plain query", "SELECT A, B\nFROM T",
         {{"B", 2, "ORDER BY B ", true}, {"B", 2, "ORDER BY B DESC", false}, {"B", 2, "ORDER BY B", true}}},
        {"earlier keys kept", "SELECT A, B, C\nFROM T\nORDER BY A, C",
         {{"B", 2, "ORDER BY B, A, C", true}, {"C", 2, "ORDER BY C, B, A", true}}},
        {"third earlier key dropped", "SELECT *\nFROM T\nORDER BY A, B, C", {{"D", 2, "ORDER BY D, A, B", true}}},
        {"collation", "SELECT KOD_ODPSKL\nFROM T",
         {{"KOD_ODPSKL", 2, "ORDER BY KOD_ODPSKL COLLATE PXW_CSY ", true},
          {"KOD_ODPSKL", 2, "ORDER BY KOD_ODPSKL COLLATE PXW_CSY DESC", false}}},
        {"union by position", "SELECT A, B FROM T\nUNION\nSELECT A, B FROM U",
         {{"B", 2, "ORDER BY 2 ", true}, {"A", 2, "ORDER BY 1, 2", true}}},
        {"union with aliases and prefixes", "SELECT T.A, T.NAZEV \"X\" FROM T UNION SELECT U.A, U.Y FROM U",
         {{"X", 2, "ORDER BY 2 ", true}}},
        {"origin of two fields", "SELECT X, Y FROM T",
         {{"T.X,T.Y", 2, "ORDER BY T.X,T.Y ", true}, {"T.X,T.Y", 2, "ORDER BY T.X DESC,T.Y DESC ,T.X", false}}},
        {"fixed directions", "SELECT A FROM T\norder by \"A\"",
         {{"A", 1, "ORDER BY A DESC", false}, {"A", 0, "ORDER BY A", true}}},
        {"descending without a clause", "SELECT A FROM T", {{"B", 1, "ORDER BY B  DESC", false}}},
        {"items read from the tenth character", "SELECT A FROM T\n  ORDER BY A", {{"B", 2, "ORDER BY B, Y A", true}}},
    };
    for (const SortCase& c : cases) {
        QStringList lines = QString::fromUtf8(c.query).split(QLatin1Char('\n'));
        for (const Click& click : c.clicks) {
            QString name = QString::fromUtf8(click.name);
            FixSortCollate(name);
            // The starting value is the opposite of the expected one, so a call that never writes
            // the flag fails at 679.
            bool ascending = !click.ascending;
            RewriteOrderBy(lines, name, click.order, ascending);
            EXPECT_EQ(lines.last(), QString::fromUtf8(click.orderLine)) << c.title << " / " << click.name;
            EXPECT_EQ(ascending, click.ascending) << c.title << " / " << click.name;
        }
    }
}

TEST(GridRules, CollationOnlyForTheTwoCodeColumns)
{
    // The match must be exact and case-sensitive. An optional table prefix is allowed, but no
    // extra characters before or after the name.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"KOD_ODPSKL", "KOD_ODPSKL COLLATE PXW_CSY"},
        {"O.KOD_SLUSKL", "O.KOD_SLUSKL COLLATE PXW_CSY"},
        {"XKOD_ODPSKL", "XKOD_ODPSKL"},
        {"KOD_ODPSKL2", "KOD_ODPSKL2"},
        {"kod_odpskl", "kod_odpskl"},
    };
    for (const auto& [in, out] : cases) {
        QString name = QString::fromUtf8(in);
        FixSortCollate(name);
        EXPECT_EQ(name, QString::fromUtf8(out));
    }
    // Quotes are removed and the name is uppercased.
    EXPECT_EQ(SortNameOf(QStringLiteral("\"Odpad\".kod"), QStringLiteral("K"), true), QStringLiteral("ODPAD.KOD"));
    // A blank origin falls back to the field name.
    EXPECT_EQ(SortNameOf(QStringLiteral("  "), QStringLiteral("nazev"), true), QStringLiteral("NAZEV"));
    // With the third argument false and no origin, no sort name is given.
    EXPECT_EQ(SortNameOf(QString(), QStringLiteral("calc"), false), QString());
}

TEST(GridRules, StretchingFillsTheWidthWithCarriedFractions)
{
    QVector<int> widths{100, 100, 100, 100};
    const QVector<bool> visible(4, true);
    StretchWidths(widths, visible, 500, false);
    // The 95 spare pixels are split as 23.75 per column with the fraction carried: 23, then 24.5
    // becomes 24, then 24.25 becomes 24, then 24.
    EXPECT_EQ(widths, (QVector<int>{123, 124, 124, 124}));
    // The cases fit one pixel per visible column plus one kept for the lines: 500 leaves 495 for
    // four columns, and 103 is already full for two columns of 50.
    EXPECT_EQ(widths[0] + widths[1] + widths[2] + widths[3], 495);

    // a narrow column is widened first; a hidden one (negative width) keeps out
    QVector<int> narrow{10, 100, -1};
    StretchWidths(narrow, QVector<bool>{true, true, false}, 125, false);
    // 125 minus 110 minus 3 for the lines leaves 12, all of which goes to the 10-wide column.
    EXPECT_EQ(narrow, (QVector<int>{22, 100, -1}));
    // nothing to do when the columns fill the width already
    QVector<int> full{50, 50};
    StretchWidths(full, QVector<bool>(2, true), 103, false);
    EXPECT_EQ(full, (QVector<int>{50, 50}));
}

TEST(GridRules, DraggingAColumnBalancesItsNeighbour)
{
    struct Drag { int column; int distance; QVector<int> expected; };
    const QVector<bool> visible(4, true);
    // 100 + 120 + 80 + 100 and the five pixels of the lines fill a client of 405
    const std::vector<Drag> drags = {
        {1, 30, {100, 150, 50, 100}},
        {1, 70, {100, 178, 22, 100}},
        {1, -30, {100, 90, 110, 100}},
        {1, -110, {100, 22, 178, 100}},
        {3, 40, {100, 120, 80, 100}},  // the last column cannot be dragged
    };
    for (const Drag& d : drags) {
        QVector<int> widths{100, 120, 80, 100};
        // The old width is passed so that the neighbour can be balanced by the distance actually
        // dragged.
        const int old = widths[d.column];
        widths[d.column] += d.distance;  // what the header did while dragging
        ResizeColumnPair(widths, visible, d.column, old, d.distance, 405, false);
        // Column 1 and its right neighbour always keep their sum of 200. Neither goes below 22, so
        // +70 and -110 both stop at 22.
        EXPECT_EQ(widths, d.expected) << d.column << " " << d.distance;
    }
}

TEST(GridRules, SortTitleIsShortenedBesideTheArrow)
{
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    const QString caption = QStringLiteral("Název odpadu");
    const QString shortened = ShortenTitle(caption, 80, 13, false, fm);
    // The space left for text is the column width minus the arrow minus 2: 80 - 13 - 2 = 65.
    ASSERT_TRUE(fm.horizontalAdvance(caption) > 80 - 13 - 2);
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(caption.startsWith(shortened.chopped(3)));
    EXPECT_LE(fm.horizontalAdvance(shortened.chopped(3)), 80 - 13 - 2);
    EXPECT_EQ(ShortenTitle(caption, 400, 13, false, fm), caption);
    EXPECT_TRUE(ShortenTitle(caption, 60, 13, true, fm).endsWith(QLatin1Char('.')));
    // When no letter fits, only the three dots remain.
    EXPECT_EQ(ShortenTitle(caption, 5, 13, false, fm), QStringLiteral("..."));
}

TEST(GridRules, DateTextsAndLayoutKeys)
{
    EXPECT_EQ(NormalizeDateText(QStringLiteral("01.03.2023")), QStringLiteral("1.3.2023"));
    EXPECT_TRUE(NormalizeDateText(QStringLiteral("01.03.2023")).startsWith(NormalizeDateText(QStringLiteral("1.3.20"))));
    // Leading zeros are dropped from the day, the month and the minutes, but the hour keeps its
    // zero.
    EXPECT_EQ(NormalizeDateText(QStringLiteral("05.01.2020 08:05")), QStringLiteral("5.1.2020 08:5"));
    EXPECT_EQ(LayoutKey(QStringLiteral("frmOdpady"), QStringLiteral("grdSeznam"), QString()), QStringLiteral("frmOdpady_grdSeznam"));
    EXPECT_EQ(LayoutKey(QStringLiteral("frmOdpady"), QStringLiteral("grdSeznam"), QStringLiteral("2")),
              QStringLiteral("frmOdpady_grdSeznam_2"));
}

TEST(GridRules, StringExpressionsForTheDebugWindow)
{
    EXPECT_EQ(ToStringExpression({QStringLiteral("a'b"), QStringLiteral("c")}),
              QStringLiteral("' a''b ' + #13#10 + \r\n' c '\r\n"));
    EXPECT_EQ(FromStringExpression(QStringLiteral("' a''b ' + #13#10 + \r\n' c '\r\n")),
              (QStringList{QStringLiteral(" a'b "), QStringLiteral(" c ")}));
    // Only the text between the first and last quote of a line is taken, with doubled quotes
    // undone. A line without quotes is kept whole.
    EXPECT_EQ(FromStringExpression(QStringLiteral("value 'it''s' here\nno quotes")),
              (QStringList{QStringLiteral("it's"), QStringLiteral("no quotes")}));
}

} // namespace
