/*
 * Writes a prepared report as one HTML document built in memory. HtmlWriter walks the pages in
 * order and appends each sheet to `body`: a positioned block holding an SVG with fills, pictures
 * and pen-grouped paths, followed by absolutely placed text divs. While doing so it records every
 * font size and paper size it meets, and only after the last page does Write emit the head and
 * style sheet from those records and then append `body`. Bytes does the UTF-8, millimetre and
 * integer formatting used throughout. Export checks the file name, writes the finished bytes in
 * one call and reports failure through the error message.
 */
#include "platform/report/HtmlExport.h"

#include "platform/report/Expression.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportObjects.h"
#include "platform/system/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QMap>

#include <cmath>

namespace {

// The file is written as UTF-8 bytes straight away: big reports make hundreds of thousands
// of small pieces, so numbers and text are encoded here without temporary strings.
class Bytes
{
public:
    // The accumulated output; callers read and append to it directly.
    QByteArray data;

    Bytes& operator+=(const char* text)
    {
        data.append(text);
        return *this;
    }
    Bytes& operator+=(char c)
    {
        data.append(c);
        return *this;
    }
    Bytes& operator+=(const QByteArray& text)
    {
        data.append(text);
        return *this;
    }

    // Millimetres with at most two decimals, without a locale and without trailing zeros.
    void Mm(double value)
    {
        // Rounds to hundredths first, so 3.1 gives 310 and prints "3.1", and 0.05 gives 5 and
        // prints "0.05". The sign is written here because Integer handles only non-negative
        // values. A value such as -0.004 rounds to 0 and prints "0" with no sign.
        qint64 hundredths = qRound64(value * 100);
        if (hundredths < 0) {
            data.append('-');
            hundredths = -hundredths;
        }
        Integer(hundredths / 100);
        const int frac = int(hundredths % 100);
        if (frac) {
            data.append('.');
            data.append(char('0' + frac / 10));
            if (frac % 10)
                data.append(char('0' + frac % 10));
        }
    }

    void Integer(qint64 value)
    {
        // Twenty-four characters are more than the 19 digits of any qint64. Digits are produced
        // least significant first and then appended in reverse. The do-while makes 0 print as "0".
        char buffer[24];
        int n = 0;
        do {
            buffer[n++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0)
            data.append(buffer[--n]);
    }

    // HTML-escaped UTF-8 of `text`; control characters become blanks.
    void Escaped(QStringView text)
    {
        // Quote and apostrophe are escaped as well, so the result can also go inside attribute
        // values such as the generator meta. Below that, each UTF-16 unit is encoded by hand: é
        // (U+00E9) becomes C3 A9, and the pair for U+1F600 becomes F0 9F 98 80. Tab and newline
        // fall under the control rule and become blanks.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            switch (c) {
            case '&': data.append("&amp;"); continue;
            case '<': data.append("&lt;"); continue;
            case '>': data.append("&gt;"); continue;
            case '"': data.append("&quot;"); continue;
            case '\'': data.append("&#39;"); continue;
            default: break;
            }
            if (c < 0x20) {
                data.append(' ');
            } else if (c < 0x80) {
                data.append(char(c));
            } else if (c < 0x800) {
                data.append(char(0xc0 | (c >> 6)));
                data.append(char(0x80 | (c & 0x3f)));
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
                // The pre-increment consumes the low half, so the loop does not visit it again.
                const char32_t u = QChar::surrogateToUcs4(c, text[++i].unicode());
                data.append(char(0xf0 | (u >> 18)));
                data.append(char(0x80 | ((u >> 12) & 0x3f)));
                data.append(char(0x80 | ((u >> 6) & 0x3f)));
                data.append(char(0x80 | (u & 0x3f)));
            } else if (QChar::isSurrogate(c)) {
                data.append("\xef\xbf\xbd");   // a lone half of a pair: the replacement character
            } else {
                data.append(char(0xe0 | (c >> 12)));
                data.append(char(0x80 | ((c >> 6) & 0x3f)));
                data.append(char(0x80 | (c & 0x3f)));
            }
        }
    }
};

// Drops alpha and pads to six lowercase hex digits, so 0xff00ff00 becomes "#00ff00".
QByteArray Color(QRgb rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0')).toLatin1();
}

// Its members accumulate as pages are written, so each Write call builds on what earlier calls
// left; Export makes a fresh writer for each file.
class HtmlWriter
{
public:
    HtmlWriter(const TPreparedReport& report, const QString& title, bool pictures)
        : FReport(report), FTitle(title), FPictures(pictures)
    {
    }

