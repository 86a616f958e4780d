#include "platform/report/HtmlExport.h"

#include "platform/report/Expression.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportObjects.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace {

void AppendEscaped(QString& out, QStringView text)
{
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default:
            // Controls have no place in HTML text.
            if (c.unicode() < 0x20 && c.unicode() != '\t')
                out += QLatin1Char(' ');
            else
                out += c;
        }
    }
}

// Millimetres with two decimals, without a locale and without trailing zeros.
void AppendMm(QString& out, double value)
{
    qint64 hundredths = qRound64(value * 100);
    if (hundredths < 0) {
        out += QLatin1Char('-');
        hundredths = -hundredths;
    }
    out += QString::number(hundredths / 100);
    const int frac = int(hundredths % 100);
    if (frac) {
        out += QLatin1Char('.');
        out += QLatin1Char(char('0' + frac / 10));
        if (frac % 10)
            out += QLatin1Char(char('0' + frac % 10));
    }
}

QString Color(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

class HtmlWriter
{
public:
    HtmlWriter(const TPreparedReport& report, bool pictures) : FReport(report), FPictures(pictures) {}

    QString Write()
    {
        const ReportFonts& fonts = ReportFonts::Instance();
        // With "line-height: 1" the baseline of a line box lies this many em below its top.
        FBaseline = 0.5 + (fonts.Ascent() - fonts.Descent()) / 2;
        out.reserve(1 << 20);
        out += QLatin1String("<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\"/><title>");
        AppendEscaped(out, FReport.title);
        out += QLatin1String(
            "</title><style>\n"
            "body{margin:0;padding:8mm 0;background:#8c8c8c}\n"
            ".p{position:relative;overflow:hidden;margin:0 auto 8mm auto;background:#fff;box-shadow:0 0 2mm #444}\n"
            ".p>svg{position:absolute;left:0;top:0}\n"
            ".t{position:absolute;white-space:pre;line-height:1;font-family:\"");
        AppendEscaped(out, fonts.Family());
        out += QLatin1String(
            "\",\"Liberation Sans\",Arial,Helvetica,sans-serif;font-kerning:none;color:#000}\n"
            ".b{font-weight:bold}.i{font-style:italic}.u{text-decoration:underline}\n"
            "@page{margin:0}\n"
            "@media print{body{padding:0;background:none}.p{margin:0;box-shadow:none;break-after:page}}\n"
            "</style></head><body>\n");
        for (const TPreparedPage& page : FReport.pages)
            Page(page);
        out += QLatin1String("</body></html>\n");
        return out;
    }

private:
    const TPreparedReport& FReport;
    const bool FPictures;
    QString out;
    double FBaseline = 0.85;
    QHash<int, QString> FImageData;

    void Page(const TPreparedPage& page)
    {
        out += QLatin1String("<div class=\"p\" style=\"width:");
        AppendMm(out, page.width);
        out += QLatin1String("mm;height:");
        AppendMm(out, page.height);
        out += QLatin1String("mm\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
        AppendMm(out, page.width);
        out += QLatin1String("mm\" height=\"");
        AppendMm(out, page.height);
        out += QLatin1String("mm\" viewBox=\"0 0 ");
        AppendMm(out, page.width);
        out += QLatin1Char(' ');
        AppendMm(out, page.height);
        out += QLatin1String("\">");
        // Graphics first (fills, frames, lines, boxes, pictures), texts above them.
        QHash<QString, QString> strokes;   // "width color" -> path data
        for (const TPreparedItem& item : page.items)
            Graphics(item, strokes);
        for (auto it = strokes.begin(); it != strokes.end(); ++it) {
            const int blank = it.key().indexOf(QLatin1Char(' '));
            out += QLatin1String("<path fill=\"none\" stroke-linecap=\"square\" stroke-width=\"");
            out += it.key().left(blank);
            out += QLatin1String("\" stroke=\"");
            out += it.key().mid(blank + 1);
            out += QLatin1String("\" d=\"");
            out += it.value();
            out += QLatin1String("\"/>");
        }
        out += QLatin1String("</svg>\n");
        for (const TPreparedItem& item : page.items)
            if (item.kind == TPreparedKind::Text)
                Text(item);
        out += QLatin1String("</div>\n");
    }

    static void Segment(QString& d, double x1, double y1, double x2, double y2)
    {
        d += QLatin1Char('M');
        AppendMm(d, x1);
        d += QLatin1Char(' ');
        AppendMm(d, y1);
        d += QLatin1Char('L');
        AppendMm(d, x2);
        d += QLatin1Char(' ');
        AppendMm(d, y2);
    }

    static QString StrokeKey(float width, QRgb color)
    {
        QString key;
        AppendMm(key, width);
        return key + QLatin1Char(' ') + Color(color);
    }

    void Graphics(const TPreparedItem& item, QHash<QString, QString>& strokes)
    {
        const QRectF& r = item.rect;
        if (qAlpha(item.fill) && (item.kind == TPreparedKind::Text || item.kind == TPreparedKind::Rect)) {
            out += QLatin1String("<rect x=\"");
            AppendMm(out, r.x());
            out += QLatin1String("\" y=\"");
            AppendMm(out, r.y());
            out += QLatin1String("\" width=\"");
            AppendMm(out, r.width());
            out += QLatin1String("\" height=\"");
            AppendMm(out, r.height());
            out += QLatin1String("\" fill=\"") + Color(item.fill) + QLatin1String("\"/>");
        }
        if (item.kind == TPreparedKind::Line) {
            if (item.frameWidth > 0)
                Segment(strokes[StrokeKey(item.frameWidth, item.frameColor)], r.left(), r.top(),
                        r.left() + r.width(), r.top() + r.height());
            return;
        }
        if (item.kind == TPreparedKind::Image) {
            Image(item);
            return;
        }
        if (item.frameSides && item.frameWidth > 0) {
            QString& d = strokes[StrokeKey(item.frameWidth, item.frameColor)];
            if (item.frameSides & ftLeft)
                Segment(d, r.left(), r.top(), r.left(), r.bottom());
            if (item.frameSides & ftTop)
                Segment(d, r.left(), r.top(), r.right(), r.top());
            if (item.frameSides & ftRight)
                Segment(d, r.right(), r.top(), r.right(), r.bottom());
            if (item.frameSides & ftBottom)
                Segment(d, r.left(), r.bottom(), r.right(), r.bottom());
        }
        if (item.kind == TPreparedKind::CheckBox && item.checked)
            CheckMark(item, strokes);
    }

    void CheckMark(const TPreparedItem& item, QHash<QString, QString>& strokes)
    {
        const QRectF& r = item.rect;
        const double inset = std::min(r.width(), r.height()) * 0.2;
        const QRectF in = r.adjusted(inset, inset, -inset, -inset);
        const float width = std::max(0.25f, float(std::min(r.width(), r.height()) * 0.08));
        QString& d = strokes[StrokeKey(width, item.color)];
        switch (TfrxCheckStyle(item.checkStyle)) {
        case TfrxCheckStyle::Cross:
            Segment(d, in.left(), in.top(), in.right(), in.bottom());
            Segment(d, in.right(), in.top(), in.left(), in.bottom());
            break;
        case TfrxCheckStyle::LineCross:
            Segment(d, r.left(), r.top(), r.right(), r.bottom());
            Segment(d, r.right(), r.top(), r.left(), r.bottom());
            break;
        case TfrxCheckStyle::Plus:
            Segment(d, in.center().x(), in.top(), in.center().x(), in.bottom());
            Segment(d, in.left(), in.center().y(), in.right(), in.center().y());
            break;
        case TfrxCheckStyle::Check:
            Segment(d, in.left(), in.top() + in.height() * 0.55, in.left() + in.width() * 0.4, in.bottom());
            Segment(d, in.left() + in.width() * 0.4, in.bottom(), in.right(), in.top());
            break;
        }
    }

    void Image(const TPreparedItem& item)
    {
        if (!FPictures || item.imageIndex < 0 || item.imageIndex >= int(FReport.images.size()))
            return;
        auto it = FImageData.find(item.imageIndex);
        if (it == FImageData.end()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            FReport.images[item.imageIndex].save(&buffer, "PNG");
            it = FImageData.insert(item.imageIndex, QString::fromLatin1(png.toBase64()));
        }
        out += QLatin1String("<image preserveAspectRatio=\"none\" x=\"");
        AppendMm(out, item.rect.x());
        out += QLatin1String("\" y=\"");
        AppendMm(out, item.rect.y());
        out += QLatin1String("\" width=\"");
        AppendMm(out, item.rect.width());
        out += QLatin1String("\" height=\"");
        AppendMm(out, item.rect.height());
        out += QLatin1String("\" href=\"data:image/png;base64,");
        out += *it;
        out += QLatin1String("\"/>");
    }

    void Text(const TPreparedItem& item)
    {
        for (const TPreparedRun& run : item.runs) {
            const quint8 style = quint8(item.fontStyle | run.style);
            const double size = item.fontSize * ((style & (tsSub | tsSup)) ? ReportFonts::kScriptScale : 1.0);
            const double em = size * kMmPerPt;
            out += QLatin1String("<div class=\"t");
            if (style & tsBold)
                out += QLatin1String(" b");
            if (style & tsItalic)
                out += QLatin1String(" i");
            if (style & tsUnderline)
                out += QLatin1String(" u");
            out += QLatin1String("\" style=\"left:");
            AppendMm(out, item.rect.x() + run.x);
            out += QLatin1String("mm;top:");
            AppendMm(out, item.rect.y() + run.y - FBaseline * em);
            out += QLatin1String("mm;font-size:");
            AppendMm(out, size);
            out += QLatin1String("pt");
            if ((item.color & 0xffffff) != 0) {
                out += QLatin1String(";color:");
                out += Color(item.color);
            }
            out += QLatin1String("\">");
            AppendEscaped(out, QStringView(item.text).mid(run.start, run.length));
            out += QLatin1String("</div>\n");
        }
    }
};

} // namespace

bool TfrxHTMLExport::Export(const TPreparedReport& report)
{
    SetErrorMessage(QString());
    if (FileName().isEmpty()) {
        SetErrorMessage(QStringLiteral("Není zadán název souboru HTML."));
        return false;
    }
    const QByteArray html = HtmlWriter(report, FExportPictures).Write().toUtf8();
    QSaveFile file(FileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.commit()) {
        SetErrorMessage(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(FileName(), file.errorString()));
        return false;
    }
    return true;
}
