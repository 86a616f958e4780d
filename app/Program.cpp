// The program block's run: create the main window, read the command line, then either
// one show (command-line mode) or the event loop.
#include "app/Program.h"

#include "app/Startup.h"
#include "app/fMain.h"
#include "core/reader/uCteckaHlaseni.h"
#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/ui/MessageService.h"
#include "platform/xml/XmlErrors.h"

#include <QApplication>
#include <cstdio>

namespace {

// An exception that ends the program: on standard error in command-line mode, else in
// the program's error box (for example a temporary folder that is not safe to use).
void Report(const QString& pText)
{
    if (!gCommandLineMode) {
        MessageService().MessageBox(pText, ProgramTitle(), MessageBoxFlags::MB_ICONERROR);
        return;
    }
    const QByteArray line = (pText + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

QString ProgramTitle()
{
    return QStringLiteral("Tralvin Reader - vizualizace dat z elektronického souboru hlášení o odpadech");
}

QString ProgramUsage()
{
    return QStringLiteral("Použití: tralvin-reader SOUBOR [HTML [NOMSG]] – argumenty jen v tomto pořadí: soubor "
                          "hlášení, pak HTML pro výsledek v HTML místo PDF, pak NOMSG; jiné volby program nemá.");
}

int RunProgram(const QStringList& pArguments)
{
    // Any argument, an empty one included, asks for a file to be shown: a script that
    // passes an empty name gets a message and a status, not a window.
    gCommandLineMode = !pArguments.isEmpty();
    if (!gCommandLineMode && !ProgramHasDisplay()) {
        // A window nobody can see would wait until killed.
        ShowError(QStringLiteral("Okno programu nelze zobrazit, protože není k dispozici žádný displej.\r\n"
                                 "Soubor hlášení zadejte na příkazovém řádku.\r\n")
                  + ProgramUsage());
        return 1;
    }
    try {
        TfrmMain window;
        window.InitFromCommandLine(pArguments);
        if (!gCommandLineMode) {
            window.show();
            return QApplication::exec();
        }
        return TCteckaHlaseni::p_SaveToTempAndShowFile(pArguments.value(0),
                                                       window.IsHtmlSelected() ? frmtHtml : frmtPdf, true)
            ? 0
            : 1;
    } catch (const EFileNotFoundError& e) {
        // A mistyped name, or an option such as "--help" taken for a file: say how the
        // program is called.
        Report(gCommandLineMode ? e.Message() + QLatin1Char('\n') + ProgramUsage() : e.Message());
    } catch (const Exception& e) {
        Report(e.Message());
    } catch (const std::exception& e) {
        Report(QString::fromLocal8Bit(e.what()));
    }
    return 2;
}
