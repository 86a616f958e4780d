// The RES register search on a fresh register database: the condition, the filter dialog,
// the pick list, cancelling, and the recording service the module is tested through.
#include "controls/ACheckBox.h"
#include "controls/ADBGrid.h"
#include "controls/AEdit.h"
#include "ds2012/db/FamilyDatabase.h"
#include "ds2012/module/DAres.h"
#include "ds2012/module/fHlavickaDialog.h"
#include "ds2012/module/fResFilt.h"
#include "ds2012/module/fResView.h"
#include "platform/firebird/FIBDataSet.h"
#include "platform/ui/MessageService.h"
#include "tests/support/firebird/TestDatabase.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests the search in the RES register: building the SQL condition and its parameters from the
// search fields, then, on one temporary database of four subjects, the search entries with their
// filter dialog, pick list and message boxes, and the replaceable RES service. The fixture
// installs a dialog runner that records each modal dialog and lets the current test's answer drive
// it, while a recording message service collects boxes, so no window waits for a user. The schema
// is the register family's scripts joined in order.
QString ResSchema()
{
    QString script;
    for (const QString& file : FamilySchemaScripts(TFamilyDbKind::Res))
        script += FamilyResourceText(file) + QLatin1Char('\n');
    return script;
}

TEST(ResSearch, Condition)
{
    // Without full text "12345" becomes "00012345" and is matched with "starting with"; with full
    // text it stays and is matched with "containing". Given an IČO, the name ("Firma") drops out.
    // Names, towns and streets go upper-cased into parameters, so an apostrophe never enters the
    // SQL text; form 801 is a literal clause; parts are joined by AND, and no fields give an empty
    // condition.
    struct Case
    {
        const char* ico;
        const char* nazev;
        const char* obec;
        const char* ulice;
        bool fulltext;
        bool forma801;
        const char* podminka;
        const char* icoPo;
        TDASqlParams params;
    } cases[] = {
        {"12345", "Firma", "", "", false, false, "WHERE ICO starting with :pIco", "00012345",
         {{"pIco", "00012345"}}},
        {"12345", "", "", "", true, false, "WHERE ICO containing :pIco", "12345", {{"pIco", "12345"}}},
        {"", "pekárna", "", "", false, false, "WHERE upper(NAZEV) starting with :pNazev", "", {{"pNazev", "PEKÁRNA"}}},
        {"", "O'Neil", "Křoví", "Dlouhá", true, true,
         "WHERE upper(NAZEV) containing :pNazev AND upper(OBEC) containing :pObec AND upper(ULICE) containing "
         ":pUlice AND FORMA = '801'",
         "",
         {{"pNazev", "O'NEIL"}, {"pObec", "KŘOVÍ"}, {"pUlice", "DLOUHÁ"}}},
        {"", "", "", "", false, true, "WHERE FORMA = '801'", "", {}},
        {"", "", "", "", false, false, "", "", {}},
    };
    for (const Case& c : cases) {
        QString ico = c.ico;
        TDASqlParams params;
        EXPECT_EQ(DA_ResPodminka(ico, QString::fromUtf8(c.nazev), QString::fromUtf8(c.obec),
                                 QString::fromUtf8(c.ulice), c.fulltext, c.forma801, params),
                  c.podminka);
        // The IČO is passed by reference and comes back padded.
        EXPECT_EQ(ico, c.icoPo);
        EXPECT_EQ(params, c.params) << c.podminka;
    }
}

