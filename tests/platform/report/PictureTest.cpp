// Pictures from the program's resources: placed, exported into the PDF, embedded into the
// HTML unless switched off.
#include "ReportTestSupport.h"

#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReportPicture, PlacedExportedAndEmbedded)
{
    TfrxReport report;
    // The picture is 24 x 12 pixels: in a 30 x 30 box it keeps its shape, centred.
    LoadTemplate(report, "<page name='Page1'><reportTitle height='40'>"
                         "<picture name='znak' x='10' y='5' w='30' h='30' src=':/report-test/znak.png'/>"
                         "<picture name='roztazeny' x='50' y='5' w='30' h='30' src=':/report-test/znak.png' keepAspect='false'/>"
                         "</reportTitle></page>");
    report.PrepareReport();
    const TPreparedReport& p = report.PreparedPages();
    const TPreparedItem* kept = FindItem(p, "znak");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->kind, TPreparedKind::Image);
    // The box sits 10 mm from the band's left and the printed rect is at 20, so the page's left
    // margin adds 10; the picture's 24 pixels fill the 30 mm width.
    EXPECT_DOUBLE_EQ(kept->rect.x(), 20);
    // Kept aspect scales the 24 x 12 picture by 30 / 24 = 1.25, so it is 15 mm tall, and centring
    // moves it down (30 - 15) / 2 = 7.5 below the box's top at 10 + 5.
    EXPECT_DOUBLE_EQ(kept->rect.y(), 15 + 7.5);
    EXPECT_DOUBLE_EQ(kept->rect.height(), 15);
    // With keepAspect off the picture fills its whole box, so its height stays 30.
    EXPECT_DOUBLE_EQ(FindItem(p, "roztazeny")->rect.height(), 30);
    // Both objects name the same resource, and the prepared report holds its pixels once.
    ASSERT_EQ(p.images.size(), 1u);   // one picture stored once

    QTemporaryDir dir;
    TfrxPDFExport pdf;
    pdf.SetFileName(dir.filePath("obr.pdf"));
    ASSERT_TRUE(report.Export(pdf));
    QProcess images;
    images.start("pdfimages", {"-list", dir.filePath("obr.pdf")});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    // pdfimages lists each placement, so two entries at the stored 24 x 12 pixel size are
    // expected.
    EXPECT_EQ(list.count(QStringLiteral(" 24    12 ")), 2) << list.toStdString();

    TfrxHTMLExport html;
    html.SetFileName(dir.filePath("obr.html"));
    ASSERT_TRUE(report.Export(html));
    QFile withPictures(dir.filePath("obr.html"));
    ASSERT_TRUE(withPictures.open(QIODevice::ReadOnly));
    // The HTML embeds each placement as its own PNG data URI, so there are two.
    EXPECT_EQ(withPictures.readAll().count("href=\"data:image/png;base64,"), 2);
    withPictures.close();
    // Exporting again to the same file replaces the first HTML, and now no image element may
    // appear.
    html.SetExportPictures(false);
    ASSERT_TRUE(report.Export(html));
    QFile without(dir.filePath("obr.html"));
    ASSERT_TRUE(without.open(QIODevice::ReadOnly));
    EXPECT_FALSE(without.readAll().contains("<image"));
}
