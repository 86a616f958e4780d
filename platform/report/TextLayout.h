// Breaking a text object's text into lines and runs within its width, once, while the
// report is prepared; the exporters only draw the result.
#pragma once

#include "platform/report/PreparedReport.h"

#include <QString>
#include <vector>

struct TextLayoutResult
{
    // Runs index into the laid-out text; x from the left of the text area, y the baseline
    // from its top.
    std::vector<TPreparedRun> runs;
    double height = 0;                // mm the lines need
    double width = 0;                 // mm of the widest line
    bool brokenWord = false;          // a word had to be broken between two of its characters
};

// `styles` holds one TextStyleBits value per character, or is empty for plain text.
// `width` is the width available in mm; `align` 0 left, 1 centre, 2 right. Lines break at
// blanks, never at a blank between two digits (the group separator of a number); a word
// wider than the line is broken between characters, which the result reports.
TextLayoutResult LayoutText(const QString& text, const std::vector<quint8>& styles, double pointSize,
                            quint8 baseStyle, double width, bool wordWrap, int align);

// Height in mm of one line of the given size.
double LineHeightMm(double pointSize);
