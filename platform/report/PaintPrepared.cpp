/*
 * Paints one prepared sheet on any QPainter, scaling millimetres by `s` into device units.
 * SheetPainter draws the items in list order, so later items cover earlier ones. It remembers the
 * current pen, font and raw font, so consecutive items of the same look cause no painter state
 * changes. Text runs are drawn as glyphs placed at the advances the layout measured, with drawText
 * as the fallback. PreparedPageLayout gives the page layout a printer needs for a sheet.
 */
#include "platform/report/PaintPrepared.h"

#include "platform/report/Expression.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportObjects.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace {

class SheetPainter
{
public:
    // PaintPreparedPage builds a fresh painter object for each call, so all caches last for one
    // sheet.
    SheetPainter(QPainter& painter, const TPreparedReport& report, double scale)
        : p(painter), FReport(report), s(scale), FFonts(ReportFonts::Instance())
    {
    }

    void Paint(const TPreparedPage& page)
    {
        for (const TPreparedItem& item : page.items) {
            switch (item.kind) {
            case TPreparedKind::Text: Text(item); break;
            case TPreparedKind::Rect: Fill(item); Frame(item); break;
            case TPreparedKind::Line: Line(item); break;
            case TPreparedKind::Image: Image(item); break;
            case TPreparedKind::CheckBox: CheckBox(item); break;
            }
        }
    }

private:
    QPainter& p;
    const TPreparedReport& FReport;
    const double s;
    ReportFonts& FFonts;
    QHash<quint64, QFont> FFontCache;
    QHash<quint64, QRawFont> FRawFonts;
    QList<quint32> FGlyphs;
    QList<QPointF> FPositions;
    // These start values differ from any pen actually set, because real widths are always
    // positive, so the first SetPen always applies. A key of all ones cannot occur because size
    // and style fill at most 40 bits.
    QRgb FPenColor = 1;
    float FPenWidth = -1;
    quint64 FFontKey = ~quint64(0);

