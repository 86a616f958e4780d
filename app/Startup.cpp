#include "Startup.h"

#include "controls/dVulImgList.h"
#include "core/util/DAVersion.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/QtMessageService.h"

#include <QApplication>

bool ProgramHasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

void RunStartup()
{
    // 1. The application's names and its own version (from the version block it carries).
    QApplication::setApplicationName(QStringLiteral("Tralvin Reader"));
    QApplication::setOrganizationName(QStringLiteral("Bremlix"));
    QApplication::setApplicationVersion(GetExeVersion(QApplication::applicationFilePath(), 4));

    // 2. How the program talks to the user.
    if (ProgramHasDisplay()) {
        static QtMessageService messageBoxes;
        SetMessageService(&messageBoxes);
        static QtFileDialogService fileDialogs;
        SetFileDialogService(&fileDialogs);
    }

    // 3. The shared image lists, which every window takes its button pictures from.
    CreateImageLists();
}
