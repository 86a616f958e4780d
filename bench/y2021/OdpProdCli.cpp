// The program block as the production-report benchmark runs it: the real start-up, the
// 2021 reader and the command-line road, with a shell that only records, so that what is
// timed ends with the exported file and not with a viewer starting.
//
// bench_odp_prod_cli FILE [HTML] [-o COPY]: with -o the shown file is copied to COPY.
#include "app/Program.h"
#include "app/Startup.h"
#include "platform/ui/ShellService.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RunStartup();
    RegisterCteckaHlaseni2021();
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
    QStringList args = QApplication::arguments().mid(1);
    QString copy;
    if (const int o = int(args.indexOf(QStringLiteral("-o"))); o >= 0 && o + 1 < args.size()) {
        copy = args[o + 1];
        args.remove(o, 2);
    }
    const int status = RunProgram(args);
    if (!copy.isEmpty() && shell.calls.size() == 1) {
        QFile::remove(copy);
        if (!QFile::copy(shell.calls.front(), copy))
            return 4;
    }
    return status == 0 && shell.calls.size() == 1 ? 0 : (status == 0 ? 3 : status);
}