    QByteArray Write()
    {
        const ReportFonts& fonts = ReportFonts::Instance();
        // With "line-height: 1" the baseline of a line box lies this many em below its top.
        FBaseline = 0.5 + (fonts.Ascent() - fonts.Descent()) / 2;
        // About 4 MiB (1 << 22 bytes) is reserved up front, so large reports cause fewer
        // reallocations.
        body.data.reserve(1 << 22);
        // Pages are rendered before the head because the size classes and paper sizes they collect
        // are needed by the style sheet.
        for (const TPreparedPage& page : FReport.pages)
            Page(page);

        // The extra 4096 bytes are room for the head and style sheet.
        Bytes out;
        out.data.reserve(body.data.size() + 4096);
        out += "<!DOCTYPE html>\n<html lang=\"cs\"><head><meta charset=\"utf-8\"/><meta name=\"generator\" content=\"";
        out.Escaped(TfrxCustomExportFilter::Creator());
        out += "\"/><title>";
        out.Escaped(FTitle);
        out += "</title><style>\n"
               "body{margin:0;padding:8mm 0;background:#8c8c8c}\n"
               ".p{position:relative;overflow:hidden;margin:0 auto 8mm auto;background:#fff;box-shadow:0 0 2mm #444}\n"
               ".p>svg{position:absolute;left:0;top:0}\n"
               ".p>div{position:absolute;white-space:pre;line-height:1;"
               "font-family:\"Liberation Sans\",Arial,Helvetica,sans-serif;font-kerning:none;color:#000}\n"
               ".b{font-weight:bold}.i{font-style:italic}.u{text-decoration:underline}\n";
        // One class per font size used.
        for (auto it = FSizeClasses.begin(); it != FSizeClasses.end(); ++it) {
            // QMap iterates by size, not by class number. If 10 pt is used before 8 pt, the keys
            // are 1000→s0 and 800→s1, and the output is ".s1{font-size:8pt}.s0{font-size:10pt}".
            // Mm is reused here only to format hundredths, so the unit written is pt.
            out += ".s";
            out.Integer(it.value());
            out += "{font-size:";
            out.Mm(it.key() / 100.0);
            out += "pt}";
        }
        // Every sheet prints on paper of its own size and orientation: one named page per
        // kind of sheet, the first sheet's kind also for browsers without named pages.
        out += "\n@page{margin:0;size:";
        // An empty report falls back to A4 portrait.
        out += FPaperSizes.isEmpty() ? QByteArray("A4 portrait") : FPaperSizes.front();
        out += "}\n";
        // Each kind i gets both an "@page k<i>" rule and a ".k<i>" class that selects it. Page
        // puts that class on every sheet's div.
        for (int i = 0; i < FPaperSizes.size(); ++i) {
            out += "@page k";
            out.Integer(i);
            out += "{margin:0;size:";
            out += FPaperSizes[i];
            out += "}.k";
            out.Integer(i);
            out += "{page:k";
            out.Integer(i);
            out += "}\n";
        }
        // In print, the screen margin and shadow are removed and each sheet ends with a page
        // break.
        out += "@media print{body{padding:0;background:none}.p{margin:0;box-shadow:none;break-after:page}}\n"
               "</style></head><body>\n";
        out += body.data;
        out += "</body></html>\n";
        return out.data;
    }

private:
    const TPreparedReport& FReport;
    const QString FTitle;
    const bool FPictures;
    Bytes body;
    double FBaseline = 0.85;
    // Base64 PNG for each image index, so a picture used on many sheets is encoded only once.
    QHash<int, QByteArray> FImageData;
    QMap<int, int> FSizeClasses;   // size in 1/100 pt -> class number
    // A paper size's position in this list is its kind number, so kinds are numbered in order of
    // first use.
    QList<QByteArray> FPaperSizes; // CSS page sizes in order of first use -> named page k<i>

    // The CSS size of a sheet: "A4 portrait", "A4 landscape", or width and height.
    static QByteArray PaperSize(const TPreparedPage& page)
    {
        // A4 is recognised within half a millimetre on both sides in either orientation, so 297.2
        // × 210 gives "A4 landscape". Any other size is written out, for example "100mm 150.5mm".
        const double shortSide = std::min(page.width, page.height), longSide = std::max(page.width, page.height);
        if (std::abs(shortSide - 210) < 0.5 && std::abs(longSide - 297) < 0.5)
            return page.width > page.height ? QByteArray("A4 landscape") : QByteArray("A4 portrait");
        Bytes size;
        size.Mm(page.width);
        size += "mm ";
        size.Mm(page.height);
        size += "mm";
        return size.data;
    }