class ResDatabase : public ::testing::Test
{
protected:
    // One database serves the whole suite: one subject reached by IČO 12345, one whose IČO
    // contains 4789, and two of form 801 whose names both start with BIOPLYN and contain OSLAV.
    static void SetUpTestSuite()
    {
        db = new TestDatabase(ResSchema(), QStringLiteral("res.fdb"));
        // The doubled quote stores the name O'NEIL S.R.O., used to check apostrophes in searches.
        db->Exec("insert into RES (ICO, ZUJ, NAZEV, ULICE, OBEC, PSC, FORMA, OKEC6A, DATVZN) values "
                 "('00012345', '585521', 'PEKÁRNA KŘOVÍ', 'Křoví 112', 'Křoví', '59451', '205', '107100', "
                 "'1995-03-01');"
                 "insert into RES (ICO, ZUJ, NAZEV, OBEC, FORMA, DATZAN) values "
                 "('25478963', '596973', 'O''NEIL S.R.O.', 'Velké Meziříčí', '112', '2010-01-01');"
                 "insert into RES (ICO, ZUJ, NAZEV, OBEC, FORMA) values "
                 "('60749938', '596167', 'BIOPLYN OSLAVICE', 'Oslavice', '801');"
                 "insert into RES (ICO, ZUJ, NAZEV, OBEC, FORMA) values "
                 "('60749939', '596167', 'BIOPLYN OSLAVICE II', 'Oslavice', '801')");
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        // Each modal dialog is recorded and handled by the test's answer; with none set it is
        // cancelled. The previous runner is kept for TearDown to restore.
        previousRunner = SetDialogRunner([this](QDialog& d) {
            dialogs.push_back(&d);
            return answer ? answer(d) : mrCancel;
        });
    }
    void TearDown() override { SetDialogRunner(previousRunner); }

    struct Vysledek
    {
        bool nalezen;
        QString ico, nazev, obec, ulice, psc, zuj, okec, forma;
    };
    // Runs the main search on the suite database with the given IČO and name and returns what it
    // wrote back; seznamVzdy shows the pick list even for a single hit, and jen801 keeps only form
    // 801.
    Vysledek Hledej(QString ico, QString nazev, bool seznamVzdy = false, bool jen801 = false)
    {
        Vysledek v;
        v.ico = ico;
        v.nazev = nazev;
        v.nalezen = DA_ResNajdiSubjekt(db->Database(), false, v.ico, v.nazev, v.obec, v.ulice, v.psc, v.zuj, v.okec,
                                       v.forma, jen801, seznamVzdy, false, false);
        return v;
    }

    static TestDatabase* db;
    TDialogRunner previousRunner;
    std::vector<QDialog*> dialogs;
    std::function<int(QDialog&)> answer;
    RecordingMessageService boxes;
    // Declared after boxes, so it is built once boxes exists and destroyed before it.
    RecordingMessageService::Scope scope{boxes};
};
TestDatabase* ResDatabase::db = nullptr;

TEST_F(ResDatabase, SingleHitIsTakenWithoutTheList)
{
    // 12345 is padded to 00012345, which matches exactly one row, so the subject is taken with no
    // dialog.
    const Vysledek v = Hledej("12345", "");
    EXPECT_TRUE(v.nalezen);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(v.ico, "00012345");
    EXPECT_EQ(v.nazev, "PEKÁRNA KŘOVÍ");
    EXPECT_EQ(v.obec, "Křoví");
    EXPECT_EQ(v.ulice, "Křoví 112");
    EXPECT_EQ(v.psc, "59451");
    EXPECT_EQ(v.zuj, "585521");
    EXPECT_EQ(v.okec, "107100");
    EXPECT_EQ(v.forma, "205");

    // The older entry hands the same values back in its own order.
    QString ico = "12345", nazev, obec, ulice, forma, okec, zuj, psc;
    EXPECT_TRUE(VyhledejVRes(db->Database(), false, false, true, ico, nazev, obec, ulice, forma, okec, zuj, psc));
    EXPECT_EQ(QStringList({ico, nazev, forma, okec, zuj, psc}),
              QStringList({"00012345", "PEKÁRNA KŘOVÍ", "205", "107100", "585521", "59451"}));
    EXPECT_TRUE(boxes.calls.empty());
}

