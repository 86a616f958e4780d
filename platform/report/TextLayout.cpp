/*
 * Measures and places text for report objects in millimetres, using the shared ReportFonts
 * metrics. LayoutText splits text into paragraphs at '\n' and, when wrapping is on and the width
 * is positive, breaks each paragraph at blanks, or mid-word when a single word overflows. Each
 * line is then cut into runs of one style, offset for alignment and set on its baseline. The
 * result's height counts every line, including empty ones, while its width is that of the widest
 * visible line.
 */
#include "platform/report/TextLayout.h"

#include "platform/report/Expression.h"
#include "platform/report/ReportFonts.h"

#include <algorithm>

double LineHeightMm(double pointSize)
{
    const ReportFonts& fonts = ReportFonts::Instance();
    // The ascent and descent are multiplied by the em size in millimetres, so they are taken as
    // fractions of the em.
    return pointSize * kMmPerPt * (fonts.Ascent() + fonts.Descent());
}

TextLayoutResult LayoutText(const QString& text, const std::vector<quint8>& styles, double pointSize,
                            quint8 baseStyle, double width, bool wordWrap, int align)
{
    ReportFonts& fonts = ReportFonts::Instance();
    const double em = pointSize * kMmPerPt;
    const double lineHeight = em * (fonts.Ascent() + fonts.Descent());
    const bool rich = !styles.empty();
    // For rich text, each character's style flags are ORed with baseStyle, and styles is indexed
    // by character position, so it needs an entry for each character of text.
    auto styleAt = [&](int i) -> quint8 { return rich ? quint8(styles[i] | baseStyle) : baseStyle; };
    auto advance = [&](int i) -> double { return fonts.Advance(text[i].unicode(), styleAt(i)) * em; };
    const int n = text.size();
    // A blank between two digits joins the groups of one number: it is no place to break.
    auto breakable = [&](int i) {
        return text[i] == QLatin1Char(' ')
               && !(i > 0 && i + 1 < n && text[i - 1].isDigit() && text[i + 1].isDigit());
    };
    TextLayoutResult result;

    struct Line { int start, end; };
    std::vector<Line> lines;
    const bool wrap = wordWrap && width > 0;
    int paraStart = 0;
    // The `<=` makes a trailing '\n' yield a final empty line and makes empty text yield one line;
    // for example, "a\n" gives two lines, and both count toward the height.
    while (paraStart <= n) {
        int paraEnd = text.indexOf(QLatin1Char('\n'), paraStart);
        if (paraEnd < 0)
            paraEnd = n;
        int paraLineEnd = paraEnd;
        // Drops the CR of a CRLF pair so that it is neither measured nor drawn.
        if (paraLineEnd > paraStart && text[paraLineEnd - 1] == QLatin1Char('\r'))
            --paraLineEnd;
        if (!wrap) {
            lines.push_back({paraStart, paraLineEnd});
        } else {
            int lineStart = paraStart;
            double w = 0;
            int lastSpace = -1;
            double widthAfterSpace = 0;
            for (int i = paraStart; i < paraLineEnd; ++i) {
                const double cw = advance(i);
                const bool space = breakable(i);
                // Only a non-blank character that would overflow (with a 1e-6 tolerance) ends a
                // line, and never the first character of a line, so every line holds at least one
                // character and trailing blanks may hang past the width.
                if (!space && w + cw > width + 1e-6 && i > lineStart) {
                    // The break prefers the last blank on the current line: the line ends before
                    // the blank, the next line starts after it and carries the width of the
                    // characters typed since then. Without such a blank, the word is cut before i.
                    if (lastSpace >= lineStart) {
                        lines.push_back({lineStart, lastSpace});
                        lineStart = lastSpace + 1;
                        w = widthAfterSpace;
                    } else {
                        lines.push_back({lineStart, i});
                        lineStart = i;
                        w = 0;
                        result.brokenWord = true;
                    }
                    lastSpace = -1;
                    widthAfterSpace = 0;
                }
                w += cw;
                if (space) {
                    lastSpace = i;
                    widthAfterSpace = 0;
                } else {
                    widthAfterSpace += cw;
                }
            }
            lines.push_back({lineStart, paraLineEnd});
        }
        paraStart = paraEnd + 1;
    }

    result.height = lines.size() * lineHeight;
    const double ascent = em * fonts.Ascent();
    for (size_t li = 0; li < lines.size(); ++li) {
        Line line = lines[li];
        int visibleEnd = line.end;
        // Trailing blanks are excluded from the width and the runs; an all-blank line emits no
        // runs but still keeps its share of the height.
        while (visibleEnd > line.start && text[visibleEnd - 1] == QLatin1Char(' '))
            --visibleEnd;
        if (visibleEnd == line.start)
            continue;
        double lineWidth = 0;
        for (int i = line.start; i < visibleEnd; ++i)
            lineWidth += advance(i);
        result.width = std::max(result.width, lineWidth);
        double x = 0;
        // An align of 1 centres the line and 2 right-aligns it, with anything else left-aligned; x
        // goes negative when a line is wider than the width.
        if (align == 1)
            x = (width - lineWidth) / 2;
        else if (align == 2)
            x = width - lineWidth;
        const float baseline = float(li * lineHeight + ascent);
        int runStart = line.start;
        while (runStart < visibleEnd) {
            const quint8 st = styleAt(runStart);
            int runEnd = runStart + 1;
            double runWidth = advance(runStart);
            while (runEnd < visibleEnd && styleAt(runEnd) == st) {
                runWidth += advance(runEnd);
                ++runEnd;
            }
            TPreparedRun run;
            run.start = runStart;
            run.length = runEnd - runStart;
            run.x = float(x);
            // ScriptShift moves a run vertically by a fraction of the em, and run.style keeps only
            // the flags added on top of baseStyle.
            run.y = baseline + float(ReportFonts::ScriptShift(st) * em);
            run.style = quint8(st & ~baseStyle);
            result.runs.push_back(run);
            x += runWidth;
            runStart = runEnd;
        }
    }
    return result;
}
