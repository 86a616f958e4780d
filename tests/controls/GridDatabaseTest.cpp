/*
 * Runs the data grid against a real test database built from kSchema. DbGrid wires a TestDatabase,
 * a dataset, a data source and a grid on a named form, opening the dataset before the grid adds
 * columns for its fields. The tests cover server-side sorting by column title, the debug texts
 * behind shortcut keys, the error path that puts the old query back, the large-table sort that
 * skips seeking the record, and storing column layouts in VUL$PARAMS. gGridUser and gGridProgCode
 * are globals; LayoutUser sets them for one scope and clears them afterwards. Messages go to a
 * RecordingMessageService, so each test can read them back.
 */
#include "controls/ADBGrid.h"
#include "controls/fColumnManager.h"
#include "platform/firebird/FIBDataSet.h"
#include "platform/ui/MessageService.h"
#include "tests/support/firebird/TestDatabase.h"

#include <QDialog>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The settings table of the family database and a register whose code column is kept in
// WIN1250, the only text the Czech collation serves.
const char* const kSchema = R"(
create table VUL$PARAMS (UZIV varchar(31) not null, KOD_PROG varchar(10) not null, SEKCE varchar(40) not null,
  NAZEV varchar(80) not null, DATATYP char(1), VALUE_S varchar(2000), VALUE_I bigint, VALUE_F double precision,
  VALUE_B smallint, VALUE_D timestamp, VALUE_M blob sub_type text,
  constraint PK_VUL$PARAMS primary key (UZIV, KOD_PROG, SEKCE, NAZEV));
create table ODPAD (ID integer not null primary key, KOD_ODPSKL varchar(10) character set WIN1250,
  NAZEV varchar(40), MNOZSTVI integer, KOD_SLUSKL varchar(10) character set UTF8);
insert into ODPAD values (1, 'c', 'první', 30, 'a');
insert into ODPAD values (2, 'ch', 'druhý', 10, 'b');
insert into ODPAD values (3, 'č', 'třetí', 20, 'c');
insert into ODPAD values (4, 'h', 'čtvrtý', 40, 'd');
insert into ODPAD values (5, 'd', 'pátý', 50, 'e');
)";

// A dataset whose server count is given, for the large-table sort.
class CountedDataSet : public TpFIBDataSet
{
public:
    using TpFIBDataSet::TpFIBDataSet;
    // The grid is given this number as the server's row count, so a test can land on either side
    // of the 50000 limit without that many rows.
    qint64 Count = 0;
    qint64 ServerRecordCount() override { return Count; }
};

// Members are built in declaration order, so the database exists before the constructor binds the
// dataset, and the recorder exists before scope registers it. They are destroyed in reverse, so
// form, and with it the grid, goes before source, ds and db. The grid's destructor therefore runs
// while its data and database still exist.
struct DbGrid
{
    TestDatabase db{QString::fromUtf8(kSchema)};
    CountedDataSet ds;
    TDataSource source;
    QWidget form;
    TADBGrid* grid = new TADBGrid(&form);
    RecordingMessageService messages;
    RecordingMessageService::Scope scope{messages};

    // Each '\n' in the select starts a new SelectSQL line. The object names set here make the
    // layout key "frmOdpady_grdSeznam".
    explicit DbGrid(const char* pSelect = "SELECT ID, KOD_ODPSKL, NAZEV, MNOZSTVI\nFROM ODPAD")
    {
        form.setObjectName(QStringLiteral("frmOdpady"));
        grid->setObjectName(QStringLiteral("grdSeznam"));
        ds.SetDatabase(db.Database());
        ds.SelectSQL() = QString::fromUtf8(pSelect).split(QLatin1Char('\n'));
        ds.Open();
        source.SetDataSet(&ds);
        grid->SetDataSource(&source);
        grid->AddColumnsForFields();
        grid->resize(400, 200);
    }
    // Reads the display texts of one field for rows 1 to RecordCount in the dataset's current
    // order, so a sort shows up directly in the list.
    QStringList Column(const char* pField)
    {
        QStringList values;
        for (int r = 1; r <= ds.RecordCount(); ++r)
            values << ds.DisplayTextAt(r, ds.FieldByName(QString::fromUtf8(pField))->Index());
        return values;
    }
    // Counts every stored layout row through the test's own transaction, whatever the user or
    // program.
    qint64 StoredRows()
    {
        TFIBQuery q;
        q.SetDatabase(db.Database());
        q.SetTransaction(db.Transaction());
        q.SetSQL(QStringLiteral("select count(*) from VUL$PARAMS"));
        q.ExecQuery();
        return q.Fields(0).AsInt64();
    }
};

