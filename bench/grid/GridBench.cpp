// Measures the data grid over an in-memory table of 100,000 rows: a full-text find that
// runs through every row without a match, a date search that examines every row, and
// stretching 50 columns when the grid is resized. Prints the time of each step; run with
// QT_QPA_PLATFORM=offscreen where there is no display.
#include "controls/ADBGrid.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RecordingMessageService messages;
    RecordingMessageService::Scope scope(messages);
    const int rows = 100000;

    TClientDataSet t;
    t.FieldDefs().Add(QStringLiteral("N"), ftInteger);
    t.FieldDefs().Add(QStringLiteral("NAZEV"), ftString, 60);
    t.FieldDefs().Add(QStringLiteral("DATUM"), ftDate);
    t.CreateDataSet();
    t.DisableControls();
    for (int i = 0; i < rows; ++i) {
        t.Append();
        t.Fields(0)->SetAsInteger(i);
        t.Fields(1)->SetAsString(QStringLiteral("Odpad číslo %1 z evidence").arg(i));
        t.Fields(2)->SetAsDate(QDate(2000, 1, 1).addDays(i));
        t.Post();
    }
    t.EnableControls();
    t.First();
    TDataSource source;
    source.SetDataSet(&t);
    TADBGrid grid;
    grid.SetDataSource(&source);
    grid.AddColumnsForFields();
    grid.resize(800, 600);

    // full-text find without a match: Ctrl+F3 repeats the find text without the dialog
    grid.SetFindField(QStringLiteral("NAZEV"));
    grid.SetFindString(QStringLiteral("kiwi"));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F3, Qt::ControlModifier);
    QElapsedTimer timer;
    timer.start();
    QApplication::sendEvent(&grid, &repeat);
    std::printf("full-text find through %d rows, no match: %.3f s (%s)\n", rows, timer.nsecsElapsed() / 1e9,
                messages.calls.size() == 1 ? "not found, as expected" : "UNEXPECTED");

    // date search: "1.1.199" has no match from its fifth character on, so the last key
    // examines every row from the first
    grid.SetFindField(QStringLiteral("DATUM"));
    grid.ColorTitle(2);
    for (QChar c : QStringLiteral("1.1.199"))
        grid.DoHotFind(c);
    timer.restart();
    grid.DoHotFind(QLatin1Char('9'));
    std::printf("date search through %d rows, no match: %.3f s (record %d)\n", rows, timer.nsecsElapsed() / 1e9, t.RecNo());

    // stretching 50 columns
    TADBGrid wide;
    wide.SetDataSource(&source);
    for (int c = 0; c < 50; ++c) {
        TGridColumn column;
        column.FieldName = QStringLiteral("N");
        column.Caption = QStringLiteral("Sloupec %1").arg(c);
        column.Width = 40 + c;
        wide.Columns().append(column);
    }
    wide.ColumnsChanged();
    wide.resize(1200, 400);
    wide.show();
    const int rounds = 200;
    qint64 total = 0;
    for (int r = 0; r < rounds; ++r) {
        // the widths as designed, so that every round stretches all 50 anew
        for (int c = 0; c < 50; ++c)
            wide.Columns()[c].Width = 40 + c + (r % 2);
        timer.restart();
        wide.StretchColumns();
        total += timer.nsecsElapsed();
    }
    int sum = 0;
    for (const TGridColumn& c : wide.Columns())
        sum += c.Width;
    std::printf("columns fill %d of %d pixels\n", sum + 50 + 1, wide.ClientWidth());
    std::printf("stretching 50 columns: %.3f ms on average of %d resizes\n", total / 1e6 / rounds, rounds);
    return 0;
}
