/*
 * Checks Locate and Lookup on TClientDataSet, first against small fixed tables and then against a
 * plain scan over random data. Each test builds its table with MakeTable and AddRow, places the
 * cursor, calls Locate or Lookup, and then compares both the result and RecNo. A miss must leave
 * the cursor where it was, and Lookup must never move it. The random test changes the index,
 * filter and options between queries, and it always takes its expected row from a First-to-Eof
 * walk over the visible rows.
 */
#include "TestTable.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace
{
// Builds the four-row firm table that the fixed cases use. Rows 1 and 2 share FIR_KOD, so only a
// key with more than one field tells them apart. Rows 3 and 4 leave FIR_ZUJ empty. Row 4's partner
// index of 7000000000 does not fit in 32 bits.
void Firms(TClientDataSet& t)
{
    MakeTable(t, {{"FIR_KOD", ftString, 8}, {"FIR_ZUJ", ftString, 6}, {"FIR_PRO", ftString, 12},
                  {"FIR_NAZEV", ftString, 60}, {"FIR_PARTNERINDEX", ftLargeint, 0}});
    AddRow(t, {QStringLiteral("00012345"), QStringLiteral("554782"), QStringLiteral("0"), QStringLiteral("Alfa s.r.o."), 0});
    AddRow(t, {QStringLiteral("00012345"), QStringLiteral("500054"), QStringLiteral("CZA12345"), QStringLiteral("Alfa provoz"), 0});
    AddRow(t, {QStringLiteral("00099999"), QString(), QStringLiteral("0"), QStringLiteral("Žďár a.s."), 3});
    AddRow(t, {QStringLiteral("DE"), QString(), QStringLiteral("0"), QStringLiteral("Bayer AG"), 7000000000LL});
}
} // namespace

