// A prepared report: sheets of positioned items with their final texts, independent of
// any output format. Exporters draw it; tests read it or its plain-text dump.
// All positions are millimetres from the sheet's top-left corner.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QtGui/qrgb.h>
#include <vector>

// A piece of text on one line, in one style. Its characters are text.mid(start, length)
// of its item; x is the left end and y the baseline, both relative to the item's rectangle.
struct TPreparedRun
{
    int start = 0;
    int length = 0;
    float x = 0;
    float y = 0;
    quint8 style = 0;        // TextStyleBits added to the item's font
};

enum class TPreparedKind : quint8 { Text, Rect, Line, Image, CheckBox };

// How a text item kept its whole value: its font made smaller than the template's, its
// box made taller than the template's (the band grew with it, or, on an object placed
// straight on a page, the text runs on below the box), and its lines going on in the item
// of the same name and text at the top of the next sheet (a band split across sheets).
enum TPreparedFit : quint8 { pfShrunk = 1, pfOverflow = 2, pfContinued = 4 };

struct TPreparedItem
{
    TPreparedKind kind = TPreparedKind::Text;
    QString name;
    // Rect of a line: from topLeft to bottomRight, not normalised.
    QRectF rect;
    // Text
    QString text;            // the final text, lines separated by "\n" as laid out
    std::vector<TPreparedRun> runs;
    float fontSize = 9;      // points
    quint8 fontStyle = 0;    // TextStyleBits
    quint8 fit = 0;          // TPreparedFit
    quint8 vAlign = 0;       // 0 top, 1 centre, 2 bottom: where the lines sit when the box grows
    QRgb color = 0xff000000;
    // Frame (Text, Rect, CheckBox) and the line of a Line
    quint8 frameSides = 0;
    float frameWidth = 0;
    QRgb frameColor = 0xff000000;
    QRgb fill = 0;           // alpha 0: no fill
    // CheckBox
    bool checked = false;
    quint8 checkStyle = 0;   // TfrxCheckStyle
    // Image: index into TPreparedReport::images
    int imageIndex = -1;
};

struct TPreparedPage
{
    QString name;            // the template page it comes from
    double width = 210;
    double height = 297;
    bool landscape = false;
    int page = 0;            // number within its page-number group
    int totalPages = 0;      // pages of that group
    int pageAll = 0;         // number over the whole report
    int totalPagesAll = 0;
    std::vector<TPreparedItem> items;
};

class TPreparedReport
{
public:
    std::vector<TPreparedPage> pages;
    std::vector<QImage> images;
    QString title;

    int Count() const { return static_cast<int>(pages.size()); }
    void Clear();
    // Every text item's text in sheet order, for searching.
    QStringList Texts(int page) const;
    // Plain-data form: one line per sheet and per item (kind, name, rectangle, text or
    // state, and "shrunk <size>", "overflow" or "continued" for a text that needed them),
    // stable enough for tests to compare.
    QString Dump() const;
};
