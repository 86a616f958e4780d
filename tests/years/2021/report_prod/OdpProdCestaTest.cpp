// The command-line road with the bundled example: the program, given the example file, hands
// the shell a PDF whose text holds the report's values, and an HTML file with the same values.
#include "app/Program.h"
#include "app/Startup.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kPriklad = QStringLiteral(TRALVIN_TEST_FIXTURES "/../../examples/default.xml");

QString Zobraz(const QStringList& pArgumenty)
{
    RunStartup();
    RegisterCteckaHlaseni2021();
    RecordingMessageService boxes;
    RecordingMessageService::Scope boxesScope(boxes);
    RecordingShellService shell;
    RecordingShellService::Scope shellScope(shell);
    EXPECT_EQ(RunProgram(pArgumenty), 0);
    EXPECT_TRUE(boxes.calls.empty());
    if (shell.calls.size() != 1)
        return QString();
    return shell.calls.front();
}

// Values of the example that its printed form must show, each in one text object.
const char* const kHodnoty[] = {"Technické služby Havlíčkův Brod, s.r.o.", "Čistírna odpadních vod Havlíčkův Brod",
                                "Kaly z čištění komunálních odpadních vod", "1 254,380000", "200301, 200307",
                                "Zemědělské družstvo Krucemburk", "Hana Svobodová"};

} // namespace

TEST(OdpProdCesta, ExampleAsPdfAndHtml)
{
    ASSERT_TRUE(QFile::exists(kPriklad));
    const QString pdf = Zobraz({kPriklad});
    ASSERT_TRUE(pdf.endsWith(QStringLiteral(".pdf"))) << pdf.toStdString();
    QTemporaryDir slozka;
    const QString txt = slozka.filePath(QStringLiteral("p.txt"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, txt}), 0);
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    for (const char* hodnota : kHodnoty)
        EXPECT_TRUE(text.contains(QString::fromUtf8(hodnota))) << hodnota;
    EXPECT_TRUE(text.contains(QStringLiteral("List č. 2 - Hlášení o produkci a nakládání s odpady za vykazovaný rok 2021")));

    const QString html = Zobraz({kPriklad, QStringLiteral("HTML")});
    ASSERT_TRUE(html.endsWith(QStringLiteral(".html"))) << html.toStdString();
    QFile h(html);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromUtf8(h.readAll());
    for (const char* hodnota : kHodnoty)
        EXPECT_TRUE(obsah.contains(QString::fromUtf8(hodnota).toHtmlEscaped())) << hodnota;
}
