// The variable list against a plain model of it: categories as headings in one ordered
// list, names without regard to case, undeclared names appended outside every category.
// Random sequences of operations over a few names check every position after each step.
// And what a report records of names its template does not have.
#include "platform/report/Report.h"
#include "platform/report/Variables.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The list as the flat, linearly searched vector it reads as.
struct Model
{
    // outside marks an entry added by Set rather than under a category. Such an entry is never a
    // heading, even when its name starts with a blank, and VariablesList skips it.
    struct Entry
    {
        QString name;
        QString value;
        bool outside = false;
    };
    // Position i here must equal index i of TfrxVariables. ExpectSame and the random Delete both
    // rely on that.
    std::vector<Entry> items;

    static bool IsHeading(const Entry& e) { return e.name.startsWith(QLatin1Char(' ')) && !e.outside; }
    // Returns the first match, ignoring case. Names stay unique without regard to case, because
    // every add first looks the name up here.
    int IndexOf(const QString& name) const
    {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    // An existing entry keeps its place and its outside flag; only its value changes. An unknown
    // name is appended after everything, outside any category.
    void Set(const QString& name, const QString& value)
    {
        int i = IndexOf(name);
        if (i < 0) {
            items.push_back({name, QString(), true});
            i = int(items.size()) - 1;
        }
        items[i].value = value;
    }
    // Any entry with the same name blocks the heading, including an outside one set earlier.
    void AddCategory(const QString& heading)
    {
        if (IndexOf(heading) < 0)
            items.push_back({heading, QString(), false});
    }
    // The category is made if needed, any entry of the name is removed, and the variable goes at
    // the end of the category's block. Example: with [S1, p1_Nazev, S2, p2_Kod, navic], adding
    // p2_Dalsi under S2 lands after navic, at the end.
    void AddVariable(const QString& heading, const QString& name, const QString& value)
    {
        AddCategory(heading);
        const int existing = IndexOf(name);
        // The old entry is removed before the heading's index is taken, since the removal can
        // shift the heading up by one.
        if (existing >= 0)
            items.erase(items.begin() + existing);
        int at = IndexOf(heading) + 1;
        // The loop stops only at the next heading, so outside entries that trail a block stay
        // inside it. New variables go after them.
        while (at < int(items.size()) && !IsHeading(items[at]))
            ++at;
        items.insert(items.begin() + at, {name, value, false});
    }
    // Returns an empty list for an unknown heading. Outside entries inside the block are left out.
    QStringList VariablesList(const QString& heading) const
    {
        QStringList list;
        int i = IndexOf(heading);
        if (i < 0)
            return list;
        for (++i; i < int(items.size()) && !IsHeading(items[i]); ++i)
            if (!items[i].outside)
                list.append(items[i].name);
        return list;
    }
};

// Compares every position of the real list with the model: name, value, heading flag and lookup.
// It then compares the variable list of each category.
void ExpectSame(const TfrxVariables& v, const Model& m, const QString& step)
{
    // Uses ASSERT so the loop below never indexes m.items out of range.
    ASSERT_EQ(v.Count(), int(m.items.size())) << step.toStdString();
    QStringList all;
    for (int i = 0; i < v.Count(); ++i) {
        EXPECT_EQ(v.Name(i), m.items[i].name) << step.toStdString() << " at " << i;
        EXPECT_EQ(v.Value(i), m.items[i].value) << step.toStdString() << " at " << i;
        EXPECT_EQ(v.IsCategory(i), Model::IsHeading(m.items[i])) << step.toStdString() << " at " << i;
        // Looks up the upper-cased name, for example "DD" for "dd". It must return i, which also
        // shows that no two names match without regard to case.
        EXPECT_EQ(v.IndexOf(m.items[i].name.toUpper()), i) << step.toStdString();
        if (!Model::IsHeading(m.items[i]))
            all.append(m.items[i].name);
    }
    // AllVariableNames includes outside entries; only headings are left out.
    EXPECT_EQ(v.AllVariableNames(), all) << step.toStdString();
    for (const QString& heading : v.CategoriesList())
        EXPECT_EQ(v.VariablesList(heading), m.VariablesList(heading)) << step.toStdString() << " " << heading.toStdString();
}

} // namespace

