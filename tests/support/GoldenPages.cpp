/*
 * Turns a prepared report into a line-oriented text and checks it against a file under the golden
 * folder. SheetText reduces each sheet to a header line with counts, plus one line per printed
 * text or check box at its rounded top-left corner. GoldenText puts the sheet count in front and
 * joins the sheets in page order. CheckGoldenPages either writes that text or compares it with the
 * file and reports the first lines that differ.
 */
#include "tests/support/GoldenPages.h"

#include "platform/report/PreparedReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

int Mm(double value)
{
    // Rounds halfway cases away from zero, so 12.5 gives 13 and 12.49 gives 12.
    return int(std::lround(value));
}

QString Quoted(QString text)
{
    // Backslashes are doubled first so that the ones added for quotes and newlines are not doubled
    // again. A text with a line break stays on one golden line, its break written as the two
    // characters \n.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Position and quoted text of one printed item; y and x are the sort keys.
struct Line
{
    int y;
    int x;
    QString text;
};

QString SheetText(const TPreparedPage& pSheet)
{
    std::vector<Line> lines;
    int cells = 0, frames = 0, strokes = 0, images = 0;
    for (const TPreparedItem& item : pSheet.items) {
        // The smaller of the two edges is used, so a rectangle stored with its edges swapped still
        // gives its upper and left edge.
        const int y = Mm(std::min(item.rect.top(), item.rect.bottom()));
        const int x = Mm(std::min(item.rect.left(), item.rect.right()));
        switch (item.kind) {
        case TPreparedKind::Text:
            // A blank text prints nothing: with a frame it counts as an empty cell, and without
            // one it leaves no trace in the golden text.
            if (item.text.trimmed().isEmpty()) {
                if (item.frameSides)
                    ++cells;
                break;
            }
            // The font size is added only to a text marked pfShrunk, e.g. "Brno" 7.5pt, so a
            // change in fitting shows in the diff.
            lines.push_back({y, x, Quoted(item.text) + ((item.fit & pfShrunk)
                                                            ? QStringLiteral(" %1pt").arg(double(item.fontSize))
                                                            : QString())});
            break;
        case TPreparedKind::CheckBox:
            lines.push_back({y, x, item.checked ? QStringLiteral("[x]") : QStringLiteral("[ ]")});
            break;
        case TPreparedKind::Rect: ++frames; break;
        case TPreparedKind::Line: ++strokes; break;
        case TPreparedKind::Image: ++images; break;
        }
    }
    // The stable sort keeps items at the same rounded spot in the sheet's own item order, so
    // overlapping texts keep a fixed order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    QString out = QStringLiteral("sheet %1/%2 %3 %4, page %5/%6: %7 empty cells, %8 frames, %9 lines")
                      .arg(pSheet.pageAll).arg(pSheet.totalPagesAll)
                      .arg(pSheet.name, pSheet.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
                      .arg(pSheet.page).arg(pSheet.totalPages)
                      .arg(cells).arg(frames).arg(strokes);
    if (images)
        out += QStringLiteral(", %1 pictures").arg(images);
    out += QLatin1Char('\n');
    for (const Line& line : lines)
        out += QStringLiteral("  %1 %2 %3\n").arg(line.y, 3).arg(line.x, 3).arg(line.text);
    return out;
}

} // namespace

QString GoldenText(const TPreparedReport& pReport)
{
    QString out = QStringLiteral("%1 sheets\n").arg(pReport.Count());
    for (const TPreparedPage& sheet : pReport.pages)
        out += SheetText(sheet);
    return out;
}

void CheckGoldenPages(const QString& pPath, const TPreparedReport& pReport)
{
    const QString path = QStringLiteral(TRALVIN_TEST_GOLDEN "/") + pPath;
    const QString actual = GoldenText(pReport);
    // Only the value 1 turns on writing; an unset, empty or non-numeric variable gives 0 and the
    // pages are compared.
    if (qEnvironmentVariableIntValue("TRALVIN_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QSaveFile writes to a temporary file and replaces the golden file only on commit, so a
        // failed write leaves the old file in place.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(actual.toUtf8()) < 0 || !file.commit())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no golden pages " << path.toStdString() << " (scripts/update-golden.sh writes them)";
        return;
    }
    const QString expected = QString::fromUtf8(file.readAll());
    if (expected == actual)
        return;
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    // first ends at the first differing line; when one text is a prefix of the other, it stops at
    // the shorter length.
    int first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first])
        ++first;
    QString shown;
    for (int i = first; i < std::min<int>(first + 6, std::max(a.size(), b.size())); ++i)
        shown += QStringLiteral("line %1\n  golden:   %2\n  prepared: %3\n")
                     .arg(i + 1)
                     .arg(i < a.size() ? a[i] : QStringLiteral("<none>"), i < b.size() ? b[i] : QStringLiteral("<none>"));
    ADD_FAILURE() << "prepared pages differ from " << path.toStdString()
                  << " (after a deliberate change run scripts/update-golden.sh and review the diff)\n"
                  << shown.toStdString();
}
