/*
 * Draws every prepared page onto a QPdfWriter at 1200 dots per inch, scaling the millimetre
 * coordinates of each item to device units. Fonts are built once per size and style and kept in a
 * local hash. Each item is drawn in turn: its fill first, then its text runs, line or picture, and
 * its frame last. The first page's layout is set before the painter opens the writer; each later
 * page sets its layout just before newPage.
 */
#include "bench/report/BareDrawing.h"

#include "platform/report/PaintPrepared.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportFonts.h"

#include <QHash>
#include <QPainter>
#include <QPdfWriter>

bool DrawPreparedBare(const TPreparedReport& pReport, const QString& pFileName)
{
    constexpr int kResolution = 1200;
    // Dots per millimetre: 1200 / 25.4 ≈ 47.24, so an item at x = 10 mm is drawn at about 472
    // device units.
    const double s = kResolution / 25.4;
    QPdfWriter writer(pFileName);
    writer.setResolution(kResolution);
    // The first sheet takes its layout here, before begin() opens it; with no pages the writer's
    // default layout is left.
    if (!pReport.pages.empty())
        writer.setPageLayout(PreparedPageLayout(pReport.pages.front()));
    QPainter p;
    if (!p.begin(&writer))
        return false;
    QHash<int, QFont> fonts;
    QPen pen(Qt::black);
    pen.setWidthF(0.2 * s);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    auto rect = [s](const QRectF& r) { return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s); };
    for (size_t i = 0; i < pReport.pages.size(); ++i) {
        const TPreparedPage& page = pReport.pages[i];
        if (i > 0) {
            writer.setPageLayout(PreparedPageLayout(page));
            writer.newPage();
        }
        for (const TPreparedItem& item : page.items) {
            if (qAlpha(item.fill) != 0)
                p.fillRect(rect(item.rect), QColor::fromRgba(item.fill));
            switch (item.kind) {
            case TPreparedKind::Text:
                for (const TPreparedRun& run : item.runs) {
                    const quint8 style = quint8(item.fontStyle | run.style);
                    // Cache key: the size in hundredths shifted past the low 8 bits, which hold
                    // the style; size 8 with style 1 gives 800 << 8 | 1 = 204801.
                    const int key = int(item.fontSize * 100) << 8 | style;
                    auto font = fonts.find(key);
                    if (font == fonts.end())
                        font = fonts.insert(key, ReportFonts::Instance().Font(item.fontSize, style));
                    p.setFont(*font);
                    // Run offsets are relative to the item's rectangle, and the point given to
                    // drawText is the baseline.
                    p.drawText(QPointF((item.rect.x() + run.x) * s, (item.rect.y() + run.y) * s),
                               item.text.mid(run.start, run.length));
                }
                break;
            case TPreparedKind::Line:
                p.drawLine(QPointF(item.rect.left() * s, item.rect.top() * s),
                           QPointF(item.rect.right() * s, item.rect.bottom() * s));
                break;
            case TPreparedKind::Image:
                if (item.imageIndex >= 0 && item.imageIndex < int(pReport.images.size()))
                    p.drawImage(rect(item.rect), pReport.images[item.imageIndex]);
                break;
            case TPreparedKind::Rect:
            case TPreparedKind::CheckBox:
                break;
            }
            // The frame goes after the fill and content so that it lies on top; any set side draws
            // the whole rectangle.
            if (item.kind != TPreparedKind::Line && item.frameSides && item.frameWidth > 0)
                p.drawRect(rect(item.rect));
        }
    }
    // end() reports whether the writer finished the file.
    return p.end();
}
