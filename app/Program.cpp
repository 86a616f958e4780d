// The program block's run: create the main window, read the command line, then either
// one show (command-line mode) or the event loop.
#include "app/Program.h"

#include "app/fMain.h"
#include "platform/base/Exception.h"

#include <QApplication>
#include <cstdio>

namespace {

void WriteError(const QString& pText)
{
    const QByteArray line = (pText + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

QString ProgramTitle()
{
    return QStringLiteral("Tralvin Reader - vizualizace dat z elektronického souboru hlášení o odpadech");
}

int RunProgram(const QStringList& pArguments)
{
    TfrmMain window;
    window.InitFromCommandLine(pArguments);
    gCommandLineMode = !pArguments.value(0).isEmpty();
    if (!gCommandLineMode) {
        window.show();
        return QApplication::exec();
    }
    try {
        return window.btnShowClick() ? 0 : 1;
    } catch (const Exception& e) {
        WriteError(e.Message());
    } catch (const std::exception& e) {
        WriteError(QString::fromLocal8Bit(e.what()));
    }
    return 2;
}
