// The program block of Tralvin Reader: `tralvin-reader [FILE [HTML [NOMSG]]]`.
#include "app/Program.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Without a display the program still runs: on the offscreen platform, with message
    // boxes written to standard error.
    PrepareQtPlatform();
    QApplication app(argc, argv);
    RunStartup();
    return RunProgram(QApplication::arguments().mid(1));
}
