// The windowed message box: a modal QMessageBox showing the caption, icon, buttons and
// default button that the classic flags ask for. Installed by the start-up when the
// program has a display.
#pragma once

#include "platform/ui/MessageService.h"

class QMessageBox;

class QtMessageService : public IMessageService
{
public:
    int MessageBox(const QString& text, const QString& caption, int flags) override;

    // Builds the box without showing it, so that its set-up can be checked; the caller
    // owns the result. The box answers with the ID* value of the pressed button through
    // QtMessageService::ResultOf.
    static QMessageBox* CreateBox(const QString& text, const QString& caption, int flags);
    static int ResultOf(const QMessageBox& box);
};