    void Page(const TPreparedPage& page)
    {
        Bytes& out = body;
        const QByteArray paper = PaperSize(page);
        // A linear search, over the distinct paper sizes met so far.
        qsizetype kind = FPaperSizes.indexOf(paper);
        if (kind < 0) {
            kind = FPaperSizes.size();
            FPaperSizes.append(paper);
        }
        out += "<div class=\"p k";
        out.Integer(kind);
        out += "\" style=\"width:";
        out.Mm(page.width);
        out += "mm;height:";
        out.Mm(page.height);
        // The viewBox is in millimetres and matches the mm width and height, so every coordinate
        // inside is written as a bare millimetre number.
        out += "mm\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
        out.Mm(page.width);
        out += "mm\" height=\"";
        out.Mm(page.height);
        out += "mm\" viewBox=\"0 0 ";
        out.Mm(page.width);
        out += ' ';
        out.Mm(page.height);
        out += "\">";
        // Graphics first (fills, pictures, then frames and lines as one path per pen),
        // texts above them.
        QMap<QByteArray, Bytes> strokes;   // "width color" -> path data
        // Fills and pictures go straight into `body` while strokes are only gathered here. As a
        // result, every frame and line of the sheet lies above every fill and picture, whatever
        // the item order.
        for (const TPreparedItem& item : page.items)
            Graphics(item, strokes);
        for (auto it = strokes.begin(); it != strokes.end(); ++it) {
            // Neither Mm nor Color produces a blank, so the first blank separates the two parts:
            // "0.5 #ff0000" gives width 0.5 and colour #ff0000.
            const int blank = it.key().indexOf(' ');
            out += "<path fill=\"none\" stroke-linecap=\"square\" stroke-width=\"";
            out += it.key().left(blank);
            out += "\" stroke=\"";
            out += it.key().mid(blank + 1);
            out += "\" d=\"";
            out += it.value().data;
            out += "\"/>";
        }
        out += "</svg>\n";
        // Texts become HTML divs after the SVG, so they lie above all graphics. Non-text items
        // produce no div here.
        for (const TPreparedItem& item : page.items)
            if (item.kind == TPreparedKind::Text)
                Text(item);
        out += "</div>\n";
    }

    static void Segment(Bytes& d, double x1, double y1, double x2, double y2)
    {
        // Each piece starts with its own absolute move, so segments from any number of items can
        // share one path: (1, 2, 3, 4.5) gives "M1 2L3 4.5".
        d += 'M';
        d.Mm(x1);
        d += ' ';
        d.Mm(y1);
        d += 'L';
        d.Mm(x2);
        d += ' ';
        d.Mm(y2);
    }

    static QByteArray StrokeKey(float width, QRgb color)
    {
        // Widths are rounded by Mm, so widths that round to the same hundredth share one path.
        Bytes key;
        key.Mm(width);
        key += ' ';
        key += Color(color);
        return key.data;
    }

