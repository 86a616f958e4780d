// The program block as the production-report benchmark runs it: the real start-up, the
// year readers and the command-line road, with a shell that only records, so that what is
// timed ends with the exported file and not with a viewer starting.
//
// bench_odp_prod_cli FILE [HTML] [-o COPY]: with -o the shown file is copied to COPY.
// bench_odp_prod_cli --bare FILE [YEAR] / --export FILE [YEAR]: prepares FILE's report
// in-process as the reader of YEAR (2021 by default, 2020, 2019, 2018, 2017 or 2016) does, then draws its prepared
// items bare onto Qt's PDF writer, or exports it with the program's PDF export; prints the
// seconds of the reading, filling and preparation, the processor seconds of preparing the
// filled report once more (the engine's share), of the drawing (wall and processor time),
// and the number of sheets. One drawing per process, so neither profits from the other's
// warmed font caches.
#include "app/Program.h"
#include "app/Startup.h"
#include "bench/report/BareDrawing.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/ui/ShellService.h"
#include "years/2016/report/uCteckaHlaseni2016.h"
#include "years/2017/report/uCteckaHlaseni2017.h"
#include "years/2018/report/uCteckaHlaseni2018.h"
#include "years/2019/report/uCteckaHlaseni2019.h"
#include "years/2020/report/uCteckaHlaseni2020.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// The reader of a year with its working copy set, as the reader base's preparation leaves it.
template <class TCtecka> class TCteckaBench : public TCtecka
{
public:
    explicit TCteckaBench(const QString& pSoubor) : TCtecka(pSoubor, QString(), frmtPdf) { this->FFileTmp = pSoubor; }
};

int Kresli(const QString& pSoubor, bool pBare, const QString& pRok)
{
    QTemporaryDir temp;
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TCteckaHlaseniRoku> ctecka;
    if (pRok == QLatin1String("2020"))
        ctecka = std::make_unique<TCteckaBench<TCteckaHlaseni2020>>(pSoubor);
    else if (pRok == QLatin1String("2019"))
        ctecka = std::make_unique<TCteckaBench<TCteckaHlaseni2019>>(pSoubor);
    else if (pRok == QLatin1String("2016"))
        ctecka = std::make_unique<TCteckaBench<TCteckaHlaseni2016>>(pSoubor);
    else if (pRok == QLatin1String("2017"))
        ctecka = std::make_unique<TCteckaBench<TCteckaHlaseni2017>>(pSoubor);
    else if (pRok == QLatin1String("2018"))
        ctecka = std::make_unique<TCteckaBench<TCteckaHlaseni2018>>(pSoubor);
    else
        ctecka = std::make_unique<TCteckaBench<TCteckaHlaseni2021>>(pSoubor);
    TfrxReport* report = nullptr;
    ctecka->p_ShowFileHandler(report);
    if (!report)
        return 1;
    const double priprava = double(timer.nsecsElapsed()) / 1e9;
    // The engine's share of that: the same report prepared once more from its filled data.
    std::clock_t cpu = std::clock();
    if (!report->PrepareReport())
        return 1;
    const double sestaveniCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    timer.restart();
    cpu = std::clock();
    const QString pdf = temp.filePath(QStringLiteral("vystup.pdf"));
    if (pBare) {
        if (!DrawPreparedBare(report->PreparedPages(), pdf))
            return 1;
    } else {
        TfrxPDFExport export_;
        export_.SetFileName(pdf);
        if (!report->Export(export_))
            return 1;
    }
    const double kresleni = double(timer.nsecsElapsed()) / 1e9;
    const double kresleniCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
    std::printf("%.4f %.4f %.4f %.4f %d\n", priprava, sestaveniCpu, kresleni, kresleniCpu, report->PreparedPages().Count());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RunStartup();
    QStringList args = QApplication::arguments().mid(1);
    if ((args.size() == 2 || args.size() == 3) && (args[0] == QLatin1String("--bare") || args[0] == QLatin1String("--export")))
        return Kresli(args[1], args[0] == QLatin1String("--bare"), args.value(2));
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