// The IČO padded for "starting with" (in the caller's variable too) and kept for the
// full-text choice, which only the filter dialog offers; names compared in capitals with
// apostrophes taken as text; legal form 801.
TEST_F(ResDatabase, Searches)
{
    // Rows with a filtrIco start from empty fields, so the filter dialog opens and the typed IČO
    // is searched: 4789 with full text finds 25478963, without it is padded to 00004789 and finds
    // nothing. Quotes in a name are matched as text, so "' or ''='" finds no row; O'NEIL has form
    // 112, so with jen801 it fails.
    struct Case
    {
        const char* ico;
        const char* nazev;
        bool jen801;
        const char* filtrIco; // the IČO typed into the filter dialog; nullptr: no dialog expected
        bool fulltext;
        bool nalezen;
        const char* icoPo;
        const char* nazevPo;
    } cases[] = {
        {"12345", "", false, nullptr, false, true, "00012345", "PEKÁRNA KŘOVÍ"},
        {"4789", "", false, nullptr, false, false, "00004789", ""},
        {"", "", false, "4789", true, true, "25478963", "O'NEIL S.R.O."},
        {"", "", false, "4789", false, false, "00004789", ""},
        {"", "", false, "12345", true, true, "00012345", "PEKÁRNA KŘOVÍ"},
        {"", "o'neil", false, nullptr, false, true, "25478963", "O'NEIL S.R.O."},
        {"", "' or ''='", false, nullptr, false, false, "", "' or ''='"},
        {"", "o'neil", true, nullptr, false, false, "", "o'neil"},
        {"", "bioplyn oslavice ii", true, nullptr, false, true, "60749939", "BIOPLYN OSLAVICE II"},
    };
    for (const Case& c : cases) {
        const QString popis = QString::fromUtf8(c.ico) + "/" + QString::fromUtf8(c.nazev) + "/" +
                              QString::fromUtf8(c.filtrIco ? c.filtrIco : "-");
        dialogs.clear();
        boxes.calls.clear();
        // Only the filter dialog is filled in and confirmed; any other dialog, such as a pick
        // list, is cancelled.
        answer = [&c](QDialog& d) -> int {
            auto* filtr = qobject_cast<TfrmRFiltr*>(&d);
            if (!filtr)
                return mrCancel;
            filtr->edtIco->setText(QString::fromUtf8(c.filtrIco));
            filtr->boxFulltext->setChecked(c.fulltext);
            filtr->done(mrOk);
            return filtr->result();
        };
        const Vysledek v = Hledej(QString::fromUtf8(c.ico), QString::fromUtf8(c.nazev), false, c.jen801);
        EXPECT_EQ(v.nalezen, c.nalezen) << popis.toStdString();
        EXPECT_EQ(v.ico, c.icoPo) << popis.toStdString();
        EXPECT_EQ(v.nazev, QString::fromUtf8(c.nazevPo)) << popis.toStdString();
        EXPECT_EQ(dialogs.size(), c.filtrIco ? 1u : 0u) << popis.toStdString();
        // A miss shows exactly one information box, and a hit shows none.
        EXPECT_EQ(boxes.calls.size(), c.nalezen ? 0u : 1u) << popis.toStdString();
        if (!c.nalezen && !boxes.calls.empty()) {
            EXPECT_EQ(boxes.calls[0].text, "Subjekt nebyl v databázi RES nalezen.");
            EXPECT_EQ(boxes.calls[0].caption, "Informace");
        }
        // The ZÚJ and the like are written only for a chosen subject.
        EXPECT_EQ(v.zuj.isEmpty(), !c.nalezen) << popis.toStdString();
    }
}

TEST_F(ResDatabase, PickListCancelAndReuse)
{
    TfrmRView* form = nullptr;
    QString razeni;
    // BIOPLYN matches both form-801 rows, so the pick list opens; cancelling it leaves the search
    // unfound with the IČO set to "CANCEL" and the rows closed.
    answer = [&](QDialog& d) {
        form = qobject_cast<TfrmRView*>(&d);
        EXPECT_TRUE(form);
        d.show();
        razeni = form->setRes->IndexName();
        EXPECT_EQ(form->setRes->RecordCount(), 2);
        form->aCancel->trigger();
        return d.result();
    };
    Vysledek v = Hledej("", "BIOPLYN");
    EXPECT_FALSE(v.nalezen);
    EXPECT_EQ(v.ico, "CANCEL");
    EXPECT_EQ(razeni, "idx_NAZEV_A"); // the second column when none was sorted
    EXPECT_FALSE(form->setRes->Active());

    TfrmRView* prvni = form;
    answer = [&](QDialog& d) {
        form = qobject_cast<TfrmRView*>(&d);
        d.show();
        razeni = form->setRes->IndexName();
        // Sorting the same column twice turns it to descending, so First() lands on the higher
        // IČO, 60749939.
        form->SeradPodleSloupce(0, true);
        form->SeradPodleSloupce(0, true);
        EXPECT_EQ(form->setRes->IndexName(), "idx_ICO_D");
        form->setRes->First();
        form->aOk->trigger();
        return d.result();
    };
    v = Hledej("", "bioplyn");
    EXPECT_EQ(form, prvni);
    EXPECT_TRUE(v.nalezen);
    EXPECT_EQ(v.ico, "60749939"); // the first row in descending IČO order
    EXPECT_EQ(razeni, "idx_NAZEV_A");

    // The next search sorts by the column the user sorted last, ascending again: closing
    // the rows dropped the order.
    answer = [&](QDialog& d) {
        d.show();
        razeni = qobject_cast<TfrmRView*>(&d)->setRes->IndexName();
        // Enter in the grid takes the current row.
        QTest::keyClick(qobject_cast<TfrmRView*>(&d)->grdRES, Qt::Key_Return);
        return d.result();
    };
    // 60749938 matches one row, but seznamVzdy forces the list; Enter confirms its current row,
    // and bCancel stays false.
    v = Hledej("60749938", "", true);
    EXPECT_TRUE(v.nalezen);
    EXPECT_FALSE(form->bCancel);
    EXPECT_EQ(v.nazev, "BIOPLYN OSLAVICE");
    EXPECT_EQ(razeni, "idx_ICO_A");
}

