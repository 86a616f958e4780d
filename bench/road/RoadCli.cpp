// The program block as the benchmark runs it: the real start-up and road with the real
// year readers, and a shell that only records, so that what is timed ends with the
// exported file and not with a viewer starting.
#include "app/Program.h"
#include "app/Startup.h"
#include "platform/ui/ShellService.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const TProgramArguments arguments = ReadProgramArguments(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareQtPlatform();
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    RunStartup();
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
    const int status = RunProgram(arguments.Texts);
    return status == 0 && shell.calls.size() == 1 ? 0 : (status == 0 ? 3 : status);
}
