/*
 * Computes the data grid's sort clauses, column widths and text conversions as free functions over
 * their arguments, with no shared state. For sorting, a caller takes a key from SortNameOf and
 * passes it through FixSortCollate. RewriteOrderBy then edits the query lines in place, turning
 * the key into a select-list position through OneLineQuery when the query contains UNION. The
 * width functions edit one vector of widths in place, where a negative width marks a column that
 * is not shown; ResizeColumnPair always ends with FillLastWidth. The remaining functions convert
 * texts for the shortened title, the date search, the layout key and the string-expression
 * clipboard forms.
 */
#include "controls/GridRules.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <cmath>

namespace GridRules {

void FixSortCollate(QString& pFieldName)
{
    static const QStringList codes{QStringLiteral("KOD_ODPSKL"), QStringLiteral("KOD_SLUSKL")};
    for (const QString& code : codes) {
        // A qualified name matches only when the code follows a dot. The first match appends the
        // collation and stops, so the suffix is added once.
        if (pFieldName == code || pFieldName.endsWith(QLatin1Char('.') + code)) {
            pFieldName += QStringLiteral(" COLLATE PXW_CSY");
            return;
        }
    }
}

QString SortNameOf(const QString& pOrigin, const QString& pFieldName, bool pDataField)
{
    // An origin made only of blanks counts as missing. A present origin is kept untrimmed.
    QString name = !pOrigin.trimmed().isEmpty() ? pOrigin : (pDataField ? pFieldName : QString());
    name.remove(QLatin1Char('"'));
    return name.toUpper();
}

QString OneLineQuery(const QStringList& pLines)
{
    QString text = pLines.join(QStringLiteral("\r\n"));
    text.remove(QLatin1Char('"'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // A single non-overlapping pass means four blanks become two and three blanks become two. Only
    // pairs are halved, not every run.
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.trimmed();
}

namespace {

// The position (from 1) of the select-list item that a UNION is sorted by, or the name.
QString UnionPosition(const QStringList& pLines, const QString& pName)
{
    const QString copy = OneLineQuery(pLines);
    const QString upper = copy.toUpper();
    const int select = upper.indexOf(QStringLiteral("SELECT"));
    const int from = upper.indexOf(QStringLiteral(" FROM "));
    // The first SELECT and the first " FROM " bound the list, so in a UNION the first branch's
    // select list is the one searched.
    if (select < 0 || from < select + 6)
        return pName;
    const QStringList items = copy.mid(select + 6, from - select - 6).trimmed().split(QLatin1Char(','));
    for (int k = 0; k < items.size(); ++k) {
        QString item = items[k].trimmed();
        // An item is compared by its last word, which is the alias when there is one, and then by
        // the text after its first dot. For example, with the list "A.ID, A.NAZEV" a sort by NAZEV
        // returns "2".
        item = item.mid(item.lastIndexOf(QLatin1Char(' ')) + 1);
        const int dot = item.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            item = item.mid(dot + 1);
        if (item == pName)
            return QString::number(k + 1);
    }
    return pName;
}

} // namespace

void RewriteOrderBy(QStringList& pLines, QString pSortName, int pOrder, bool& pSortAZ)
{
    QString dir;
    if (pOrder == soAscending)
        pSortAZ = true;
    else if (pOrder == soDescending) {
        dir = QStringLiteral(" DESC");
        pSortAZ = false;
    }
    if (pLines.join(QStringLiteral("\r\n")).toUpper().trimmed().contains(QStringLiteral("UNION")))
        pSortName = UnionPosition(pLines, pSortName);

    bool found = false;
    for (QString& line : pLines) {
        // Every line containing ORDER BY is rewritten. found decides below whether a new clause is
        // appended.
        if (!line.toUpper().trimmed().contains(QStringLiteral("ORDER BY")))
            continue;
        found = true;
        line = line.toUpper().remove(QLatin1Char('"'));
        // The keys are read from the tenth character on, which is the text after "ORDER BY " when
        // the line begins with it.
        const QString rest = line.mid(9);
        const QStringList parts = rest.split(QLatin1Char(','));
        QString first = parts.value(0).trimmed();
        QString second = parts.value(1).trimmed();
        QString third = parts.value(2).trimmed();
        if (!pSortName.contains(QLatin1Char(','))) {
            if (pOrder == soToggle) {
                // A toggle turns descending only when the current first key already holds the name
                // and is not descending. Repeated clicks on one title therefore alternate between
                // ascending and descending.
                const bool toDescending = first.contains(pSortName) && !first.contains(QStringLiteral("DESC"));
                dir = toDescending ? QStringLiteral(" DESC") : QString();
                pSortAZ = !toDescending;
            }
            // The key's earlier place is cleared so it is not listed twice. Only the first match
            // is cleared.
            if (first.contains(pSortName))
                first.clear();
            else if (second.contains(pSortName))
                second.clear();
            else if (third.contains(pSortName))
                third.clear();
            line = QStringLiteral("ORDER BY ") + pSortName + dir;
            if (!first.isEmpty())
                line += QStringLiteral(", ") + first;
            if (!second.isEmpty())
                line += QStringLiteral(", ") + second;
            // The third key survives only when one of the first two was cleared, so at most two
            // earlier keys follow. For example, "ORDER BY A, B, C" sorted by B gives "ORDER BY B,
            // A, C", and sorted by D gives "ORDER BY D, A, B".
            if (!third.isEmpty() && (first.isEmpty() || second.isEmpty()))
                line += QStringLiteral(", ") + third;
        } else {
            // An origin naming several fields: each gets the direction, and with two of
            // them the earlier first key stays behind.
            pSortAZ = true;
            third = pSortName.count(QLatin1Char(',')) == 1 ? QStringLiteral(" ,") + first : QString();
            QString descending = pSortName;
            // This builds the fully descending form to detect the current direction. For example,
            // "A,B" becomes "A DESC,B DESC".
            descending.replace(QLatin1Char(','), QStringLiteral(" DESC,"));
            descending += QStringLiteral(" DESC");
            if (pOrder == soToggle) {
                if (rest.contains(pSortName) && !rest.contains(descending)) {
                    dir = QStringLiteral(" DESC");
                    pSortAZ = false;
                } else {
                    dir.clear();
                }
            }
            QString name = pSortName;
            // Each field gets the direction. For example, "A,B" with " DESC" becomes "A DESC,B
            // DESC".
            name.replace(QLatin1Char(','), dir + QLatin1Char(','));
            line = QStringLiteral("ORDER BY ") + name + dir + third;
        }
    }
    // Without an ORDER BY line a clause is appended. Only an explicit descending request sorts
    // descending, and a toggle counts as ascending here.
    if (!found) {
        if (pOrder != soDescending) {
            dir.clear();
            pSortAZ = true;
        }
        pLines.append(QStringLiteral("ORDER BY ") + pSortName.toUpper() + QLatin1Char(' ') + dir);
    }
}

void StretchWidths(QVector<int>& pWidths, const QVector<bool>& pVisible, int pClientWidth, bool pIndicator)
{
    int shown = 0;
    double total = 0;
    // A negative width marks a column that is not shown: it is skipped and keeps its value. shown
    // counts the other columns, one grid line each.
    for (int k = 0; k < pWidths.size(); ++k) {
        if (pWidths[k] < 0)
            continue;
        ++shown;
        if (pVisible.value(k) && pWidths[k] < kMinColumnWidth)
            pWidths[k] = kMinColumnWidth;
        total += pWidths[k];
    }
    // The usable width is the client width less one line per shown column, and less 12 with the
    // indicator column or 1 without it.
    const int available = pClientWidth - shown - (pIndicator ? 12 : 1);
    if (total - available + shown + 1 == 0 || total == available)
        return;
    // This guards the division below when every shown width is 0.
    if (total == 0)
        total = 1;
    const QVector<int> remembered = pWidths;
    double remainder = 0;
    for (int k = 0; k < pWidths.size(); ++k) {
        if (remembered[k] < 0)
            continue;
        // The fractions dropped by floor accumulate and are carried into a later column, so
        // rounding does not lose width. For example, four shares of 2.5 become 2, 3, 2 and 3.
        const double exact = remembered[k] / total * available;
        const double whole = std::floor(exact);
        remainder += exact - whole;
        const double carried = std::floor(remainder);
        pWidths[k] = int(whole + carried);
        remainder -= carried;
    }
}

void FillLastWidth(QVector<int>& pWidths, const QVector<bool>& pVisible, int pClientWidth, bool pIndicator)
{
    int shown = 0;
    int sum = 0;
    int last = -1;
    for (int k = 0; k < pWidths.size(); ++k) {
        if (pWidths[k] >= 0)
            ++shown;
        if (pVisible.value(k)) {
            sum += pWidths[k];
            last = k;
        }
    }
    if (last < 0)
        return;
    // The last visible column takes the client width less the other visible widths, one line per
    // shown column, 1, and 11 when the indicator column is present.
    const int width = pClientWidth + pWidths[last] - (pIndicator ? 11 : 0) - shown - sum - 1;
    if (width >= 1)
        pWidths[last] = width;
}

void ResizeColumnPair(QVector<int>& pWidths, const QVector<bool>& pVisible, int pColumn, int pOldWidth,
                      int pDistance, int pClientWidth, bool pIndicator)
{
    if (pColumn < 0 || pColumn >= pWidths.size())
        return;
    int lastVisible = -1;
    for (int k = 0; k < pWidths.size(); ++k)
        if (pVisible.value(k))
            lastVisible = k;
    // With no visible column, the last index stands in for the last visible one.
    if (lastVisible < 0)
        lastVisible = int(pWidths.size()) - 1;
    if (pColumn == lastVisible) {
        pWidths[pColumn] = pOldWidth;  // the last column is filled, not dragged
    } else {
        // When pColumn is before the last visible column, a visible column follows it, so
        // neighbour is always found within range.
        int neighbour = pColumn + 1;
        for (int k = pColumn + 1; k < pWidths.size(); ++k) {
            if (pVisible.value(k)) {
                neighbour = k;
                break;
            }
        }
        int& c = pWidths[pColumn];
        int& m = pWidths[neighbour];
        // The pair keeps its joint width: the narrowed one stops at the minimum.
        const bool pairFits = pDistance < 0 ? pOldWidth + pDistance >= kMinColumnWidth : m - pDistance >= kMinColumnWidth;
        if (pairFits) {
            m -= pDistance;
            c = pOldWidth + pDistance;
        } else if (pDistance < 0) {
            m += pOldWidth - kMinColumnWidth;
            c = kMinColumnWidth;
        } else {
            c = m + pOldWidth - kMinColumnWidth;
            m = kMinColumnWidth;
        }
    }
    FillLastWidth(pWidths, pVisible, pClientWidth, pIndicator);
}

QString ShortenTitle(const QString& pCaption, int pCellWidth, int pArrowWidth, bool pRightAligned,
                     const QFontMetrics& pMetrics)
{
    // Two pixels of margin beside the arrow. The caption is cut one character at a time and may
    // end up empty.
    int space = pCellWidth - pArrowWidth - 2;
    if (pRightAligned)
        space -= pMetrics.horizontalAdvance(QLatin1Char('.'));
    QString text = pCaption;
    while (!text.isEmpty() && pMetrics.horizontalAdvance(text) > space)
        text.chop(1);
    // The three dots are added after fitting and are not measured. Only the right-aligned single
    // dot had its width reserved.
    if (text.size() < pCaption.size())
        text += pRightAligned ? QStringLiteral(".") : QStringLiteral("...");
    return text;
}

QString NormalizeDateText(const QString& pText)
{
    QString text = pText.toLower();
    // For example, "05.03.2024" becomes "5.3.2024" and "10:05" becomes "10:5".
    if (text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    text.replace(QStringLiteral(".0"), QStringLiteral("."));
    text.replace(QStringLiteral(":0"), QStringLiteral(":"));
    return text;
}

QString LayoutKey(const QString& pFormName, const QString& pGridName, const QString& pAddName)
{
    QString key = pFormName + QLatin1Char('_') + pGridName;
    if (!pAddName.isEmpty())
        key += QLatin1Char('_') + pAddName;
    return key;
}

QString ToStringExpression(const QStringList& pLines)
{
    QString text;
    for (int k = 0; k < pLines.size(); ++k) {
        QString line = pLines[k];
        // Quotes are doubled, and each line is wrapped with a blank inside its quotes. Lines are
        // joined by " + #13#10 + " and each ends with CR LF.
        line.replace(QLatin1Char('\''), QStringLiteral("''"));
        line = QStringLiteral("' ") + line + QStringLiteral(" '");
        if (k + 1 < pLines.size())
            line += QStringLiteral(" + #13#10 + ");
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

QStringList FromStringExpression(const QString& pText)
{
    QString text = pText;
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // A line with no quote is kept as it is. Otherwise only the text between the first and
        // last quote is read.
        const int first = line.indexOf(QLatin1Char('\''));
        if (first < 0) {
            lines.append(line);
            continue;
        }
        const QString part = line.mid(first, line.lastIndexOf(QLatin1Char('\'')) - first + 1);
        QString value;
        for (int k = 1; k < part.size(); ++k) {
            // A doubled quote yields one quote, and the first single quote ends the value.
            if (part[k] != QLatin1Char('\'')) {
                value += part[k];
            } else if (k + 1 < part.size() && part[k + 1] == QLatin1Char('\'')) {
                value += QLatin1Char('\'');
                ++k;
            } else {
                break;
            }
        }
        lines.append(value);
    }
    return lines;
}

} // namespace GridRules
