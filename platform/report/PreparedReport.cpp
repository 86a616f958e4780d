/*
 * Holds a prepared report's sheets and images, lists one sheet's texts, and renders the whole
 * report as a plain-text dump with one line per sheet and per item. The dump formats every
 * rectangle through Mm and every text through Quoted, so each item stays on a single line and the
 * output compares stably between runs.
 */
#include "platform/report/PreparedReport.h"

#include <QStringList>

void TPreparedReport::Clear()
{
    pages.clear();
    images.clear();
}

// Takes only text items, in the order of the sheet's item list; page is a zero-based index into
// pages.
QStringList TPreparedReport::Texts(int page) const
{
    QStringList list;
    for (const TPreparedItem& item : pages[page].items)
        if (item.kind == TPreparedKind::Text)
            list.append(item.text);
    return list;
}

namespace {

// Fixed notation with one decimal: 12.34 prints as "12.3" and 5 as "5.0".
QString Mm(double v)
{
    return QString::number(v, 'f', 1);
}

QString Quoted(const QString& text)
{
    QString t = text;
    // Backslashes are escaped first, so the backslashes added for quotes and newlines below are
    // not doubled again; a"b becomes "a\"b".
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('"'), QLatin1String("\\\""));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

} // namespace

QString TPreparedReport::Dump() const
{
    // Indexed by the kind's numeric value, so this order must match TPreparedKind.
    static const char* const kinds[] = {"text", "rect", "line", "image", "check"};
    QString out;
    for (int i = 0; i < Count(); ++i) {
        const TPreparedPage& p = pages[i];
        // Sheets are numbered from 1 here; the first fraction is the number within its page-number
        // group, the second over the whole report, e.g. "page 3 Faktura portrait 1/2 3/5".
        out += QStringLiteral("page %1 %2 %3 %4/%5 %6/%7\n")
                   .arg(i + 1)
                   .arg(p.name, p.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                   .arg(p.page).arg(p.totalPages).arg(p.pageAll).arg(p.totalPagesAll);
        for (const TPreparedItem& item : p.items) {
            out += QStringLiteral("  %1 %2 [%3 %4 %5 %6]")
                       .arg(QLatin1String(kinds[int(item.kind)]),
                            item.name.isEmpty() ? QStringLiteral("-") : item.name,
                            Mm(item.rect.x()), Mm(item.rect.y()), Mm(item.rect.width()), Mm(item.rect.height()));
            if (item.kind == TPreparedKind::Text) {
                out += QLatin1Char(' ') + Quoted(item.text);
                if (item.fit & pfShrunk)
                    out += QStringLiteral(" shrunk %1").arg(double(item.fontSize));
                if (item.fit & pfOverflow)
                    out += QStringLiteral(" overflow");
                if (item.fit & pfContinued)
                    out += QStringLiteral(" continued");
            }
            else if (item.kind == TPreparedKind::CheckBox)
                out += item.checked ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
            out += QLatin1Char('\n');
        }
    }
    return out;
}
