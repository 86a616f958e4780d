// The program block as the production-report benchmark runs it: the real start-up, the
// 2021 reader and the command-line road, with a shell that only records, so that what is
// timed ends with the exported file and not with a viewer starting.
//
// bench_odp_prod_cli FILE [HTML] [-o COPY]: with -o the shown file is copied to COPY.
// bench_odp_prod_cli --bare FILE: prepares FILE's report in-process as the reader does and
// prints, in seconds, the preparation, the program's PDF export and the bare drawing of
// the same prepared items onto Qt's PDF writer, then the number of sheets.
#include "app/Program.h"
#include "app/Startup.h"
#include "bench/report/BareDrawing.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/ui/ShellService.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The reader with its working copy set, as the reader base's preparation leaves it.
class TCteckaBench : public TCteckaHlaseni2021
{
public:
    explicit TCteckaBench(const QString& pSoubor) : TCteckaHlaseni2021(pSoubor, QString(), frmtPdf)
    {
        FFileTmp = pSoubor;
    }
};

int Bare(const QString& pSoubor)
{
    QTemporaryDir temp;
    QElapsedTimer timer;
    timer.start();
    TCteckaBench ctecka(pSoubor);
    TfrxReport* report = nullptr;
    ctecka.p_ShowFileHandler(report);
    if (!report)
        return 1;
    const double priprava = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    TfrxPDFExport pdf;
    pdf.SetFileName(temp.filePath(QStringLiteral("export.pdf")));
    if (!report->Export(pdf))
        return 1;
    const double export_ = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    if (!DrawPreparedBare(report->PreparedPages(), temp.filePath(QStringLiteral("bare.pdf"))))
        return 1;
    const double bare = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.4f %.4f %.4f %d\n", priprava, export_, bare, report->PreparedPages().Count());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RunStartup();
    RegisterCteckaHlaseni2021();
    QStringList args = QApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--bare"))
        return Bare(args[1]);
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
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