TEST(ReportVariables, KeepsCategoryOrderCaseAndOutsideNames)
{
    TfrxVariables v;
    v.AddVariable(QStringLiteral("Strana 1"), QStringLiteral("p1_Nazev"), QStringLiteral("'A'"));
    // A heading given with or without its leading blank names the same category: p2_Dalsi below,
    // added under "Strana 2", joins this category.
    v.AddVariable(QStringLiteral(" Strana 2"), QStringLiteral("p2_Kod"));
    v.AddVariable(QStringLiteral("Strana 1"), QStringLiteral("p1_Ico"));
    v.Set(QStringLiteral("navic"), QStringLiteral("1"));
    v.AddVariable(QStringLiteral("Strana 2"), QStringLiteral("p2_Dalsi"));
    // The list by then is [ Strana 1, p1_Nazev, p1_Ico, Strana 2, p2_Kod, navic, p2_Dalsi]. navic
    // was set by code, so it sits inside the Strana 2 block but outside the category.
    EXPECT_EQ(v.AllVariableNames(), QStringList({"p1_Nazev", "p1_Ico", "p2_Kod", "navic", "p2_Dalsi"}));
    EXPECT_EQ(v.VariablesList(QStringLiteral("Strana 2")), QStringList({"p2_Kod", "p2_Dalsi"}));
    // Index 2 counts the heading at 0, so p1_Ico is third.
    EXPECT_EQ(v.IndexOf(QStringLiteral("P1_ICO")), 2);
    EXPECT_EQ(v.Get(QStringLiteral("P1_NAZEV")), QStringLiteral("'A'"));
    bool found = false;
    // A heading name yields no compiled value, and found stays false.
    EXPECT_EQ(v.Compiled(QStringLiteral(" Strana 1"), &found), nullptr);
    EXPECT_FALSE(found);

    // Moving a variable to another category; deleting a heading joins its block to the
    // one before it.
    v.AddVariable(QStringLiteral("Strana 2"), QStringLiteral("p1_nazev"));
    // p1_Nazev moves under Strana 2, spelt p1_nazev this time, leaving p1_Ico alone under Strana
    // 1.
    EXPECT_EQ(v.VariablesList(QStringLiteral("Strana 1")), QStringList({"p1_Ico"}));
    v.Delete(v.IndexOf(QStringLiteral(" Strana 2")));
    EXPECT_EQ(v.CategoriesList(), QStringList({" Strana 1"}));
    // Once the heading is gone, everything up to the next heading belongs to Strana 1, except
    // navic, which stays outside the category.
    EXPECT_EQ(v.VariablesList(QStringLiteral("Strana 1")), QStringList({"p1_Ico", "p2_Kod", "p2_Dalsi", "p1_nazev"}));
    v.AddVariable(QStringLiteral("Strana 1"), QStringLiteral("p1_Posledni"));
    EXPECT_EQ(v.Name(v.Count() - 1), QStringLiteral("p1_Posledni"));
    // A blank-led name set by code is no category to add to.
    v.Set(QStringLiteral(" Strana 3"), QStringLiteral("1"));
    // The outside entry " Strana 3" blocks the category. p3_Kod is still added after it at the end
    // of the list, and its value can still be read.
    v.AddVariable(QStringLiteral("Strana 3"), QStringLiteral("p3_Kod"), QStringLiteral("2"));
    EXPECT_EQ(v.CategoriesList(), QStringList({" Strana 1"}));
    EXPECT_EQ(v.Get(QStringLiteral("p3_Kod")), QStringLiteral("2"));
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
    EXPECT_FALSE(v.Contains(QStringLiteral("p1_Ico")));
}

