// The program block as the benchmark runs it: the real start-up and road, with the test
// year registered for 2021 files and a shell that only records, so that what is timed
// ends with the exported file and not with a viewer starting.
#include "app/Program.h"
#include "app/Startup.h"
#include "platform/ui/ShellService.h"
#include "tests/support/TestovaciRocnik.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RunStartup();
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
    const int status = RunProgram(QApplication::arguments().mid(1));
    return status == 0 && shell.calls.size() == 1 ? 0 : (status == 0 ? 3 : status);
}
