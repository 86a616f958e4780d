/*
 * Checks QtMessageService against real QMessageBox widgets. CreateBox builds a box from text,
 * caption and classic flags. MessageBox shows the box modally and maps the pressed button back to
 * a classic result. The later tests answer the box from a zero-delay timer, which can only fire
 * once the modal box's event loop runs, and then either click a button by its label or send a key.
 */
#include "platform/ui/QtMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace MessageBoxFlags;
using namespace MessageBoxResults;

namespace {

// Sorted, so the comparison does not depend on the order in which QMessageBox lays out its
// buttons.
QStringList ButtonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

TEST(QtMessageService, BoxShowsWhatTheFlagsAskFor)
{
    struct Case
    {
        int flags;
        QMessageBox::Icon icon;
        QStringList buttons; // sorted
        QString defaultButton;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Information, {"OK"}, "OK"},
        {MB_OK | MB_ICONWARNING, QMessageBox::Warning, {"OK"}, "OK"},
        {MB_OK | MB_ICONERROR, QMessageBox::Critical, {"OK"}, "OK"},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::Question, {"Ano", "Ne"}, "Ne"},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, {"Ano", "Ne"}, "Ano"},
        {MB_OKCANCEL | MB_DEFBUTTON2, QMessageBox::NoIcon, {"OK", "Storno"}, "Storno"},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, QMessageBox::NoIcon, {"Ano", "Ne", "Storno"}, "Storno"},
    };
    for (const Case& c : cases) {
        // The unique_ptr owns each box and deletes it at the end of the iteration.
        std::unique_ptr<QMessageBox> box(
            QtMessageService::CreateBox(QStringLiteral("Řádek 1\r\nŘádek 2"), QStringLiteral("Dotaz"), c.flags));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Dotaz"));
        EXPECT_EQ(box->text(), QStringLiteral("Řádek 1\nŘádek 2")) << "CR LF is shown as one line break";
        EXPECT_EQ(box->icon(), c.icon) << c.flags;
        EXPECT_EQ(ButtonTexts(*box), c.buttons) << c.flags;
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.defaultButton) << c.flags;
    }
}

TEST(QtMessageService, PressedButtonGivesItsClassicResult)
{
    // The box is really shown (offscreen) and answered by clicking, as a person would.
    struct Case
    {
        int flags;
        QString press;
        int expected;
    };
    const Case cases[] = {
        {292, "Ano", IDYES},
        {292, "Ne", IDNO},
        {MB_OKCANCEL, "Storno", IDCANCEL},
        {MB_OK | MB_ICONERROR, "OK", IDOK},
    };
    QtMessageService service;
    for (const Case& c : cases) {
        // Queued before MessageBox blocks; when it runs, the box is the active modal widget, and
        // clicking the button with the wanted label closes it.
        QTimer::singleShot(0, [&] {
            // qobject_cast gives null if the modal widget is not a message box; an ASSERT inside
            // the lambda only returns from the lambda.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == c.press)
                    button->click();
            }
        });
        EXPECT_EQ(service.MessageBox(QStringLiteral("Pokračovat?"), QStringLiteral("Dotaz"), c.flags), c.expected)
            << c.press.toStdString();
    }
}

TEST(QtMessageService, KeysOnAQuestion)
{
    // Enter without moving the focus presses the default button, "Ne"; Escape also
    // answers no, and on an OK box it answers OK.
    struct Case { int flags; Qt::Key key; int expected; };
    // Escape gives no, OK or cancel depending on which buttons the box has.
    const Case cases[] = {
        {292, Qt::Key_Return, IDNO},
        {292, Qt::Key_Escape, IDNO},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Return, IDYES},
        {MB_OK | MB_ICONWARNING, Qt::Key_Escape, IDOK},
        {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
    };
    QtMessageService service;
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            // Sends the key to the focused child if there is one, otherwise to the box itself.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, c.key);
        });
        EXPECT_EQ(service.MessageBox(QStringLiteral("Smazat?"), QStringLiteral("Dotaz"), c.flags), c.expected)
            << c.flags << " key " << c.key;
    }
}
