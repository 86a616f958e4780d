// QR codes as PNG pictures, drawn from libqrencode's module matrix and written by Qt.
#pragma once

#include <QImage>
#include <QString>

enum class TErrorCorretion
{
    QualityLow,      // about 7 % of the code may be damaged
    QualityMedium,   // 15 %
    QualityStandard, // 25 %
    QualityHigh,     // 30 %
};

class TQRCode
{
public:
    // The code of pText (UTF-8, byte mode): every module pPixelSize pixels square, with a
    // light border of pMargin modules on each side; black on white. Throws EConvertError
    // for a text too long for any QR code or for sizes out of range.
    static QImage GenerateImage(const QString& pText, int pMargin, int pPixelSize, TErrorCorretion pLevel);
    // The same written to a PNG file; throws EFCreateError when the file cannot be written.
    static void GeneratePNG(const QString& pFileName, const QString& pText, int pMargin, int pPixelSize,
                            TErrorCorretion pLevel);
};
