/*
 * Checks what a TDataSource reports to the controls connected to it, and how FreeDataSets tears
 * datasets down. Listener records DataChange and StateChange signals as strings, in the order they
 * arrive. The tests check the events for moving, editing and posting, UpdateData being emitted
 * before an appended row is posted, nested DisableControls, and the freeing of shared, null and
 * owned datasets.
 */
#include "TestTable.h"

#include "platform/dataset/DataSource.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace
{
// Records what a data-aware control would see through its data source.
struct Listener
{
    QStringList events;
    explicit Listener(TDataSource& pSource)
    {
        QObject::connect(&pSource, &TDataSource::DataChange, [this](TField* f) {
            // A null field is logged as "record", and a field as "field:" followed by its name.
            events << (f ? QStringLiteral("field:") + f->FieldName() : QStringLiteral("record"));
        });
        QObject::connect(&pSource, &TDataSource::StateChange, [this, &pSource]() {
            // The state is logged as its integer value, read from the source when the signal
            // fires.
            events << QStringLiteral("state:%1").arg(int(pSource.State()));
        });
    }
};
} // namespace

TEST(Notification, ControlsHearMovesFieldChangesAndStates)
{
    TClientDataSet t;
    MakeTable(t, {{"K", ftString, 5}});
    AddRow(t, {QStringLiteral("a")});
    AddRow(t, {QStringLiteral("b")});
    TDataSource source;
    source.SetDataSet(&t);
    Listener l(source);
    t.First();
    t.Next();
    t.Next();  // already on the last row: nothing moves
    t.Edit();
    t.FieldByName(QStringLiteral("K"))->SetAsString(QStringLiteral("c"));
    t.Post();
    // First and the first Next each give a record event, and the second Next gives none. Edit
    // gives state 2, setting K gives a field event, and Post gives state 1 and then a record
    // event.
    EXPECT_EQ(l.events, L({"record", "record", "state:2", "field:K", "state:1", "record"}));
}

TEST(Notification, PendingInputIsWrittenBeforePosting)
{
    TClientDataSet t;
    MakeTable(t, {{"K", ftString, 5}});
    TDataSource source;
    source.SetDataSet(&t);
    // This handler acts like a control writing its pending text into the field when UpdateData is
    // emitted.
    QObject::connect(&source, &TDataSource::UpdateData, [&]() {
        t.FieldByName(QStringLiteral("K"))->SetAsString(QStringLiteral("typed"));
    });
    t.Append();
    t.First();  // the control's input turns the untouched row into a posted one
    // Moving off the appended row makes UpdateData fire, so the row is posted with "typed" and not
    // dropped as untouched.
    EXPECT_EQ(Column(t, "K"), L({"typed"}));
}

TEST(Notification, DisableControlsHoldsEverythingBackUntilEnabled)
{
    TClientDataSet t;
    MakeTable(t, {{"K", ftString, 5}});
    TDataSource source;
    source.SetDataSet(&t);
    Listener l(source);
    t.DisableControls();
    t.DisableControls();
    for (int i = 0; i < 3; ++i)
        AddRow(t, {QString::number(i)});
    // DisableControls is nested, so the first EnableControls still holds every event back.
    t.EnableControls();
    EXPECT_TRUE(l.events.isEmpty());
    t.EnableControls();
    // After the second EnableControls, the three appended rows produce a single state event and a
    // single record event.
    EXPECT_EQ(l.events, L({"state:1", "record"}));
}

TEST(Ownership, SharedTableIsFreedOnceAndFollowersLetGo)
{
    auto* shared = new TClientDataSet();
    shared->CreateDataSet();  // the placeholder table without fields several report datasets share
    auto* own = new TClientDataSet();
    QPointer<TDataSet> sharedGuard(shared), ownGuard(own);
    TDataSource a, b;
    a.SetDataSet(shared);
    b.SetDataSet(shared);
    Listener la(a);
    // The list holds shared three times and a null pointer as well as own. The guards show that
    // both datasets are deleted without a second delete. The sources are cleared, and listener a
    // hears state 0 and then a record event.
    FreeDataSets({shared, nullptr, shared, own, shared});
    EXPECT_TRUE(sharedGuard.isNull());
    EXPECT_TRUE(ownGuard.isNull());
    EXPECT_EQ(a.DataSet(), nullptr);
    EXPECT_EQ(b.DataSet(), nullptr);
    EXPECT_EQ(a.State(), dsInactive);
    EXPECT_EQ(la.events, L({"state:0", "record"}));
}

TEST(Ownership, TableOwnedByAnotherIsNotFreedTwice)
{
    auto* parent = new TClientDataSet();
    auto* child = new TClientDataSet(parent);
    QPointer<TDataSet> guard(child);
    // child is a QObject child of parent, so freeing parent first already deletes child. The later
    // entry for child must not delete it again, and the guard shows it is gone.
    FreeDataSets({parent, child});
    EXPECT_TRUE(guard.isNull());
}