TEST_F(ResDatabase, FilterDialog)
{
    // The name "Pe" has two characters, below the three required, so the filter dialog opens with
    // it; confirming is refused with a box and the dialog stays open.
    answer = [&](QDialog& d) -> int {
        auto* filtr = qobject_cast<TfrmRFiltr*>(&d);
        EXPECT_TRUE(filtr);
        if (!filtr)
            return mrCancel;
        EXPECT_EQ(filtr->edtNazev->text(), "Pe");
        filtr->done(mrOk); // too short: refused with a box
        EXPECT_EQ(boxes.calls.size(), 1u);
        // The surrounding spaces are trimmed: the search goes on with "oslav", as v.nazev shows.
        filtr->edtNazev->setText("  oslav ");
        filtr->edtIco->setText("");
        filtr->boxFulltext->setChecked(true);
        // Typing keeps digits and the asterisk but drops the letter, so "6a0*" shows as "60*".
        QTest::keyClicks(filtr->edtIco, "6a0*");
        EXPECT_EQ(filtr->edtIco->text(), "60*");
        filtr->edtIco->clear();
        filtr->done(mrOk);
        return filtr->result();
    };
    // The name "oslav" reaches the list of two hits, which the second answer cancels.
    int volani = 0;
    // The first dialog is the filter, handled as above; the second is the pick list with both
    // OSLAVICE rows, which is cancelled.
    auto filtrAnswer = answer;
    answer = [&](QDialog& d) -> int {
        return volani++ == 0 ? filtrAnswer(d) : (qobject_cast<TfrmRView*>(&d)->aCancel->trigger(), d.result());
    };
    const Vysledek v = Hledej("", "Pe");
    EXPECT_FALSE(v.nalezen);
    EXPECT_EQ(volani, 2);
    EXPECT_EQ(v.nazev, "oslav");
    ASSERT_FALSE(boxes.calls.empty());
    EXPECT_EQ(boxes.calls[0].text, "Zadejte do IČO, názvu, obce nebo ulice alespoň 3 znaky.");

    // Rejecting the filter dialog opened for empty fields ends the search unfound.
    answer = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    EXPECT_FALSE(Hledej("", "").nalezen);
}

TEST(ResSearch, OpeningAndTheRecordingService)
{
    EXPECT_FALSE(DA_ResOtevrit(nullptr, true));

    RecordingResService recorder;
    TResSubjekt firma;
    firma.Ico = "00012345";
    firma.Nazev = "PEKÁRNA KŘOVÍ";
    recorder.subjekty.push_back(firma);
    // SetResService returns the service it replaces, restored at the end so later tests get it
    // back.
    IResService* previous = SetResService(&recorder);
    TResSubjekt dotaz;
    dotaz.Ico = "12345";
    // The recorder matches the query 12345 to the stored 00012345, fills in the name, and logs
    // each queried IČO as given.
    EXPECT_TRUE(ResService().NajdiSubjekt(nullptr, dotaz, true));
    EXPECT_EQ(dotaz.Nazev, "PEKÁRNA KŘOVÍ");
    dotaz.Ico = "99";
    EXPECT_FALSE(ResService().NajdiSubjekt(nullptr, dotaz, true));
    EXPECT_EQ(recorder.dotazy, (std::vector<QString>{"12345", "99"}));
    SetResService(previous);
    EXPECT_EQ(&ResService() == &recorder, false);
}

} // namespace
