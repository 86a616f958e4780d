/*
 * Tests QR-code generation. Each PNG that TQRCode::GeneratePNG writes is read back and compared
 * module by module with a reference code made directly with libqrencode at the expected level. The
 * failure test covers bad sizes and text too long for the code. It also checks how p_SaveQRToFile
 * reports a file that cannot be written or a code that cannot be made.
 */
#include "core/util/QRCode.h"

#include "core/util/DAfunc.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qrencode.h>

namespace {

// A module is read at the centre of its square and counts as dark below grey 128. For margin 4 and
// pixel 3, module (0, 0) is sampled at x = (4 + 0) * 3 + 1 = 13.
bool Dark(const QImage& image, int margin, int pixel, int moduleX, int moduleY)
{
    // The centre of the module's square.
    const int x = (margin + moduleX) * pixel + pixel / 2;
    const int y = (margin + moduleY) * pixel + pixel / 2;
    return qGray(image.pixel(x, y)) < 128;
}

// A finder pattern: a dark 7x7 ring, a light ring inside it, a dark 3x3 centre.
bool IsFinderAt(const QImage& image, int margin, int pixel, int left, int top)
{
    // Each of the 49 modules of the 7 by 7 block must be dark exactly on the outer ring and in the
    // 3 by 3 centre.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
            const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            if (Dark(image, margin, pixel, left + x, top + y) != (ring || centre))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(QRCode, PngHasTheRightSizeAndTheCodesModules)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:450.00*MSG:Příspěvek");
    // Each TErrorCorretion value must produce the libqrencode level beside it. margin is the light
    // border in modules, and pixel is the side of one module in pixels.
    struct Case { int margin; int pixel; TErrorCorretion level; QRecLevel expectedLevel; };
    const Case cases[] = {
        {4, 3, TErrorCorretion::QualityLow, QR_ECLEVEL_L},
        {0, 1, TErrorCorretion::QualityMedium, QR_ECLEVEL_M},
        {2, 5, TErrorCorretion::QualityStandard, QR_ECLEVEL_Q},
        {1, 2, TErrorCorretion::QualityHigh, QR_ECLEVEL_H},
    };
    for (const Case& c : cases) {
        // The file names differ by pixel size, and every case uses a different size, so no file is
        // overwritten.
        const QString file = dir.filePath(QStringLiteral("qr-%1.png").arg(c.pixel));
        TQRCode::GeneratePNG(file, text, c.margin, c.pixel, c.level);
        EXPECT_EQ(QImageReader(file).format(), QByteArray("png"));
        const QImage image(file);
        ASSERT_FALSE(image.isNull());

        const QByteArray utf8 = text.toUtf8();
        // Version 0 lets libqrencode choose the smallest symbol for the data, so equal sizes show
        // that GeneratePNG chose the same symbol.
        QRcode* code = QRcode_encodeData(int(utf8.size()), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                         0, c.expectedLevel);
        ASSERT_NE(code, nullptr);
        const int modules = code->width;
        // The width is the modules plus a margin on each side, times the pixel size: 25 modules
        // with margin 4 and pixel 3 would give (25 + 8) * 3 = 99.
        EXPECT_EQ(image.width(), (modules + 2 * c.margin) * c.pixel);
        EXPECT_EQ(image.height(), image.width());

        // The three finder patterns sit at the top-left, top-right and bottom-left corners.
        EXPECT_TRUE(IsFinderAt(image, c.margin, c.pixel, 0, 0));
        EXPECT_TRUE(IsFinderAt(image, c.margin, c.pixel, modules - 7, 0));
        EXPECT_TRUE(IsFinderAt(image, c.margin, c.pixel, 0, modules - 7));
        int mismatches = 0;
        for (int y = 0; y < modules; ++y)
            for (int x = 0; x < modules; ++x)
                mismatches += Dark(image, c.margin, c.pixel, x, y) != bool(code->data[y * modules + x] & 1);
        EXPECT_EQ(mismatches, 0) << "the picture is the code of the text at the asked level";
        // Pixel (0, 0) lies outside the code only when there is a margin.
        if (c.margin > 0) {
            EXPECT_EQ(qGray(image.pixel(0, 0)), 255) << "the border is light";
        }
        QRcode_free(code);
    }
}

TEST(QRCode, Failures)
{
    // A pixel size of 0, a negative margin, and 3000 characters at the highest correction level
    // each throw EConvertError.
    EXPECT_THROW(TQRCode::GenerateImage("x", 4, 0, TErrorCorretion::QualityStandard), EConvertError);
    EXPECT_THROW(TQRCode::GenerateImage("x", -1, 3, TErrorCorretion::QualityStandard), EConvertError);
    EXPECT_THROW(TQRCode::GenerateImage(QString(3000, 'x'), 4, 1, TErrorCorretion::QualityHigh), EConvertError);

    QTemporaryDir dir;
    RecordingMessageService boxes;
    RecordingMessageService::Scope scope(boxes);
    const QString file = dir.filePath("kod.png");
    // The level argument is optional here. A written image gives true and shows no box.
    EXPECT_TRUE(TDiscAccess::p_SaveQRToFile(file, "https://www.bremlix.cz", 4, 3));
    EXPECT_FALSE(QImage(file).isNull());
    EXPECT_TRUE(boxes.calls.empty());

    // A missing folder is reported with the folder-write text.
    EXPECT_FALSE(TDiscAccess::p_SaveQRToFile(dir.filePath("chybi/kod.png"), "x", 4, 3));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("Není povolen zápis do složky"))) << "cannot be created";
    EXPECT_FALSE(TDiscAccess::p_SaveQRToFile(dir.filePath("dlouhy.png"), QString(3000, 'x'), 4, 1,
                                             TErrorCorretion::QualityHigh));
    ASSERT_EQ(boxes.calls.size(), 2u);
    // A code that cannot be made is reported with the default header naming the file, then the
    // conversion error's text as the reason.
    EXPECT_EQ(boxes.calls[1].text,
              QStringLiteral("Při zápisu do souboru dlouhy.png došlo k chybě!\r\nText je pro QR kód příliš dlouhý."));
}
