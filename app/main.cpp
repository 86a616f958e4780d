// The program block: starts the application and its main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tralvin Reader"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tralvin Reader"));
    window.show();
    return QApplication::exec();
}