struct LayoutUser
{
    // The globals stay set only for this object's lifetime, so a layout test cannot leak its user
    // into the next test.
    LayoutUser(const QString& pUser, const QString& pProgram) { gGridUser = pUser; gGridProgCode = pProgram; }
    ~LayoutUser() { gGridUser.clear(); gGridProgCode.clear(); }
};

TEST(DataGridOnDatabase, TitleClicksSortOnTheServerAndFindTheRecordAgain)
{
    DbGrid g;
    // The condition adds a WHERE line, which the R debug text shows and the Q text leaves out.
    g.ds.Conditions() = QStringList{QStringLiteral("MNOZSTVI > 0")};
    g.ds.ApplyConditions();
    ASSERT_TRUE(g.ds.Locate(QStringLiteral("ID"), 3));
    // Column 3 is MNOZSTVI, and the first toggle sorts ascending. The ascending ORDER BY line ends
    // in a space, with no direction word.
    EXPECT_TRUE(g.grid->SortColumns(3, GridRules::soToggle));
    EXPECT_EQ(g.ds.SelectSQL().last(), QStringLiteral("ORDER BY ODPAD.MNOZSTVI "));
    EXPECT_EQ(g.Column("MNOZSTVI"), (QStringList{"10", "20", "30", "40", "50"}));
    // ID 3 was located before the sort, and it must still be current after the query is reopened.
    EXPECT_EQ(g.ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 3) << "the remembered record";
    EXPECT_TRUE(g.ds.ConditionsApplied());
    EXPECT_TRUE(g.grid->DrawArrow());
    EXPECT_TRUE(g.grid->SortAZ());
    EXPECT_EQ(g.grid->FindField(), QStringLiteral("MNOZSTVI"));
    EXPECT_EQ(g.grid->Columns()[3].TitleFontColor, clBlue);
    EXPECT_EQ(g.grid->DebugText(Qt::Key_Q), QStringLiteral("\r\nSELECT ID, KOD_ODPSKL, NAZEV, MNOZSTVI\r\nFROM ODPAD\r\nORDER BY ODPAD.MNOZSTVI "));
    EXPECT_EQ(g.grid->DebugText(Qt::Key_R), QStringLiteral("\r\nSELECT ID, KOD_ODPSKL, NAZEV, MNOZSTVI\r\nFROM ODPAD\r\n"
                                                           "WHERE (MNOZSTVI > 0)\r\nORDER BY ODPAD.MNOZSTVI "));
    // The O text pairs each field with its origin column, separated by tabs.
    EXPECT_TRUE(g.grid->DebugText(Qt::Key_O).contains(QStringLiteral("\r\nNAZEV: \t\t\tODPAD.NAZEV")));
    EXPECT_EQ(g.grid->DebugText(Qt::Key_I), QString()) << "no identifier field";

    // A second toggle on the same column turns the order to descending and still finds ID 3 again.
    g.grid->SortColumns(3, GridRules::soToggle);
    EXPECT_EQ(g.Column("MNOZSTVI"), (QStringList{"50", "40", "30", "20", "10"}));
    EXPECT_FALSE(g.grid->SortAZ());
    EXPECT_EQ(g.ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 3);

    // a sort title too wide beside the arrow is shortened, and comes back whole when the
    // sort moves on
    g.grid->SetColumnsResize(false);
    g.grid->Columns()[2].Caption = QStringLiteral("Název odpadu");
    g.grid->SetColumnWidth(2, 80);
    g.grid->SortColumns(2, GridRules::soAscending);
    const QString shown = g.grid->Columns()[2].Caption;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...")) && QStringLiteral("Název odpadu").startsWith(shown.chopped(3))) << shown.toStdString();

    // the code column in the Czech order: ch after h, č after c
    g.grid->SortColumns(1, GridRules::soAscending);
    EXPECT_EQ(g.ds.SelectSQL().last(), QStringLiteral("ORDER BY ODPAD.KOD_ODPSKL COLLATE PXW_CSY, ODPAD.NAZEV, ODPAD.MNOZSTVI DESC"));
    EXPECT_EQ(g.grid->Columns()[2].Caption, QStringLiteral("Název odpadu"));
    EXPECT_EQ(g.Column("KOD_ODPSKL"), (QStringList{"c", "č", "d", "h", "ch"}));
    EXPECT_TRUE(g.messages.calls.empty());
}

