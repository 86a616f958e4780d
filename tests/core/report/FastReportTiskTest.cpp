// Relabelling, showing and hiding named text objects of a report.
#include "core/report/DAFastReportTisk.h"
#include "core/report/DAFastReportType.h"

#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

// Loads a two-page report. Page one holds a text memo, a check box and a band named Titul. Page
// two holds a memo that starts hidden, which shows that lookups reach beyond the first page.
void Load(TfrxReport& report)
{
    report.LoadFromText(
        "<report><page name='Page1'><reportTitle name='Titul' height='20'>"
        "<memo name='memTypOhlasovatele' x='0' y='0' w='50' h='5'>Kód:</memo>"
        "<check name='chkBox1' x='0' y='5' size='4'/>"
        "</reportTitle></page>"
        "<page name='Page2'><reportTitle height='20'><memo name='memPsc1' x='0' y='0' w='5' h='5' visible='false'>[p]</memo>"
        "</reportTitle></page></report>",
        "tisk.xml");
}

} // namespace

TEST(FastReportTisk, ChangesOnlyTextObjects)
{
    TfrxReport report;
    Load(report);
    // The lookup ignores case, so the upper-case name still finds the memo.
    ASSERT_NE(TFastReportTisk::MemoByName(&report, "MEMTYPOHLASOVATELE"), nullptr);
    // A name that exists but belongs to something other than a text memo gives null, so only memos
    // are changed.
    EXPECT_EQ(TFastReportTisk::MemoByName(&report, "chkBox1"), nullptr);   // a check box
    EXPECT_EQ(TFastReportTisk::MemoByName(&report, "Titul"), nullptr);     // a band
    // A null report gives null rather than failing.
    EXPECT_EQ(TFastReportTisk::MemoByName(nullptr, "memPsc1"), nullptr);

    TFastReportTisk::SetMemoLabel(&report, "memtypohlasovatele", "ZIP kód:");
    EXPECT_EQ(TFastReportTisk::MemoByName(&report, "memTypOhlasovatele")->Text(), "ZIP kód:");
    // A band, an unknown name and a null report must all be passed over quietly; nothing else is
    // checked after these calls.
    TFastReportTisk::SetMemoLabel(&report, "Titul", "x");
    TFastReportTisk::SetMemoLabel(&report, "neni", "x");
    TFastReportTisk::SetMemoLabel(nullptr, "memPsc1", "x");

    // memPsc1 is loaded with visible='false', so this shows that a lower-case name on the second
    // page is found and made visible.
    TFastReportTisk::SetMemoVisibility(&report, "mempsc1", true);   // on the second page
    EXPECT_TRUE(report.FindObject("memPsc1")->Visible());
    // The check box stays visible because visibility changes reach only memos.
    TFastReportTisk::SetMemoVisibility(&report, "chkBox1", false);
    EXPECT_TRUE(report.FindObject("chkBox1")->Visible());

    // The relabelled text prints as set: no expression or tag in it is evaluated.
    TFastReportTisk::SetMemoLabel(&report, "memPsc1", "[p] <b>x</b>");
    // Variable p holds a quoted value; if the label were evaluated, "[p]" would print as that
    // value.
    report.Variables().Set("p", "'hodnota'");
    report.PrepareReport();
    // Texts(1) reads the second prepared page, where memPsc1 lives.
    EXPECT_EQ(report.PreparedPages().Texts(1), QStringList({"[p] <b>x</b>"}));
}

TEST(FastReportTisk, ParameterFoldersGetOneTrailingBackslash)
{
    TFRParams params;
    // With or without a trailing backslash the folder ends in exactly one, while an empty folder
    // stays empty.
    params.SetDefaultDir("C:\\x");
    EXPECT_EQ(params.DefaultDir(), "C:\\x\\");
    params.SetDefaultDir("C:\\x\\");
    EXPECT_EQ(params.DefaultDir(), "C:\\x\\");
    params.SetUserDir("");
    EXPECT_EQ(params.UserDir(), "");
}