TEST(ReportVariables, RandomOperationsMatchTheFlatList)
{
    // Mixed-case names and one heading per case pattern let later spellings hit earlier entries
    // without regard to case.
    const QStringList names = {"a", "B", "c", "dd", "E", "f", "g", "H"};
    const QStringList headings = {" K1", " k2", " K3"};
    // A fixed seed makes every run repeat the same sequence, so a failing step message can be
    // reproduced.
    QRandomGenerator random(20211);
    for (int round = 0; round < 40; ++round) {
        TfrxVariables v;
        Model m;
        for (int step = 0; step < 60; ++step) {
            const QString name = names[random.bounded(int(names.size()))];
            const QString spelt = random.bounded(2) ? name.toUpper() : name;
            const QString heading = headings[random.bounded(int(headings.size()))];
            const QString value = QString::number(step);
            QString what;
            // Cases 2 and 3 both add variables, so AddVariable runs on two fifths of the steps and
            // each other operation on one fifth.
            switch (random.bounded(5)) {
            case 0:
                v.Set(spelt, value);
                m.Set(spelt, value);
                what = QStringLiteral("Set ") + spelt;
                break;
            case 1:
                v.AddCategory(heading);
                m.AddCategory(heading);
                what = QStringLiteral("AddCategory ") + heading;
                break;
            case 2:
            case 3:
                v.AddVariable(heading, spelt, value);
                m.AddVariable(heading, spelt, value);
                what = QStringLiteral("AddVariable ") + heading + QLatin1Char(' ') + spelt;
                break;
            default:
                // An empty list has nothing to delete. The step is skipped without a check, since
                // nothing changed.
                if (m.items.empty())
                    continue;
                // The position comes from the model. That is only valid because the last check
                // proved both lists agree at every index.
                const int at = random.bounded(int(m.items.size()));
                what = QStringLiteral("Delete ") + m.items[at].name;
                v.Delete(at);
                m.items.erase(m.items.begin() + at);
                break;
            }
            ExpectSame(v, m, QStringLiteral("round %1 step %2: %3").arg(round).arg(step).arg(what));
            // Stops at the first mismatch: later steps would only repeat failures from the
            // diverged state.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

TEST(ReportVariables, ReportRecordsNamesItsTemplateDoesNotHave)
{
    // Declares a and b under category K, and the memo uses a.
    const QByteArray sablona = "<report name='rep'><variables><category name='K'><vars>a b</vars></category></variables>"
                               "<page name='Page1'><reportTitle name='Titul' height='10'>"
                               "<memo name='memA' x='0' y='0' w='10' h='5'>[a]</memo></reportTitle></page></report>";
    TfrxReport r;
    // Set before any template is loaded, and not reported later: loading starts the record afresh.
    r.Variables().Set(QStringLiteral("volna"), QStringLiteral("1"));   // no template yet: nothing to break
    r.LoadFromText(sablona, QStringLiteral("t.xml"));
    // A differs from the declared a only in case, so it is not undeclared.
    r.Variables().Set(QStringLiteral("A"), QStringLiteral("'x'"));
    r.Variables().Set(QStringLiteral("c"), QStringLiteral("1"));
    r.Variables().Set(QStringLiteral("c"), QStringLiteral("2"));
    r.Variables().Set(QStringLiteral("d"), QString());
    // Expected in the order first set, each name once; c set twice and d set to an empty value are
    // both listed.
    EXPECT_EQ(r.UndeclaredVariables(), QStringList({"c", "d"}));
    // Object lookup ignores case.
    EXPECT_NE(r.FindObject(QStringLiteral("MEMA")), nullptr);
    EXPECT_EQ(r.FindObject(QStringLiteral("memB")), nullptr);
    // A name looked up twice is recorded once in MissingObjects.
    EXPECT_EQ(r.FindObject(QStringLiteral("memB")), nullptr);
    EXPECT_EQ(r.MissingObjects(), QStringList({"memB"}));
    // Loading the template again empties both the undeclared and the missing records.
    r.LoadFromText(sablona, QStringLiteral("t.xml"));
    EXPECT_TRUE(r.UndeclaredVariables().isEmpty());
    EXPECT_TRUE(r.MissingObjects().isEmpty());
}