TEST(DataGridOnDatabase, TheParameterShortcutListsTheQueryParameters)
{
    // The two parameters are listed in the order they appear in the query.
    DbGrid g("SELECT ID, NAZEV\nFROM ODPAD\nWHERE MNOZSTVI > :MINIMUM OR NAZEV = :JMENO");
    g.ds.ParamByName(QStringLiteral("MINIMUM")).SetAsInteger(15);
    // A parameter that was never set is shown as <null>.
    EXPECT_EQ(g.grid->DebugText(Qt::Key_P), QStringLiteral("\r\nMINIMUM: 15\r\nJMENO: <null>"));
    g.ds.ParamByName(QStringLiteral("JMENO")).SetAsString(QStringLiteral("pátý"));
    EXPECT_EQ(g.grid->DebugText(Qt::Key_P), QStringLiteral("\r\nMINIMUM: 15\r\nJMENO: pátý"));

    DbGrid plain;
    EXPECT_EQ(plain.grid->DebugText(Qt::Key_P), QString()) << "a query without parameters shows nothing";
}

TEST(DataGridOnDatabase, AFailingSortIsReportedAndTheOldQueryComesBack)
{
    // the table's name cannot be used where the select gives it an alias; the Czech
    // collation does not exist for UTF8 text
    for (const char* select : {"SELECT T.ID, T.NAZEV\nFROM ODPAD T", "SELECT ID, KOD_SLUSKL\nFROM ODPAD"}) {
        DbGrid g(select);
        const QStringList query = g.ds.SelectSQL();
        ASSERT_TRUE(g.ds.Locate(QStringLiteral("ID"), 2));
        // The error is raised to the caller only after the grid has reported it and restored the
        // query.
        EXPECT_THROW(g.grid->SortColumns(1, GridRules::soToggle), Exception) << select;
        ASSERT_EQ(g.messages.calls.size(), 1u) << select;
        EXPECT_EQ(g.messages.calls[0].text, QStringLiteral("Chyba v třídění!"));
        EXPECT_EQ(g.messages.calls[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(g.ds.SelectSQL(), query);
        EXPECT_TRUE(g.ds.Active());
        // The dataset is open again with all five rows, not left closed after the failed reopen.
        EXPECT_EQ(g.ds.RecordCount(), 5);
        // a title click reports the same and goes no further
        g.form.show();
        QHeaderView* title = g.grid->horizontalHeader();
        // Ten pixels into section 1 puts the click on the second title.
        QTest::mouseClick(title->viewport(), Qt::LeftButton, {}, QPoint(title->sectionViewportPosition(1) + 10, 5));
        // The title click adds a second message, and the query stays the same.
        EXPECT_EQ(g.messages.calls.size(), 2u);
        EXPECT_EQ(g.ds.SelectSQL(), query);
    }
}

TEST(DataGridOnDatabase, LargeTablesSortWithoutSeekingTheRecord)
{
    // 50000 and 50001 sit on either side of the limit where the grid stops seeking the remembered
    // record.
    for (qint64 count : {qint64(50000), qint64(50001)}) {
        DbGrid g;
        g.grid->FastSort = true;
        g.ds.Count = count;
        ASSERT_TRUE(g.ds.Locate(QStringLiteral("ID"), 3));
        EXPECT_TRUE(g.grid->SortColumns(2, GridRules::soToggle));
        // At 50000 the remembered ID 3 is found again. Above it the record is not sought, so the
        // dataset ends on ID 2.
        EXPECT_EQ(g.ds.FieldByName(QStringLiteral("ID"))->AsInteger(), count > 50000 ? 2 : 3) << count;
        EXPECT_TRUE(g.grid->DoLocate && g.grid->FetchAllAfterSort) << "restored";
    }
}

TEST(DataGridOnDatabase, LayoutKeysNameTheFormOrFrame)
{
    QWidget form;
    form.setObjectName(QStringLiteral("frmOdpady"));
    auto* frame = new QWidget(&form);
    frame->setObjectName(QStringLiteral("fraSeznam"));
    // This property is what marks the frame, so the key names the frame rather than the form.
    frame->setProperty("isFrame", true);
    auto* panel = new QWidget(frame);
    TADBGrid onForm(&form), onFrame(panel), alone;
    onForm.setObjectName(QStringLiteral("grdSeznam"));
    onFrame.setObjectName(QStringLiteral("grdSeznam"));
    alone.setObjectName(QStringLiteral("grdSeznam"));
    onFrame.GridAddName = QStringLiteral("2");
    // The key joins the form or frame name and the grid name with an underscore. GridAddName is
    // added as a third part.
    EXPECT_EQ(onForm.LayoutKey(), QStringLiteral("frmOdpady_grdSeznam"));
    EXPECT_EQ(onFrame.LayoutKey(), QStringLiteral("fraSeznam_grdSeznam_2"));
    // A grid with no parent form still gets the underscore, with an empty first part.
    EXPECT_EQ(alone.LayoutKey(), QStringLiteral("_grdSeznam"));
}

TEST(DataGridOnDatabase, LayoutsAreStoredOnlyForAUserAndAProgram)
{
    DbGrid g;
    // One case has no user and the other has no program, so both must store nothing.
    for (const auto& [user, program] : {std::pair{"", "ODP"}, std::pair{"novak", ""}}) {
        LayoutUser who(QString::fromUtf8(user), QString::fromUtf8(program));
        g.form.show();
        g.grid->LoadOrSaveColumnParams(true);
        EXPECT_EQ(g.StoredRows(), 0);
        bool shown = false;
        // The runner is swapped so that no dialog is shown. The previous one is put back before
        // the check, so later tests see the usual runner.
        const TGridDialogRunner previous = SetGridDialogRunner([&shown](QDialog&) { shown = true; return 0; });
        g.grid->OpenColumnManager();
        SetGridDialogRunner(previous);
        EXPECT_FALSE(shown);
    }
}

TEST(DataGridOnDatabase, AStoredLayoutComesBackWithItsCzechCaptions)
{
    LayoutUser who(QStringLiteral("novak"), QStringLiteral("ODP"));
    DbGrid g;
    // Deleting the grid runs its destructor, and the new grid with the same name loads the layout
    // stored under the same key.
    const auto rebuild = [&g] {
        delete g.grid;
        g.grid = new TADBGrid(&g.form);
        g.grid->setObjectName(QStringLiteral("grdSeznam"));
        g.grid->SetDataSource(&g.source);
        g.grid->AddColumnsForFields();
    };
    // The changes cover a caption with Czech letters, an alignment, a hidden column and a moved
    // column, so the text compared at 591 covers each kind.
    g.grid->Columns()[3].Caption = QStringLiteral("Množství odpadu (t)");
    g.grid->Columns()[3].Alignment = taRightJustify;
    g.grid->Columns()[0].Visible = false;
    g.grid->Columns().move(2, 1);
    const QString designed = ColumnsToText(g.grid->Columns());
    rebuild();  // the destructor saved the layout
    ASSERT_EQ(g.StoredRows(), 1);
    g.form.show();
    EXPECT_EQ(ColumnsToText(g.grid->Columns()), designed);
    // The hidden flag must reach the view as well as the column list.
    EXPECT_TRUE(g.grid->isColumnHidden(0));

    // hiding and showing again keeps what the user changed meanwhile
    g.grid->Columns()[1].Caption = QStringLiteral("Název");
    g.grid->hide();
    g.grid->show();
    EXPECT_EQ(g.grid->Columns()[1].Caption, QStringLiteral("Název"));

    // a stored text that cannot be read, or names no field of ours, leaves the designed columns
    for (const char* stored : {"{nesmysl", R"({"columns":[{"field":"NENI","caption":"x"}]})"}) {
        TFIBQuery q;
        q.SetDatabase(g.db.Database());
        q.SetTransaction(g.db.Transaction());
        q.SetSQL(QStringLiteral("update VUL$PARAMS set VALUE_M = :V"));
        // Every stored row is overwritten, since only this grid's row exists.
        q.ParamByName(QStringLiteral("V")).SetAsString(QString::fromUtf8(stored));
        q.ExecQuery();
        g.grid->SetDefaultColumn(true);  // keeps this grid from saving over the text
        rebuild();
        g.form.hide();
        g.form.show();
        // All four designed columns come back, starting with ID, whatever the stored text held.
        EXPECT_EQ(g.grid->Columns().size(), 4) << stored;
        EXPECT_EQ(g.grid->Columns()[0].FieldName, QStringLiteral("ID")) << stored;
    }
    // the default layout asked for: destroying the grid drops the stored row
    g.grid->SetDefaultColumn(true);
    delete g.grid;
    g.grid = nullptr;
    // Deleting the grid with the default layout asked for removes the stored row.
    EXPECT_EQ(g.StoredRows(), 0);
}

} // namespace
