// PDF and HTML export of a prepared report: what a reader of the files finds in them.
#include "ReportTestSupport.h"

#include "platform/report/DBDataset.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportMemoryTable.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Waits up to 30 seconds; on timeout or a nonzero exit it returns a marker with the tool's stderr,
// so the containment checks fail and show why.
QString RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Strips all whitespace, so texts compare however an exporter or a text extractor breaks lines and
// spaces.
QString NoBlanks(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

class ReportExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test before anything is written into a missing folder.
        ASSERT_TRUE(dir.isValid());
        // A cell long enough to wrap over several lines.
        sample.skupiny.AppendRow({"3", "Spotřebiče s velmi dlouhým názvem, který se zalomí do dalších řádků buňky tabulky"});
        // The extra row is added before preparing, so every export sees the wrapping cell.
        sample.report.PrepareReport();
    }

    // Texts of the prepared report, as a reader of an exported file should find them.
    QStringList PrintedTexts(int page) const
    {
        QStringList texts;
        // Texts of whitespace only are skipped; the rest are compared without blanks, since a
        // wrapped cell may be split differently in an exported file.
        for (const QString& t : report.PreparedPages().Texts(page))
            if (!NoBlanks(t).isEmpty())
                texts.append(NoBlanks(t));
        return texts;
    }

    QTemporaryDir dir;
    SampleReport sample;
    // Declared after sample, so by the language's member order it binds to an already constructed
    // report.
    TfrxReport& report = sample.report;
};

} // namespace

TEST_F(ReportExport, PdfHasEveryTextEmbeddedFontsAndPageOrientations)
{
    const QString file = dir.filePath("vystup.pdf");
    TfrxPDFExport pdf;
    pdf.SetFileName(file);
    ASSERT_TRUE(report.Export(pdf)) << pdf.ErrorMessage().toStdString();

    // 595 by 841 or 842 points is A4 upright; page 2 expects the sizes swapped, an A4 page on its
    // side.
    const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "2", file});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? "))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? "))) << info.toStdString();

    const QString fonts = RunTool("pdffonts", {file});
    // Liberation Sans must show "yes" in pdffonts' embedded column, and no font may read "no" in
    // all three of the embedded, subset and Unicode columns.
    EXPECT_TRUE(fonts.contains(QRegularExpression("LiberationSans\\s.*\\byes\\b"))) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(QRegularExpression("\\bno\\s+no\\s+no\\b"))) << fonts.toStdString();

    for (int page = 0; page < 2; ++page) {
        // Each page is extracted on its own to stdout ("-"), so every text must appear on its own
        // page.
        const QString text = NoBlanks(RunTool("pdftotext", {"-f", QString::number(page + 1), "-l",
                                                            QString::number(page + 1), file, "-"}));
        for (const QString& printed : PrintedTexts(page))
            EXPECT_TRUE(text.contains(printed)) << "page " << page + 1 << ": " << printed.toStdString();
    }
}

TEST_F(ReportExport, HtmlIsOneWellFormedFileWithPageBlocksAndEscapedValues)
{
    const QString file = dir.filePath("vystup.html");
    TfrxHTMLExport html;
    html.SetFileName(file);
    ASSERT_TRUE(report.Export(html)) << html.ErrorMessage().toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString raw = QString::fromUtf8(bytes);

    // Self-contained: nothing is fetched from elsewhere.
    EXPECT_FALSE(raw.contains("<link")) << "stylesheet link";
    EXPECT_FALSE(raw.contains("<script"));
    EXPECT_FALSE(raw.contains("<img"));
    // The lookahead lets through only src or href values that are data: URIs.
    EXPECT_FALSE(raw.contains(QRegularExpression("(src|href)=\"(?!data:)")));
    // A value with markup characters and quotes must come out entity-escaped.
    EXPECT_TRUE(raw.contains("&lt;b&gt;&amp;&lt;/b&gt; &quot;úpěl&quot;"));

    // Reading the file as XML tests that it is well formed; the error is checked after the loop.
    QXmlStreamReader xml(bytes);
    QStringList pageSizes;
    QList<QString> pageTexts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString cls = xml.attributes().value("class").toString();
            // A div whose class list contains "p" opens a page: its style gives the size and it
            // starts a new text accumulator.
            if (xml.name() == QLatin1String("div") && cls.split(' ').contains("p")) {
                pageSizes.append(xml.attributes().value("style").toString());
                pageTexts.append(QString());
            } else if (xml.name() == QLatin1String("div")) {   // a line of text
                // Any other div is a line of text; ErrorOnUnexpectedElement makes child markup
                // inside a line an XML error.
                pageTexts.last() += xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            }
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    // A4 upright, then on its side, as in the PDF.
    EXPECT_EQ(pageSizes, QStringList({"width:210mm;height:297mm", "width:297mm;height:210mm"}));
    ASSERT_EQ(pageTexts.size(), 2);
    for (int page = 0; page < 2; ++page)
        for (const QString& printed : PrintedTexts(page))
            EXPECT_TRUE(NoBlanks(pageTexts[page]).contains(printed)) << printed.toStdString();
}

TEST_F(ReportExport, FailuresAreReported)
{
    TfrxPDFExport pdf;
    pdf.SetFileName("/nonexistent-folder/x.pdf");
    EXPECT_FALSE(report.Export(pdf));
    EXPECT_TRUE(pdf.ErrorMessage().contains("/nonexistent-folder/x.pdf"));
    TfrxHTMLExport html;
    html.SetFileName("/nonexistent-folder/x.html");
    EXPECT_FALSE(report.Export(html));
    EXPECT_FALSE(html.ErrorMessage().isEmpty());

    TfrxReport unprepared;
    pdf.SetFileName(dir.filePath("nic.pdf"));
    // An export of a report that was never prepared throws and leaves no file behind.
    EXPECT_THROW(unprepared.Export(pdf), EReportError);
    EXPECT_FALSE(QFile::exists(dir.filePath("nic.pdf")));
}
