#include "Startup.h"

#include "controls/dVulImgList.h"
#include "core/util/DAVersion.h"
#include "years/2021/report/uCteckaHlaseni2021.h"
#include "platform/system/Allocator.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/QtMessageService.h"
#include "services/startup/SoapClients.h"

#include <QApplication>

bool ProgramHasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

void PrepareQtPlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // A list lets Qt go on to the next platform when one cannot start, so a stale DISPLAY
    // (a closed X server, an ssh session without forwarding) does not abort the program.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb;offscreen");
    else if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void RunStartup()
{
    // 0. Freed memory kept for reuse: first, before any report is read or prepared.
    KeepFreedMemoryForReuse();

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

    // 4. The year readers: the reader base picks a file's reader from this registry, so
    //    they are in place before the first file (from the command line or the window).
    RegisterCteckaHlaseni2021();

    // 5. The SOAP clients' ports and types, registered with the runtime's registries once per
    //    process. Nothing calls a port, so they only need to be in place before the first
    //    window, like every other registration of the start-up.
    RegisterSoapClients();
}