    void Graphics(const TPreparedItem& item, QMap<QByteArray, Bytes>& strokes)
    {
        Bytes& out = body;
        const QRectF& r = item.rect;
        // Only text and rectangle items get a fill, and alpha only decides whether there is one,
        // because Color drops it.
        if (qAlpha(item.fill) && (item.kind == TPreparedKind::Text || item.kind == TPreparedKind::Rect)) {
            out += "<rect x=\"";
            out.Mm(r.x());
            out += "\" y=\"";
            out.Mm(r.y());
            out += "\" width=\"";
            out.Mm(r.width());
            out += "\" height=\"";
            out.Mm(r.height());
            out += "\" fill=\"";
            out += Color(item.fill);
            out += "\"/>";
        }
        // A line runs from the rect's top-left corner to that corner plus its size. Returning here
        // keeps lines from getting a frame.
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
            Bytes& d = strokes[StrokeKey(item.frameWidth, item.frameColor)];
            // A full frame is one closed subpath with relative moves: a rect at 10,20 of 30×5
            // gives "M10 20h30v5h-30z".
            if (item.frameSides == ftAll) {
                d += 'M';
                d.Mm(r.left());
                d += ' ';
                d.Mm(r.top());
                d += 'h';
                d.Mm(r.width());
                d += 'v';
                d.Mm(r.height());
                d += 'h';
                d.Mm(-r.width());
                d += 'z';
            } else {
                if (item.frameSides & ftLeft)
                    Segment(d, r.left(), r.top(), r.left(), r.bottom());
                if (item.frameSides & ftTop)
                    Segment(d, r.left(), r.top(), r.right(), r.top());
                if (item.frameSides & ftRight)
                    Segment(d, r.right(), r.top(), r.right(), r.bottom());
                if (item.frameSides & ftBottom)
                    Segment(d, r.left(), r.bottom(), r.right(), r.bottom());
            }
        }
        // The mark is added after the frame into the same stroke map. Check boxes never get a
        // fill, because of the kind test above.
        if (item.kind == TPreparedKind::CheckBox && item.checked)
            CheckMark(item, strokes);
    }

    void CheckMark(const TPreparedItem& item, QMap<QByteArray, Bytes>& strokes)
    {
        const QRectF& r = item.rect;
        // The inset is 20% of the shorter side, and the pen is 8% of it but at least 0.25 mm. A
        // 5×5 box gives a 3×3 inner square and a 0.4 mm pen; these are the same numbers
        // SheetPainter::CheckBox uses.
        const double inset = std::min(r.width(), r.height()) * 0.2;
        const QRectF in = r.adjusted(inset, inset, -inset, -inset);
        const float width = std::max(0.25f, float(std::min(r.width(), r.height()) * 0.08));
        Bytes& d = strokes[StrokeKey(width, item.color)];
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
            // The tick goes from 55% down the left edge to 40% along the bottom, then up to the
            // top right corner.
            Segment(d, in.left(), in.top() + in.height() * 0.55, in.left() + in.width() * 0.4, in.bottom());
            Segment(d, in.left() + in.width() * 0.4, in.bottom(), in.right(), in.top());
            break;
        }
    }

    void Image(const TPreparedItem& item)
    {
        // Nothing is written when pictures are switched off or the index lies outside the report's
        // images.
        if (!FPictures || item.imageIndex < 0 || item.imageIndex >= int(FReport.images.size()))
            return;
        auto it = FImageData.find(item.imageIndex);
        if (it == FImageData.end()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            FReport.images[item.imageIndex].save(&buffer, "PNG");
            it = FImageData.insert(item.imageIndex, png.toBase64());
        }
        Bytes& out = body;
        // preserveAspectRatio none stretches the picture to its rect.
        out += "<image preserveAspectRatio=\"none\" x=\"";
        out.Mm(item.rect.x());
        out += "\" y=\"";
        out.Mm(item.rect.y());
        out += "\" width=\"";
        out.Mm(item.rect.width());
        out += "\" height=\"";
        out.Mm(item.rect.height());
        out += "\" href=\"data:image/png;base64,";
        out += *it;
        out += "\"/>";
    }

    void Text(const TPreparedItem& item)
    {
        Bytes& out = body;
        for (const TPreparedRun& run : item.runs) {
            // The run's style bits are added to the item's style. The size key is in hundredths of
            // a point, so 9 pt normal text gets key 900. A new key gets the current class count as
            // its number, so classes are numbered 0, 1, 2… in order of first use.
            const quint8 style = quint8(item.fontStyle | run.style);
            const double size = item.fontSize * ((style & (tsSub | tsSup)) ? ReportFonts::kScriptScale : 1.0);
            const int sizeKey = int(std::lround(size * 100));
            auto cls = FSizeClasses.find(sizeKey);
            if (cls == FSizeClasses.end())
                cls = FSizeClasses.insert(sizeKey, int(FSizeClasses.size()));
            out += "<div class=\"s";
            out.Integer(cls.value());
            if (style & tsBold)
                out += " b";
            if (style & tsItalic)
                out += " i";
            if (style & tsUnderline)
                out += " u";
            out += "\" style=\"left:";
            out.Mm(item.rect.x() + run.x);
            out += "mm;top:";
            // run.y is a baseline. Moving up by FBaseline em, converted from points to
            // millimetres, gives the top of a div whose line height is 1.
            out.Mm(item.rect.y() + run.y - FBaseline * size * kMmPerPt);
            out += "mm";
            // Black is omitted because the style sheet already sets #000.
            if ((item.color & 0xffffff) != 0) {
                out += ";color:";
                out += Color(item.color);
            }
            out += "\">";
            out.Escaped(QStringView(item.text).mid(run.start, run.length));
            out += "</div>\n";
        }
    }
};

} // namespace

bool TfrxHTMLExport::Export(const TPreparedReport& report)
{
    // Cleared first, so an error from an earlier export does not remain after a success.
    SetErrorMessage(QString());
    if (FileName().isEmpty()) {
        SetErrorMessage(QStringLiteral("Není zadán název souboru HTML."));
        return false;
    }
    QString error;
    // The whole document is built before anything is written, so the file is written in one call.
    if (!WriteWholeFile(FileName(), HtmlWriter(report, DocumentTitle(report), FExportPictures).Write(), &error)) {
        SetErrorMessage(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(FileName(), error));
        return false;
    }
    return true;
}
