/*
 * Measures and provides the single report typeface, loaded from four files: regular, bold, italic
 * and bold italic. The constructor registers each file with Qt's font database and reads the
 * ascent and descent once. Character widths are loaded lazily, 256 characters at a time per face,
 * on the first Advance call that needs them. Font builds the matching QFont for painting, so
 * measuring and drawing use the same face and scaling.
 */
#include "platform/report/ReportFonts.h"

#include "platform/report/Expression.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>

const char* const ReportFonts::kFontDir = "/usr/share/fonts/truetype/liberation2/";

namespace {
const char* const kFaceFiles[4] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                   "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};
// Faces are opened at this pixel size, and every metric is divided by it, which turns font units
// into em.
constexpr qreal kRawPixelSize = 2048;

// Maps style bits to an index into kFaceFiles: bold adds 1 and italic adds 2, so bold italic gives
// 3 (the BoldItalic file) and no style gives 0.
int FaceOf(quint8 style)
{
    return ((style & tsBold) ? 1 : 0) | ((style & tsItalic) ? 2 : 0);
}
} // namespace

ReportFonts& ReportFonts::Instance()
{
    static ReportFonts fonts;
    return fonts;
}

ReportFonts::ReportFonts()
{
    for (int face = 0; face < 4; ++face) {
        FFiles[face] = QString::fromLatin1(kFontDir) + QLatin1String(kFaceFiles[face]);
        if (!QFile::exists(FFiles[face]))
            throw EReportFontError(QStringLiteral("Písmo pro tisk sestav nebylo nalezeno: %1. "
                                                  "Nainstalujte balíček fonts-liberation2.")
                                       .arg(FFiles[face]));
        const int id = QFontDatabase::addApplicationFont(FFiles[face]);
        if (id < 0)
            throw EReportFontError(QStringLiteral("Písmo pro tisk sestav nelze načíst: %1.").arg(FFiles[face]));
        // The family name is taken from the first file registered, because all four files share
        // it.
        if (FFamily.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            FFamily = families.isEmpty() ? QStringLiteral("Liberation Sans") : families.first();
        }
        // 256 blocks of 256 cover every char16_t value, so `c >> 8` in Advance always indexes a
        // valid block.
        FBlocks[face].resize(256);
    }
    // If the regular face cannot be opened raw, the default ascent and descent in the header stay
    // in use.
    QRawFont raw(FFiles[0], kRawPixelSize, QFont::PreferNoHinting);
    if (raw.isValid()) {
        FAscent = float(raw.ascent() / kRawPixelSize);
        FDescent = float(raw.descent() / kRawPixelSize);
    }
}

void ReportFonts::LoadBlock(int face, int block)
{
    QRawFont raw(FFiles[face], kRawPixelSize, QFont::PreferNoHinting);
    // 0.5 em is the width every character keeps if the glyph lookup does not return exactly 256
    // glyphs.
    std::vector<float> advances(256, 0.5f);
    QString chars;
    chars.reserve(256);
    for (int i = 0; i < 256; ++i) {
        const char16_t c = char16_t(block * 256 + i);
        // Surrogates are measured as half a wide glyph each; controls get no width.
        chars.append(QChar::isSurrogate(c) || c < 0x20 ? QChar(u' ') : QChar(c));
    }
    const QList<quint32> glyphs = raw.glyphIndexesForString(chars);
    if (glyphs.size() == 256) {
        const QList<QPointF> adv = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        for (int i = 0; i < 256 && i < adv.size(); ++i)
            advances[i] = float(adv[i].x() / kRawPixelSize);
    }
    // This runs after the measured widths are stored, so controls end up at zero even though they
    // were measured as spaces.
    for (int i = 0; i < 256; ++i) {
        const char16_t c = char16_t(block * 256 + i);
        if (c < 0x20)
            advances[i] = 0;
    }
    FBlocks[face][block] = std::move(advances);
}

// For example, U+00E9 uses block 0 and slot 0xE9. The first character from a block loads the whole
// block for that face. Subscript and superscript are narrowed by the same kScriptScale that Font
// applies to the point size.
float ReportFonts::Advance(char16_t c, quint8 style)
{
    const int face = FaceOf(style);
    const int block = c >> 8;
    if (FBlocks[face][block].empty())
        LoadBlock(face, block);
    float advance = FBlocks[face][block][c & 0xff];
    if (style & (tsSub | tsSup))
        advance *= kScriptScale;
    return advance;
}

QFont ReportFonts::Font(double pointSize, quint8 style) const
{
    QFont font(FFamily);
    font.setPointSizeF(pointSize * ((style & (tsSub | tsSup)) ? kScriptScale : 1.0));
    font.setBold(style & tsBold);
    font.setItalic(style & tsItalic);
    font.setUnderline(style & tsUnderline);
    // Kerning and hinting are turned off because Advance measures single glyphs with design
    // metrics; any other setting would paint text at widths that differ from the prepared layout.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// Subscript moves down by 0.2 em and superscript moves up by 0.35 em. When both bits are set,
// subscript wins.
float ReportFonts::ScriptShift(quint8 style)
{
    if (style & tsSub)
        return 0.2f;
    if (style & tsSup)
        return -0.35f;
    return 0;
}
