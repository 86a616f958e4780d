// libFuzzer target for the reading road: each input is a report file, taken through
// recognition, the year reader's binding and filling, the preparation of its printed form
// and the dump of the prepared pages (no export, no shell). What the road expects of bad
// input, an exception of our own or a message box, passes; a crash, a sanitizer report,
// any other exception, a hang or a leak is a finding.
#include "app/Startup.h"
#include "core/reader/uCteckaHlaseni.h"
#include "platform/base/Exception.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* gFolder = nullptr;
RecordingMessageService* gMessages = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareQtPlatform();
    static int toolkitArgc = 1;
    // Never destroyed: libFuzzer ends the process with exit(), after the toolkit's
    // thread storage is gone, and destroying the application then would crash.
    new QApplication(toolkitArgc, *argv);
    RunStartup();
    static QTemporaryDir folder;
    gFolder = &folder;
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
    static RecordingMessageService messages;
    gMessages = &messages;
    SetMessageService(&messages);
    static RecordingShellService shell;
    SetShellService(&shell);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = gFolder->filePath(QStringLiteral("hlaseni.xml"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    gMessages->calls.clear();
    try {
        std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(file, QString(), frmtPdf, true);
        if (!ctecka)
            return 0;
        ctecka->SetShowProgress(false);
        TCteckaHlaseni::p_ClearDirTemp();
        if (TfrxReport* report = ctecka->p_PripravReport()) {
            // Every prepared item is read once more, as the exports read them.
            volatile qsizetype length = report->PreparedPages().Dump().size();
            (void)length;
        }
    } catch (const Exception&) {
        // bad input, told to the user
    }
    return 0;
}
