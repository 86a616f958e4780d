// The PDF export draws laid-out runs as glyphs at the advances the layout measured: a
// reader extracts every text as it was printed, words sit where the layout put them, and
// what only shaping draws right (underlining, control characters) still prints.
#include "platform/report/Expression.h"
#include "platform/report/PdfExport.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportFonts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TPreparedItem TextItem(const QString& text, double x, double y, std::vector<TPreparedRun> runs)
{
    TPreparedItem item;
    item.kind = TPreparedKind::Text;
    item.rect = QRectF(x, y, 150, 8);
    item.text = text;
    item.fontSize = 10;
    item.runs = std::move(runs);
    return item;
}

TPreparedRun Beh(int start, int length, float x, quint8 style = 0)
{
    TPreparedRun run;
    run.start = start;
    run.length = length;
    run.x = x;
    run.y = 5;
    run.style = style;
    return run;
}

// Words of the page as pdftotext places them: text -> left and right edge in points.
QMap<QString, QPair<double, double>> Words(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QMap<QString, QPair<double, double>> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.insert(m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

} // namespace

TEST(GlyphDrawing, TextsExtractAndWordsSitAtTheLayoutsAdvances)
{
    TPreparedReport report;
    TPreparedPage page;
    const QString jednaci = QStringLiteral("KUJI 71120/2018 OZPZ 1377/2018");
    page.items.push_back(TextItem(jednaci, 20, 20, {Beh(0, int(jednaci.size()), 0)}));
    // A bold run after a plain one, as rich text lays them out.
    const QString smiseny = QStringLiteral("Název: Žďár");
    float tucnyX = 0;
    for (QChar c : smiseny.left(7))
        tucnyX += ReportFonts::Instance().Advance(c.unicode(), 0) * 10 * float(kMmPerPt);
    page.items.push_back(TextItem(smiseny, 20, 40, {Beh(0, 7, 0), Beh(7, 4, tucnyX, tsBold)}));
    page.items.push_back(TextItem(QStringLiteral("podtržený"), 20, 60, {Beh(0, 9, 0, tsUnderline)}));
    page.items.push_back(TextItem(QStringLiteral("tab\tulátor"), 20, 80, {Beh(0, 10, 0)}));
    report.pages.push_back(page);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("glyfy.pdf"));
    TfrxPDFExport pdf;
    pdf.SetFileName(file);
    ASSERT_TRUE(pdf.Export(report)) << pdf.ErrorMessage().toStdString();

    const QMap<QString, QPair<double, double>> words = Words(file);
    for (const char* expected : {"KUJI", "71120/2018", "OZPZ", "1377/2018", "Název:", "Žďár", "podtržený"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << " in " << QStringList(words.keys()).join(' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("tab")) || words.contains(QStringLiteral("tab\tulátor")))
        << QStringList(words.keys()).join(' ').toStdString();

    // The last word spans what the layout's advances give it (points from the left edge),
    // which also shows the glyphs' size.
    auto advances = [](const QString& text, quint8 style) {
        double width = 0;
        for (QChar c : text)
            width += ReportFonts::Instance().Advance(c.unicode(), style) * 10;
        return width;
    };
    const QString posledni = QStringLiteral("1377/2018");
    const double x = 20 / kMmPerPt + advances(jednaci.left(jednaci.size() - posledni.size()), 0);
    EXPECT_NEAR(words.value(posledni).first, x, 0.3);
    EXPECT_NEAR(words.value(posledni).second, x + advances(posledni, 0), 0.3);
    EXPECT_NEAR(words.value(QStringLiteral("Žďár")).first, (20 + tucnyX) / kMmPerPt, 0.3);
    EXPECT_NEAR(words.value(QStringLiteral("Žďár")).second,
                (20 + tucnyX) / kMmPerPt + advances(QStringLiteral("Žďár"), tsBold), 0.3);
}