    // Converts a millimetre rect to device units.
    QRectF R(const QRectF& r) const { return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s); }

    void SetPen(QRgb color, float width)
    {
        if (color == FPenColor && width == FPenWidth)
            return;
        FPenColor = color;
        FPenWidth = width;
        QPen pen{QColor::fromRgba(color)};
        // Square caps match the SVG stroke-linecap of the HTML export.
        pen.setWidthF(width * s);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    }

    // Font and pen changes are state changes in the output: made only when needed.
    void SetFont(float size, quint8 style)
    {
        // Size is packed in truncated hundredths of a point above 8 style bits: 10 pt bold gives
        // 1000 << 8 | 1 = 256001.
        const quint64 key = (quint64(quint32(size * 100)) << 8) | style;
        if (key == FFontKey)
            return;
        FFontKey = key;
        auto it = FFontCache.find(key);
        if (it == FFontCache.end())
            it = FFontCache.insert(key, FFonts.Font(size, style));
        p.setFont(*it);
    }

    // Text is drawn with the pen's colour; its width does not matter.
    void SetTextColor(QRgb color)
    {
        if (color != FPenColor)
            SetPen(color, FPenWidth > 0 ? FPenWidth : 0.2f);
    }

    void Fill(const TPreparedItem& item)
    {
        if (qAlpha(item.fill) == 0)
            return;
        p.fillRect(R(item.rect), QColor::fromRgba(item.fill));
    }

    void Frame(const TPreparedItem& item)
    {
        if (!item.frameSides || item.frameWidth <= 0)
            return;
        SetPen(item.frameColor, item.frameWidth);
        const QRectF r = R(item.rect);
        if (item.frameSides == ftAll) {
            // With no brush, a brush left by an earlier call cannot fill the frame.
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            return;
        }
        if (item.frameSides & ftLeft)
            p.drawLine(r.topLeft(), r.bottomLeft());
        if (item.frameSides & ftTop)
            p.drawLine(r.topLeft(), r.topRight());
        if (item.frameSides & ftRight)
            p.drawLine(r.topRight(), r.bottomRight());
        if (item.frameSides & ftBottom)
            p.drawLine(r.bottomLeft(), r.bottomRight());
    }

    void Text(const TPreparedItem& item)
    {
        // Fill first and frame last, so the frame lies above the text.
        Fill(item);
        if (!item.runs.empty()) {
            SetTextColor(item.color);
            const double x0 = item.rect.x(), y0 = item.rect.y();
            for (const TPreparedRun& run : item.runs) {
                SetFont(item.fontSize, quint8(item.fontStyle | run.style));
                const QPointF at((x0 + run.x) * s, (y0 + run.y) * s);
                if (!Glyphs(item, run, at))
                    p.drawText(at, item.text.mid(run.start, run.length));
            }
        }
        Frame(item);
    }

    // Draws a run as glyphs placed at the advances the layout measured, so the PDF writer
    // does not shape the text again (shaping was a fifth of writing a long report). False
    // for what only shaping draws right: controls, surrogate pairs, underlining.
    bool Glyphs(const TPreparedItem& item, const TPreparedRun& run, const QPointF& at)
    {
        const quint8 style = quint8(item.fontStyle | run.style);
        if (style & tsUnderline)
            return false;
        const QChar* chars = item.text.constData() + run.start;
        for (int i = 0; i < run.length; ++i)
            if (chars[i].unicode() < 0x20 || chars[i].isSurrogate())
                return false;
        const quint64 key = (quint64(quint32(item.fontSize * 100)) << 8) | style;
        auto raw = FRawFonts.find(key);
        if (raw == FRawFonts.end()) {
            QRawFont font = QRawFont::fromFont(FFonts.Font(item.fontSize, style));
            if (font.isValid())
                font.setPixelSize(item.fontSize * ((style & (tsSub | tsSup)) ? ReportFonts::kScriptScale : 1.0)
                                  * kMmPerPt * s);
            // Invalid raw fonts are cached too, so every run in such a font falls back without a
            // new attempt.
            raw = FRawFonts.insert(key, font);
        }
        if (!raw->isValid())
            return false;
        // FGlyphs and FPositions are reused across runs to avoid allocations.
        FGlyphs.resize(run.length);
        int count = run.length;
        // Each character must map to exactly one glyph, or else positions and characters would no
        // longer match.
        if (!raw->glyphIndexesForChars(chars, run.length, FGlyphs.data(), &count) || count != run.length)
            return false;
        FPositions.resize(count);
        const double toDevice = item.fontSize * kMmPerPt * s;
        double x = 0;
        // Positions are relative to `at` on the baseline. Each advance from ReportFonts is scaled
        // by the font size in device units, so the line ends where the layout measured it.
        for (int i = 0; i < count; ++i) {
            FPositions[i] = QPointF(x, 0);
            x += FFonts.Advance(chars[i].unicode(), style) * toDevice;
        }
        QGlyphRun glyphs;
        glyphs.setRawFont(*raw);
        glyphs.setGlyphIndexes(FGlyphs);
        glyphs.setPositions(FPositions);
        p.drawGlyphRun(at, glyphs);
        return true;
    }

    void Line(const TPreparedItem& item)
    {
        if (item.frameWidth <= 0)
            return;
        SetPen(item.frameColor, item.frameWidth);
        const QRectF& r = item.rect;
        // A line goes from the top-left corner to that corner plus the rect's size.
        p.drawLine(QPointF(r.left() * s, r.top() * s), QPointF((r.left() + r.width()) * s, (r.top() + r.height()) * s));
    }

    void Image(const TPreparedItem& item)
    {
        if (item.imageIndex < 0 || item.imageIndex >= int(FReport.images.size()))
            return;
        // The image is stretched to the rect.
        p.drawImage(R(item.rect), FReport.images[item.imageIndex]);
    }

    void CheckBox(const TPreparedItem& item)
    {
        Frame(item);
        if (!item.checked)
            return;
        const QRectF r = R(item.rect);
        const double w = r.width(), h = r.height();
        const double inset = std::min(w, h) * 0.2;
        QRectF in = r.adjusted(inset, inset, -inset, -inset);
        // The pen width comes from the unscaled millimetre rect, so it is the same at every scale.
        SetPen(item.color, std::max(0.25f, float(std::min(item.rect.width(), item.rect.height()) * 0.08)));
        switch (TfrxCheckStyle(item.checkStyle)) {
        case TfrxCheckStyle::Cross:
            p.drawLine(in.topLeft(), in.bottomRight());
            p.drawLine(in.topRight(), in.bottomLeft());
            break;
        case TfrxCheckStyle::LineCross:
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
            break;
        case TfrxCheckStyle::Plus:
            p.drawLine(QPointF(in.center().x(), in.top()), QPointF(in.center().x(), in.bottom()));
            p.drawLine(QPointF(in.left(), in.center().y()), QPointF(in.right(), in.center().y()));
            break;
        case TfrxCheckStyle::Check: {
            // A single path gives the tick a mitred corner instead of two capped ends. With
            // NoBrush, the path is not filled.
            QPainterPath path;
            path.moveTo(in.left(), in.top() + in.height() * 0.55);
            path.lineTo(in.left() + in.width() * 0.4, in.bottom());
            path.lineTo(in.right(), in.top());
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            break;
        }
        }
    }
};

} // namespace

void PaintPreparedPage(QPainter& painter, const TPreparedReport& report, const TPreparedPage& page, double scale)
{
    SheetPainter(painter, report, scale).Paint(page);
}

QPageLayout PreparedPageLayout(const TPreparedPage& page)
{
    // The page size is given in portrait dimensions, and orientation is added separately. A
    // landscape sheet of 297 × 210 becomes a 210 × 297 page with Landscape orientation and no
    // margins.
    return QPageLayout(QPageSize(QSizeF(page.landscape ? page.height : page.width, page.landscape ? page.width : page.height),
                                 QPageSize::Millimeter),
                       page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}
