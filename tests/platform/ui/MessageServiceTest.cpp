/*
 * Checks DefaultMessageBoxResult, which maps classic message box flags to the result of the
 * default button. It also checks a recording message service that answers from a queue while its
 * Scope installs it as MessageService().
 */
#include "platform/ui/MessageService.h"

#include <gtest/gtest.h>

using namespace MessageBoxFlags;
using namespace MessageBoxResults;

TEST(MessageService, DefaultButtonAnswersWhenNobodyPresses)
{
    struct Case { int flags; int expected; };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, IDOK},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO}, // 292: "no" is the default
        {MB_YESNO, IDYES},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultMessageBoxResult(c.flags), c.expected) << c.flags;
    // Pins the plain number 292, used in the recorder test below, to these flags.
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 292);
}

TEST(MessageService, RecordingServiceRecordsAndAnswersWhileInstalled)
{
    RecordingMessageService recorder;
    recorder.answers = {IDYES};
    {
        RecordingMessageService::Scope scope(recorder);
        EXPECT_EQ(MessageService().MessageBox(QStringLiteral("Přejete si pokračovat?"),
                                              QStringLiteral("Dotaz"), 292), IDYES);
        // The queue held one answer, so the second call returns no, the default button for 292.
        EXPECT_EQ(MessageService().MessageBox(QStringLiteral("Znovu?"), QStringLiteral("Dotaz"), 292), IDNO);
    }
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].caption, QStringLiteral("Dotaz"));
    EXPECT_EQ(recorder.calls[0].text, QStringLiteral("Přejete si pokračovat?"));
    EXPECT_NE(&MessageService(), static_cast<IMessageService*>(&recorder));
}