TEST(Locate, FindsTheFirstMatchingRowWithOptions)
{
    using V = QVariantList;
    // Each case holds semicolon-separated field names, then either one value or a QVariantList
    // with one value per field, then the options, and finally the expected 1-based RecNo, where 0
    // means no match. For example, "alfa s.r.o." misses without options but finds row 1 with
    // loCaseInsensitive. "Alfa p" with loPartialKey finds row 2 because "Alfa provoz" starts with
    // it. The text "7000000000" is converted and finds row 4, while "x" simply misses and raises
    // no error.
    const struct { const char* fields; QVariant values; TLocateOptions options; int recNo; } cases[] = {
        {"FIR_KOD;FIR_PRO", V{QStringLiteral("00012345"), QStringLiteral("0")}, {}, 1},
        {"fir_kod;fir_zuj;fir_pro", V{QStringLiteral("00012345"), QStringLiteral("500054"), QStringLiteral("CZA12345")}, {}, 2},
        {"FIR_PARTNERINDEX", 3, {}, 3},
        {"FIR_PARTNERINDEX", QStringLiteral("7000000000"), {}, 4},
        {"FIR_PARTNERINDEX", 5, {}, 0},
        {"FIR_PARTNERINDEX", QStringLiteral("x"), {}, 0},         // a value the field cannot hold
        {"FIR_NAZEV", QStringLiteral("alfa s.r.o."), {}, 0},
        {"FIR_NAZEV", QStringLiteral("alfa s.r.o."), loCaseInsensitive, 1},
        {"FIR_NAZEV", QStringLiteral("Alfa p"), loPartialKey, 2},
        {"FIR_NAZEV", QStringLiteral("žĎÁR"), loCaseInsensitive | loPartialKey, 3},
        {"FIR_NAZEV", QStringLiteral("Alfa provoz a dílna"), loPartialKey, 0},
        {"FIR_ZUJ;FIR_KOD", V{QString(), QStringLiteral("DE")}, {}, 4},   // empty text finds the empty field
        {"FIR_ZUJ;FIR_KOD", V{QVariant(), QStringLiteral("DE")}, {}, 4},  // so does null
        {"FIR_KOD", V{QStringLiteral("DE")}, {}, 4},
    };
    for (const auto& c : cases) {
        // A fresh table for each case means no earlier hit can move the cursor. Starting on row 2
        // shows that a miss keeps the cursor and does not reset it to row 1. It also shows that
        // the first case's hit on row 1 comes from searching the whole table, not from the current
        // row onward.
        TClientDataSet t;
        Firms(t);
        t.SetRecNo(2);
        const bool found = t.Locate(QString::fromUtf8(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.recNo > 0) << c.fields << " " << c.values.toString().toStdString();
        // The expected position is the hit row, or row 2 again when nothing matches.
        EXPECT_EQ(t.RecNo(), c.recNo > 0 ? c.recNo : 2) << c.fields << " (not found: the cursor stays)";
    }
}

TEST(Locate, RefusesMismatchedKeys)
{
    TClientDataSet t;
    Firms(t);
    // EDatabaseError is expected in three cases: two key fields with a single scalar value, an
    // unknown field name, and an empty field list.
    EXPECT_THROW(t.Locate(QStringLiteral("FIR_KOD;FIR_PRO"), QStringLiteral("x")), EDatabaseError);
    EXPECT_THROW(t.Locate(QStringLiteral("NOPE"), 1), EDatabaseError);
    EXPECT_THROW(t.Locate(QString(), 1), EDatabaseError);
}

TEST(Locate, LookupReadsWithoutMoving)
{
    TClientDataSet t;
    Firms(t);
    // The cursor sits on row 4, and all three Lookup calls below must leave it there.
    t.Last();
    // Lookup returns the result field of the first matching row as a single QVariant.
    EXPECT_EQ(t.Lookup(QStringLiteral("FIR_PARTNERINDEX"), 3, QStringLiteral("FIR_NAZEV")), QVariant(QStringLiteral("Žďár a.s.")));
    // With two result fields the value is a QVariantList. The first row with FIR_KOD 00012345 and
    // FIR_PRO "0" is row 1, so the list holds its FIR_ZUJ and its ftLargeint partner index as
    // qint64.
    EXPECT_EQ(t.Lookup(QStringLiteral("FIR_KOD;FIR_PRO"), QVariantList{QStringLiteral("00012345"), QStringLiteral("0")},
                       QStringLiteral("FIR_ZUJ;FIR_PARTNERINDEX")),
              QVariant(QVariantList{QStringLiteral("554782"), qint64(0)}));
    // When no row matches, Lookup gives an invalid QVariant.
    EXPECT_FALSE(t.Lookup(QStringLiteral("FIR_KOD"), QStringLiteral("nic"), QStringLiteral("FIR_NAZEV")).isValid());
    EXPECT_EQ(t.RecNo(), 4);
}

// Index-assisted look-ups must find exactly the row a plain scan of the visible rows finds,
// whatever the current order, filter and options.
TEST(Locate, IndexedSearchAgreesWithAScan)
{
    // A fixed seed makes every run produce the same rows and queries, so a failure can be
    // repeated.
    QRandomGenerator rng(20261212);
    TClientDataSet t;
    MakeTable(t, {{"A", ftString, 4}, {"B", ftInteger, 0}, {"C", ftString, 6}, {"N", ftInteger, 0}});
    // Some words differ only by case ("ab" and "Ab"), some are prefixes of others ("ab" and
    // "abc"), and one is the empty string. Case-insensitive and partial-key searches therefore hit
    // rows that an exact search does not.
    const char* words[] = {"ab", "Ab", "abc", "b", "B", "", "ba", "c"};
    for (int i = 0; i < 600; ++i) {
        // About one B value in six is null, so the search has to match nulls too.
        QVariant b = rng.bounded(6) == 0 ? QVariant() : QVariant(int(rng.bounded(5)));
        AddRow(t, {QString::fromUtf8(words[rng.bounded(8)]), b, QString::fromUtf8(words[rng.bounded(8)]), i});
    }
    // The three indexes use different field orders and flags: ab is plain over A;B, abci is
    // case-insensitive and descending over A;B;C, and cb is over C;B with B passed as an extra
    // argument.
    t.AddIndex(QStringLiteral("ab"), QStringLiteral("A;B"));
    t.AddIndex(QStringLiteral("abci"), QStringLiteral("A;B;C"), ixCaseInsensitive | ixDescending);
    t.AddIndex(QStringLiteral("cb"), QStringLiteral("C;B"), {}, QStringLiteral("B"));
    // An empty index name means the natural order, and an empty filter means no filter. Each of
    // the eight combinations runs 60 random queries.
    const QString orders[] = {QString(), QStringLiteral("ab"), QStringLiteral("abci"), QStringLiteral("cb")};
    const QString filters[] = {QString(), QStringLiteral("N > 100 and B <> 2")};
    const TLocateOptions options[] = {{}, loCaseInsensitive, loPartialKey, loCaseInsensitive | loPartialKey};
    const char* keySets[] = {"A", "A;B", "B;A", "A;B;C", "C;B", "C", "B"};
    int found = 0;
    for (const QString& order : orders)
        for (const QString& filter : filters) {
            t.SetIndexName(order);
            t.SetFilter(filter);
            t.SetFiltered(!filter.isEmpty());
            for (int q = 0; q < 60; ++q) {
                // The key lists include B;A, which is in no index's order, as well as lists that
                // do or do not begin an index. The values are picked from the same words and B
                // range as the rows, so hits happen often.
                const QStringList fields = QString::fromUtf8(keySets[rng.bounded(7)]).split(QLatin1Char(';'));
                QVariantList values;
                for (const QString& f : fields)
                    if (f == u"B")
                        values << (rng.bounded(6) == 0 ? QVariant() : QVariant(int(rng.bounded(5))));
                    else
                        values << QString::fromUtf8(words[rng.bounded(8)]);
                const TLocateOptions o = options[rng.bounded(4)];
                // expected ends up as the RecNo of the first visible row that matches every key
                // under the chosen options, or 0 if none does. The loop stops at that first hit.
                int expected = 0;
                for (t.First(); !t.Eof() && expected == 0; t.Next()) {
                    bool all = true;
                    for (int k = 0; k < fields.size() && all; ++k) {
                        TField* f = t.FieldByName(fields[k]);
                        if (fields[k] == u"B") {
                            // A null key value matches only a null field. A non-null value matches
                            // only a non-null field holding the same integer. B is compared this
                            // way whatever the options are.
                            all = values[k].isNull() ? f->IsNull() : (!f->IsNull() && f->AsInteger() == values[k].toInt());
                        } else {
                            const QString want = values[k].toString(), have = f->AsString();
                            const Qt::CaseSensitivity cs = o.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
                            // With loPartialKey, an empty wanted value matches any text; otherwise
                            // the field must start with the wanted value. Without it, the whole
                            // text must be equal. loCaseInsensitive sets the case rule for both.
                            // For example, a wanted "ab" with partial and insensitive matching
                            // hits "Ab" and "abc" but not "ba".
                            all = o.testFlag(loPartialKey) ? (want.isEmpty() || have.startsWith(want, cs)) : have.compare(want, cs) == 0;
                        }
                    }
                    if (all)
                        expected = t.RecNo();
                }
                // Locate starts from the first row. A single key field passes its value alone, and
                // several fields pass a QVariantList, the same two forms the fixed cases use.
                t.First();
                const bool hit = t.Locate(fields.join(QLatin1Char(';')), fields.size() == 1 ? values[0] : QVariant(values), o);
                // A miss counts as 0, so expected and actual can be compared directly. The message
                // prints the row the cursor is on after Locate, which is not the expected row.
                EXPECT_EQ(hit ? t.RecNo() : 0, expected)
                    << "order " << order.toStdString() << " filter " << filter.toStdString() << " keys "
                    << fields.join(';').toStdString() << " options " << int(o) << " values "
                    << QVariant(values).toStringList().join('|').toStdString() << " row "
                    << QStringList{t.FieldByName(QStringLiteral("A"))->AsString(), t.FieldByName(QStringLiteral("B"))->AsString(),
                                   t.FieldByName(QStringLiteral("C"))->AsString()}.join('|').toStdString();
                found += hit ? 1 : 0;
            }
        }
    // This fails if the random keys almost never match, because then nearly every comparison would
    // be 0 against 0 and test nothing.
    EXPECT_GT(found, 100) << "the random keys must hit often enough to test something";
}

TEST(Locate, FloatDateAndLargeIntegerKeysInLookupsAndFilters)
{
    TClientDataSet t;
    MakeTable(t, {{"MN", ftFloat, 0}, {"DATUM", ftDate, 0}, {"IDX", ftLargeint, 0}});
    AddRow(t, {12.5, QDate(2021, 3, 5), qint64(5000000000LL)});
    AddRow(t, {0.1, QDate(2020, 12, 31), qint64(-2)});
    AddRow(t, {12.5, QDate(2021, 3, 6), qint64(3)});
    // Locate converts text keys to the field types: "12,5" with a decimal comma becomes the float
    // 12.5 and "6.3.2021" becomes a date. Row 1 also has 12.5 but is dated 5 March, so the hit is
    // row 3.
    EXPECT_TRUE(t.Locate(QStringLiteral("MN;DATUM"), QVariantList{QStringLiteral("12,5"), QStringLiteral("6.3.2021")}));
    EXPECT_EQ(t.RecNo(), 3);
    // A key beyond 32 bits matches the ftLargeint field exactly.
    EXPECT_TRUE(t.Locate(QStringLiteral("IDX"), qint64(5000000000LL)));
    EXPECT_EQ(t.RecNo(), 1);
    // A QDateTime at midnight matches the plain date on row 2.
    EXPECT_TRUE(t.Locate(QStringLiteral("DATUM"), QDateTime(QDate(2020, 12, 31), QTime(0, 0))));
    EXPECT_EQ(t.RecNo(), 2);
    // The filters give dates as ISO text or as day.month.year text, and floats with a decimal dot,
    // while Column reads MN back with a comma. For example, "MN = 12.5 and IDX > 4000000000" keeps
    // only row 1, because row 3 has IDX 3.
    const struct { const char* filter; QStringList rows; } cases[] = {
        {"DATUM = '2021-03-05'", L({"12,5"})},
        {"DATUM >= '06.03.2021' or IDX = -2", L({"0,1", "12,5"})},
        {"MN = 12.5 and IDX > 4000000000", L({"12,5"})},
        {"MN < 1", L({"0,1"})},
    };
    for (const auto& c : cases) {
        t.SetFilter(QString::fromUtf8(c.filter));
        t.SetFiltered(true);
        EXPECT_EQ(Column(t, "MN"), c.rows) << c.filter;
        // The filter is switched off after each case, so every case starts again from all three
        // rows.
        t.SetFiltered(false);
    }
}
