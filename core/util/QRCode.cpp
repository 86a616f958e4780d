/*
 * Turns a text into a QR picture. libqrencode builds the module matrix, GenerateImage paints it
 * into a greyscale QImage, and GeneratePNG saves that image; TDiscAccess::p_SaveQRToFile calls
 * GeneratePNG.
 */
#include "QRCode.h"

#include "core/util/DAfunc.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>

namespace {

QRecLevel LevelOf(TErrorCorretion level)
{
    switch (level) {
    case TErrorCorretion::QualityLow:
        return QR_ECLEVEL_L;
    case TErrorCorretion::QualityMedium:
        return QR_ECLEVEL_M;
    case TErrorCorretion::QualityStandard:
        return QR_ECLEVEL_Q;
    case TErrorCorretion::QualityHigh:
        return QR_ECLEVEL_H;
    }
    // Reached only for a value outside the four named levels, which falls back to the standard
    // level.
    return QR_ECLEVEL_Q;
}

struct CodeDeleter
{
    // Lets unique_ptr release the encoder's result with the library's own free routine on every
    // path, including when an exception is thrown.
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

QImage TQRCode::GenerateImage(const QString& pText, int pMargin, int pPixelSize, TErrorCorretion pLevel)
{
    // A version-40 code has 177 modules; these limits keep the picture within what Qt
    // draws comfortably and reject nonsense sizes.
    if (pPixelSize < 1 || pPixelSize > 100 || pMargin < 0 || pMargin > 100)
        throw EConvertError(QStringLiteral("Neplatná velikost QR kódu (modul %1 px, okraj %2).").arg(pPixelSize).arg(pMargin));
    const QByteArray data = pText.toUtf8();
    // errno is cleared so that an ERANGE after a failed encode comes from this call.
    errno = 0;
    std::unique_ptr<QRcode, CodeDeleter> code(
        QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0,
                          LevelOf(pLevel)));
    if (!code) {
        if (errno == ERANGE)
            throw EConvertError(QStringLiteral("Text je pro QR kód příliš dlouhý."));
        throw EConvertError(QStringLiteral("QR kód se nepodařilo vytvořit."));
    }

    const int modules = code->width;
    // For example, 21 modules, a margin of 4 and 10 px give (21 + 8) × 10 = 290 pixels a side.
    const int side = (modules + 2 * pMargin) * pPixelSize;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // Bit 0 of each module byte marks a dark module; light modules stay white from the
            // fill.
            if (!(code->data[y * modules + x] & 1))
                continue;
            const int left = (pMargin + x) * pPixelSize;
            const int top = (pMargin + y) * pPixelSize;
            // Each dark module becomes a square pPixelSize pixels wide, filled row by row in the
            // 8-bit scan lines.
            for (int row = top; row < top + pPixelSize; ++row)
                std::fill_n(image.scanLine(row) + left, pPixelSize, uchar(0));
        }
    }
    return image;
}

void TQRCode::GeneratePNG(const QString& pFileName, const QString& pText, int pMargin, int pPixelSize,
                          TErrorCorretion pLevel)
{
    const QImage image = GenerateImage(pText, pMargin, pPixelSize, pLevel);
    // A failed save is raised as EFCreateError, which p_SaveToFile shows as the folder-access
    // text.
    if (!image.save(pFileName, "PNG"))
        throw EFCreateError(QStringLiteral("Soubor %1 nelze zapsat.").arg(pFileName));
}
