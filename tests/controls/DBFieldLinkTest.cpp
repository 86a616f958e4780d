// Data-aware edits bound to an in-memory table through a data source.
#include "ControlsTestSupport.h"
#include "controls/ADBEdit.h"
#include "controls/DBFieldLink.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two posted rows with the cursor moved back to the first ("Praha"). The source gets the dataset
// last, so links created by Bind read the first row.
struct Table
{
    Table()
    {
        // The string field's size 10 becomes the bound edit's maxLength.
        t.FieldDefs().Add(QStringLiteral("NAZEV"), ftString, 10);
        t.FieldDefs().Add(QStringLiteral("CENA"), ftFloat);
        t.FieldDefs().Add(QStringLiteral("DATUM"), ftDate);
        t.CreateDataSet();
        AddRow(QStringLiteral("Praha"), 12.5, QDate(2023, 3, 1));
        AddRow(QStringLiteral("Brno"), 7, QDate(2022, 1, 31));
        t.First();
        source.SetDataSet(&t);
    }
    void AddRow(const QString& name, double price, const QDate& date)
    {
        t.Append();
        t.FieldByName(QStringLiteral("NAZEV"))->SetAsString(name);
        t.FieldByName(QStringLiteral("CENA"))->SetAsFloat(price);
        t.FieldByName(QStringLiteral("DATUM"))->SetAsDate(date);
        t.Post();
    }
    // The edit takes ownership of the link through the unique_ptr.
    TADBEdit* Bind(TADBEdit& edit, const char* field)
    {
        edit.SetField(std::make_unique<TDBFieldLink>(&source, QString::fromLatin1(field)));
        return &edit;
    }
    // Declared before the source, so the source is destroyed first.
    TClientDataSet t;
    TDataSource source;
};

} // namespace

TEST(DBFieldLink, ShowsTheRecordAndWritesWhatWasTyped)
{
    ControlsEnvironment env;
    Table table;
    TADBEdit name, price, date;
    table.Bind(name, "NAZEV");
    table.Bind(price, "CENA");
    table.Bind(date, "datum"); // field names without regard to case
    price.SetCharType(ctFloat);
    date.SetCharType(ctDate);
    EXPECT_EQ(name.text(), QStringLiteral("Praha"));
    EXPECT_EQ(name.maxLength(), 10);
    // With default settings the float is shown with a decimal comma and the date as day.month.year
    // with leading zeros.
    EXPECT_EQ(price.text(), QStringLiteral("12,5"));
    EXPECT_EQ(date.text(), QStringLiteral("01.03.2023"));

    price.clear();
    // The first keystroke already puts the dataset into dsEdit, but the value is written only when
    // the field is left. The typed point is accepted for a ctFloat edit, and the field gets 3.75.
    QTest::keyClicks(&price, QStringLiteral("3.75"));
    EXPECT_EQ(table.t.State(), dsEdit);
    LeaveField(&price);
    EXPECT_DOUBLE_EQ(table.t.FieldByName(QStringLiteral("CENA"))->AsFloat(), 3.75);

    // "5" is completed with the month and year of the environment's fixed today (15 March 2023),
    // giving 5 March 2023.
    date.setText(QStringLiteral("5"));
    LeaveField(&date);
    EXPECT_EQ(table.t.FieldByName(QStringLiteral("DATUM"))->AsDate(), QDate(2023, 3, 5));

    // Typing in one control is not undone by a change of another field; posting the
    // record takes the pending text.
    name.setText(QStringLiteral("Plzeň"));
    // A change made straight on the field refreshes the price edit to "1", while the name edit
    // keeps its unwritten text.
    table.t.FieldByName(QStringLiteral("CENA"))->SetAsFloat(1);
    EXPECT_EQ(name.text(), QStringLiteral("Plzeň"));
    EXPECT_EQ(price.text(), QStringLiteral("1"));
    // Posting takes the name edit's pending text, so "Plzeň" reaches the record.
    table.t.Post();
    EXPECT_EQ(table.t.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("Plzeň"));

    // Moving to another record reloads every bound edit and clears the name edit's modified flag.
    table.t.Next();
    EXPECT_EQ(name.text(), QStringLiteral("Brno"));
    EXPECT_EQ(price.text(), QStringLiteral("7"));
    EXPECT_FALSE(name.Modified());
    EXPECT_TRUE(env.messages.calls.empty());
}

TEST(DBFieldLink, RefusedValuesReadOnlyFieldsAndClosedTables)
{
    ControlsEnvironment env;
    Table table;
    TADBEdit date;
    table.Bind(date, "DATUM"); // kind ctAll: only the field checks the text
    date.setText(QStringLiteral("zítra"));
    LeaveField(&date);
    ASSERT_EQ(env.messages.calls.size(), 1u);
    EXPECT_EQ(env.messages.calls[0].caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(env.messages.calls[0].text.contains(QStringLiteral("zítra")));
    // The refused text leaves the stored date unchanged. Cancel ends the edit state before the
    // next part begins.
    EXPECT_EQ(table.t.FieldByName(QStringLiteral("DATUM"))->AsDate(), QDate(2023, 3, 1));
    table.t.Cancel();

    TADBEdit name;
    // Made read-only before binding: typing is ignored and the dataset never leaves dsBrowse.
    table.t.FieldByName(QStringLiteral("NAZEV"))->SetReadOnly(true);
    table.Bind(name, "NAZEV");
    QTest::keyClicks(&name, QStringLiteral("x"));
    EXPECT_EQ(name.text(), QStringLiteral("Praha"));
    EXPECT_EQ(table.t.State(), dsBrowse);

    TADBEdit missing;
    // A name the table lacks leaves the edit empty and read-only, without raising an error.
    table.Bind(missing, "NEEXISTUJE");
    EXPECT_EQ(missing.text(), QString());
    EXPECT_TRUE(missing.isReadOnly());

    // Closing the table empties every bound edit and makes it read-only.
    table.t.Close();
    EXPECT_EQ(name.text(), QString());
    EXPECT_EQ(date.text(), QString());
    EXPECT_TRUE(date.isReadOnly());
}

TEST(DBFieldLink, TypingIntoAnEmptyTableStartsARecord)
{
    ControlsEnvironment env;
    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("NAZEV"), ftString, 20);
    t.CreateDataSet();
    TDataSource source;
    source.SetDataSet(&t);
    TADBEdit name;
    name.SetField(std::make_unique<TDBFieldLink>(&source, QStringLiteral("NAZEV")));
    EXPECT_EQ(name.text(), QString());
    // Typing into a table with no records starts an insert rather than an edit; Post then leaves
    // exactly one record.
    QTest::keyClicks(&name, QStringLiteral("Olomouc"));
    EXPECT_EQ(t.State(), dsInsert);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAZEV"))->AsString(), QStringLiteral("Olomouc"));
}
