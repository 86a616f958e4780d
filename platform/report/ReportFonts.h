// The one type face of every printed form: Liberation Sans (the metrics of Arial), loaded
// from its files so that output never depends on the fonts a machine happens to have.
// Widths come from the font's own advances, without hinting and kerning, so that the
// layout made while preparing matches what the PDF and HTML exports draw.
#pragma once

#include "platform/base/Exception.h"

#include <QFont>
#include <QString>
#include <vector>

PLATFORM_DECLARE_EXCEPTION(EReportFontError, Exception);

class ReportFonts
{
public:
    static const char* const kFontDir;

    // Loads the fonts on first use (needs a running QGuiApplication); EReportFontError
    // when a font file is missing.
    static ReportFonts& Instance();

    const QString& Family() const { return FFamily; }
    // Advance of a character in em, in the given style (TextStyleBits: bold, italic).
    float Advance(char16_t c, quint8 style);
    float Ascent() const { return FAscent; }     // em
    float Descent() const { return FDescent; }   // em
    // A font for painting at `pointSize` with the given TextStyleBits.
    QFont Font(double pointSize, quint8 style) const;
    // Size factor and baseline shift (em, downward positive) of subscript and superscript.
    static constexpr float kScriptScale = 0.65f;
    static float ScriptShift(quint8 style);

private:
    ReportFonts();
    QString FFamily;
    QString FFiles[4];
    float FAscent = 0.905f, FDescent = 0.212f;
    // Advances per style (0..3), per block of 256 characters, filled on demand.
    std::vector<std::vector<float>> FBlocks[4];
    void LoadBlock(int face, int block);
};

// Millimetres per point.
constexpr double kMmPerPt = 25.4 / 72.0;
