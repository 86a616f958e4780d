#include "Startup.h"

#include "controls/dVulImgList.h"
#include "core/ui/fDABoxLink.h"
#include "core/util/DAVersion.h"
#include "core/util/DAfunc.h"
#include "core/util/FamilyUnitState.h"
#include "platform/system/Allocator.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/QtMessageService.h"
#include "platform/ui/ToolkitTranslation.h"
#include "services/startup/SoapClients.h"
#include "years/2012/report/uCteckaHlaseni2012.h"
#include "years/2015/report/uCteckaHlaseni2015.h"
#include "years/2016/report/uCteckaHlaseni2016.h"
#include "years/2017/report/uCteckaHlaseni2017.h"
#include "years/2018/report/uCteckaHlaseni2018.h"
#include "years/2019/report/uCteckaHlaseni2019.h"
#include "years/2020/report/uCteckaHlaseni2020.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

bool ProgramHasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.isEmpty() && platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

namespace {

void PrepareRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString own = QStringLiteral("/tmp/tralvin-%1").arg(::geteuid());
    try {
        EnsurePrivateFolder(own);
        EnsurePrivateFolder(own + QStringLiteral("/runtime"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own + QStringLiteral("/runtime")));
    } catch (const std::exception&) {
        // An unsafe /tmp/tralvin-<uid> is refused with its message when the road needs it;
        // the toolkit then keeps its own choice.
    }
}

} // namespace

TProgramArguments ReadProgramArguments(int argc, char** argv)
{
    TProgramArguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        if (i == 1 && bytes == "--")
            continue;
        arguments.Bytes << bytes;
        arguments.Texts << QFile::decodeName(bytes);
    }
    return arguments;
}

QStringList TArgumentLinks::Resolve(const TProgramArguments& pArguments)
{
    QStringList resolved = pArguments.Texts;
    for (qsizetype i = 0; i < resolved.size(); ++i) {
        const QByteArray& bytes = pArguments.Bytes[i];
        if (QFile::encodeName(resolved[i]) == bytes)
            continue;
        QByteArray target = bytes;
        if (!target.startsWith('/'))
            target = QFile::encodeName(QDir::currentPath()) + '/' + target;
        try {
            if (!FFolder)
                FFolder = std::make_unique<TDATemp>();
        } catch (const std::exception&) {
            return resolved; // the name as decoded then says which file could not be found
        }
        const QString link = FFolder->TempMainDir() + QFileInfo(resolved[i]).fileName();
        if (::symlink(target.constData(), QFile::encodeName(link).constData()) == 0)
            resolved[i] = link;
    }
    return resolved;
}

void PrepareQtPlatform()
{
    PrepareRuntimeFolder();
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

    // 2. How the program talks to the user: the toolkit's own texts in Czech too.
    InstallToolkitTranslation(QStringLiteral("cs"));
    if (ProgramHasDisplay()) {
        static QtMessageService messageBoxes;
        SetMessageService(&messageBoxes);
        static QtFileDialogService fileDialogs;
        SetFileDialogService(&fileDialogs);
        // Boxes with clickable addresses and "Příště nezobrazovat" for callers that ask.
        SetBoxLink(&BoxLinkService());
    }

    // 3. The shared image lists, which every window takes its button pictures from.
    CreateImageLists();

    // 4. The year readers: the reader base picks a file's reader from this registry, so
    //    they are in place before the first file (from the command line or the window).
    RegisterCteckaHlaseni2012();
    RegisterCteckaHlaseni2015();
    RegisterCteckaHlaseni2016();
    RegisterCteckaHlaseni2017();
    RegisterCteckaHlaseni2018();
    RegisterCteckaHlaseni2019();
    RegisterCteckaHlaseni2020();
    RegisterCteckaHlaseni2021();

    // 5. The SOAP clients' ports and types, registered with the runtime's registries once per
    //    process. Nothing calls a port, so they only need to be in place before the first
    //    window, like every other registration of the start-up.
    RegisterSoapClients();

    // 6. The unit-level state of the product family's units, set as their initialisation
    //    sets it. Nothing of the program reads it.
    InitFamilyUnitState();
}
