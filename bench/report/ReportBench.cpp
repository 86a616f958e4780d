// Benchmark of the report engine against the floor of its design: (a) the engine prepares
// a 250-page report of 10,000 master rows with 8 framed text cells each and exports it to
// PDF (and HTML); (b) a bare program draws the same prepared texts and frames straight onto
// Qt's PDF writer. Prints the times, the peak memory and the file sizes. Not run by the tests.
#include "bench/report/BareDrawing.h"
#include "platform/report/DBDataset.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportMemoryTable.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 8;
constexpr double kRowHeight = 6.5;     // 40 rows between header and footer: 250 pages
// The 190 mm width split into 8 cells of 23.75 mm.
constexpr double kCellWidth = 190.0 / kCols;

QString CellText(int row, int col)
{
    // Example: row 0, column 1 gives "Ř1 sl.2 č. 11", since (0·37 + 1·11) mod 9973 = 11.
    return QStringLiteral("Ř%1 sl.%2 č. %3").arg(row + 1).arg(col + 1).arg((row * 37 + col * 11) % 9973);
}

// ru_maxrss is the peak resident size in kilobytes on Linux, so this is the highest memory so far
// in MB, never a current figure.
long PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

QString BenchTemplate()
{
    QString cells;
    QString fields;
    for (int c = 0; c < kCols; ++c) {
        fields += QStringLiteral(" C%1").arg(c);
        // Column c starts at c × 23.75 mm (column 2 at 47.5) and shows field Cc of dataset t.
        cells += QStringLiteral("<memo x='%1' y='0' w='%2' h='%3' style='cell'>[t.\"C%4\"]</memo>")
                     .arg(c * kCellWidth).arg(kCellWidth).arg(kRowHeight).arg(c);
    }
    return QStringLiteral(
        "<report name='repBench' doublePass='true'><style name='cell' size='8' frame='all' valign='center'/>"
        "<dataset name='t' fields='%1'/>"
        "<page name='Page1'><pageHeader height='8'><memo x='0' y='0' w='190' h='6' align='right'>Strana [Page#] z [TotalPages#]</memo></pageHeader>"
        "<masterData dataset='t' height='%2'>%3</masterData>"
        "<pageFooter height='6'><memo x='0' y='1' w='190' h='5' align='center' size='7'>List [Page] z [TotalPages]</memo></pageFooter>"
        "</page></report>").arg(fields).arg(kRowHeight).arg(cells);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    ReportFonts::Instance();   // fonts loaded once for both sides

    QStringList names;
    for (int c = 0; c < kCols; ++c)
        names << QStringLiteral("C%1").arg(c);
    ReportMemoryTable table(names);
    for (int r = 0; r < kRows; ++r) {
        QStringList row;
        for (int c = 0; c < kCols; ++c)
            row << CellText(r, c);
        table.AppendRow(row);
    }
    // Peak memory with only the data built, the baseline for the engine's figure.
    const long rssData = PeakRssMb();

    QElapsedTimer timer;
    timer.start();
    TfrxReport report;
    report.LoadFromText(BenchTemplate().toUtf8(), QStringLiteral("bench.xml"));
    TfrxDBDataset ds(QStringLiteral("frxT"), QStringLiteral("t"));
    ds.SetTable(&table);
    report.AddDataset(&ds);
    report.PrepareReport();
    // prepareMs covers loading the template, binding the dataset and preparing all pages.
    const qint64 prepareMs = timer.restart();
    TfrxPDFExport pdf;
    pdf.SetFileName(dir.filePath(QStringLiteral("engine.pdf")));
    // A failed export ends the run with exit code 1 and the exporter's message.
    if (!report.Export(pdf)) {
        std::fprintf(stderr, "PDF export failed: %s\n", qPrintable(pdf.ErrorMessage()));
        return 1;
    }
    const qint64 pdfMs = timer.restart();
    TfrxHTMLExport html;
    html.SetFileName(dir.filePath(QStringLiteral("engine.html")));
    if (!report.Export(html)) {
        std::fprintf(stderr, "HTML export failed: %s\n", qPrintable(html.ErrorMessage()));
        return 1;
    }
    const qint64 htmlMs = timer.restart();
    // Peak after both exports; being a peak, it also covers the highest point during preparing.
    const long rssEngine = PeakRssMb();
    const int pages = report.PreparedPages().Count();

    timer.restart();
    // The bare side draws the engine's own prepared pages, so both sides draw identical items and
    // bareMs excludes preparation.
    if (!DrawPreparedBare(report.PreparedPages(), dir.filePath(QStringLiteral("bare.pdf"))))
        return 1;
    const qint64 bareMs = timer.elapsed();

    // HTML is left out, so the ratio compares the two PDF paths only.
    const qint64 engineMs = prepareMs + pdfMs;
    std::printf("sheets: %d, rows: %d, cells: %d\n", pages, kRows, kRows * kCols);
    std::printf("(a) engine: prepare %lld ms + PDF export %lld ms = %lld ms\n", (long long)prepareMs,
                (long long)pdfMs, (long long)engineMs);
    std::printf("(b) bare QPdfWriter drawing: %lld ms\n", (long long)bareMs);
    // Clamping bareMs to 1 ms avoids dividing by zero when the bare drawing finishes in under a
    // millisecond.
    std::printf("ratio (a)/(b): %.2f\n", double(engineMs) / double(std::max<qint64>(bareMs, 1)));
    std::printf("HTML export: %lld ms\n", (long long)htmlMs);
    std::printf("peak memory: %ld MB with the table, %ld MB after preparing and exporting\n", rssData, rssEngine);
    std::printf("files: engine.pdf %lld KB, bare.pdf %lld KB, engine.html %lld KB\n",
                (long long)QFileInfo(dir.filePath(QStringLiteral("engine.pdf"))).size() / 1024,
                (long long)QFileInfo(dir.filePath(QStringLiteral("bare.pdf"))).size() / 1024,
                (long long)QFileInfo(dir.filePath(QStringLiteral("engine.html"))).size() / 1024);
    return 0;
}
