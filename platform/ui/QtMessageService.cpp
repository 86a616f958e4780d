/*
 * Builds a QMessageBox from classic flags and maps the pressed button back to its ID* result.
 * CreateBox takes the icon, buttons and default button from the flag fields, stores each button's
 * result in a dynamic property and keeps the flags on the box. ResultOf reads the clicked button's
 * property, or falls back to the default result from the stored flags when the box closed with no
 * button. MessageBox runs these two around exec and deletes the box afterwards.
 */
#include "QtMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

using namespace MessageBoxFlags;
using namespace MessageBoxResults;

namespace {

// Property names shared by CreateBox and ResultOf; renaming one breaks the result lookup.
const char* const ResultProperty = "messageBoxResult";
const char* const FlagsProperty = "messageBoxFlags";

QMessageBox::Icon IconOf(int flags)
{
    // Unknown icon bits show no icon; 0x30 becomes Warning.
    switch (flags & IconMask) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonDef
{
    const char* text;
    QMessageBox::ButtonRole role;
    int result;
};

// The list order is the order of adding, and the default index counts in it. Unknown button
// values, such as 0x02, give a lone OK.
std::vector<ButtonDef> ButtonsOf(int flags)
{
    switch (flags & ButtonsMask) {
    case MB_OKCANCEL:
        return {{"OK", QMessageBox::AcceptRole, IDOK}, {"Storno", QMessageBox::RejectRole, IDCANCEL}};
    case MB_YESNO:
        return {{"Ano", QMessageBox::YesRole, IDYES}, {"Ne", QMessageBox::NoRole, IDNO}};
    case MB_YESNOCANCEL:
        return {{"Ano", QMessageBox::YesRole, IDYES},
                {"Ne", QMessageBox::NoRole, IDNO},
                {"Storno", QMessageBox::RejectRole, IDCANCEL}};
    default:
        return {{"OK", QMessageBox::AcceptRole, IDOK}};
    }
}

} // namespace

QMessageBox* QtMessageService::CreateBox(const QString& text, const QString& caption, int flags)
{
    // The unique_ptr deletes the box if a step throws before release. The parent may be null when
    // no window is active.
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(caption);
    // Texts keep the Windows line breaks they are written with; the label wants plain ones.
    box->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(IconOf(flags));

    const std::vector<ButtonDef> defs = ButtonsOf(flags);
    // Bits 8 to 11 give the index, clamped to the last button. MB_OKCANCEL | MB_DEFBUTTON3 (0x201)
    // gives index 2, clamped to 1, which selects "Storno".
    const size_t defaultIndex = std::min<size_t>(size_t((flags & DefaultButtonMask) >> 8), defs.size() - 1);
    for (size_t i = 0; i < defs.size(); ++i) {
        QPushButton* button = box->addButton(QString::fromUtf8(defs[i].text), defs[i].role);
        // ResultOf reads the answer from here, not from the button role.
        button->setProperty(ResultProperty, defs[i].result);
        if (i == defaultIndex)
            box->setDefaultButton(button);
        // Escape answers OK on a lone OK and Cancel where there is one; on a yes/no
        // question Qt picks "Ne" itself, the safe answer.
        if (defs[i].result == IDCANCEL || defs.size() == 1)
            box->setEscapeButton(button);
    }
    // Lets ResultOf work out the default when the box closes without a click.
    box->setProperty(FlagsProperty, flags);
    return box.release();
}

int QtMessageService::ResultOf(const QMessageBox& box)
{
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked)
        return clicked->property(ResultProperty).toInt();
    // For MB_YESNO with the first button as default, this gives IDYES.
    return DefaultMessageBoxResult(box.property(FlagsProperty).toInt()); // closed without a button
}

int QtMessageService::MessageBox(const QString& text, const QString& caption, int flags)
{
    // Takes ownership of the box that CreateBox returns.
    std::unique_ptr<QMessageBox> box(CreateBox(text, caption, flags));
    box->exec();
    return ResultOf(*box);
}
