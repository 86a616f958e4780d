// The program block of Tralvin Reader: `tralvin-reader [--] [FILE [HTML [NOMSG]]]`.
#include "app/Program.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The arguments are the program's: the toolkit sees none of them.
    const TProgramArguments arguments = ReadProgramArguments(argc, argv);
    int toolkitArgc = 1;
    // Without a display the program still runs: on the offscreen platform, with message
    // boxes written to standard error.
    PrepareQtPlatform();
    QApplication app(toolkitArgc, argv);
    RunStartup();
    TArgumentLinks links;
    return RunProgram(links.Resolve(arguments));
}
