// The program block: starts the application and its main window.
#include "app/Startup.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    // Without a display the program still runs: on the offscreen platform, with message
    // boxes written to standard error.
    PrepareQtPlatform();
    QApplication app(argc, argv);
    RunStartup();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tralvin Reader"));
    window.show();
    return QApplication::exec();
}
