// The input vocabulary shared by the in-house controls: the input kind of a field, the one
// key filter that typed and pasted characters go through, the background colour rule of
// required, read-only and disabled fields, the lock taken around custom painting, and the
// few services (beep, today's date, Enter moving on) that every edit-like control needs.
#pragma once

#include <QChar>
#include <QColor>
#include <QDate>
#include <QString>
#include <functional>

class QFont;
class QLineEdit;
class QPaintDevice;
class QPalette;
class QWidget;

// Input kind of an edit field.
enum TCharType {
    ctAll,             // any text
    ctInteger,         // signed whole number
    ctFloat,           // signed decimal number
    ctDate,            // day.month.year
    ctPhoneFax,        // telephone or fax number
    ctIntegerUnsigned, // whole number without sign
    ctFloatUnsigned,   // decimal number without sign
    ctInvoice          // document number: digits and at most one minus sign
};

// Colours as the controls' properties hold them: 0x00BBGGRR for a plain colour, or a system
// colour (high byte 0xFF) that is resolved against the widget's palette when applied.
using TColor = quint32;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clTeal = 0x808000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlight = 0xFF00000D;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBtnShadow = 0xFF000010;
constexpr TColor clInfoBk = 0xFF000018;
constexpr TColor clMenuBar = 0xFF00001E;
// No colour: whatever would be painted stays as it is (an invalid QColor when resolved).
constexpr TColor clNone = 0x1FFFFFFF;

QColor ColorToQColor(TColor color, const QPalette& palette);

// Alignment of a control's text or of a grid column.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Background of required fields; every colour rule reads it.
extern TColor gRequiredColor;

// The colour rule of edit-like controls.
TColor FieldColor(bool readOnly, bool enabled, bool required);
// Paints the widget's input background (and its own background) in `color`.
void ApplyFieldColor(QWidget* widget, TColor color);

// What the key filter looks at of an edit: its text and selection.
struct TEditState
{
    QString text;
    int selStart = 0;
    int selLength = 0;
};
TEditState EditStateOf(const QLineEdit* edit);

// Whether `key` may be typed into an edit in `state` under `charType`. May convert `key`
// (a typed ',' or '.' becomes the decimal separator of a number, ',' becomes '.' in a date);
// never changes the edit.
bool IsCharAllowed(const TEditState& state, QChar& key, TCharType charType);
bool IsCharAllowed(const QLineEdit* edit, QChar& key, TCharType charType);

// Puts `pasted` through the key filter character by character, each against the text as it
// stands with the characters before it already inserted in place of the selection.
// On success `converted` holds the text with separators converted.
bool FilterPastedText(const TEditState& state, const QString& pasted, TCharType charType,
                      QString& converted);

// The text with every apostrophe doubled, for SQL string literals.
QString SQLSafe(const QString& text);

// True when the general number format of `value` has no decimal separator.
bool IsWholeNumber(long double value);

// The default system beep; replaceable so that a host or a test can hear it.
void DefaultBeep();
std::function<void()> SetBeepHandler(std::function<void()> handler);

// Today's date as the controls see it; replaceable for a host or a test.
QDate ControlsToday();
std::function<QDate()> SetTodayProvider(std::function<QDate()> provider);

// Passes digits, backspace and Esc; anything else beeps and answers no.
bool CheckDateChar(QChar c);
// Completes a short date ("5" -> "5.3.2023" in March 2023). False when the first character
// is not a digit; the text is then left as it is.
bool CompleteDateText(QString& text, const QDate& today);

// Dialogs built in code are scaled by their font's average character: X its width, Y the
// line height; a size of n horizontal units is MulDiv(n, X, 4), of n vertical ones
// MulDiv(n, Y, 8).
struct TDialogUnits
{
    int X;
    int Y;
};
TDialogUnits DialogUnits(const QFont& font);
int MulDiv(int n, int mul, int div);

// Moves the focus on from `widget` as the Tab key would.
void PostTabKey(QWidget* widget);

// Serialises the painting on one canvas: Lock and UnLock pair up on the same device,
// nest on the same thread and keep other threads out until the last UnLock.
class TCanvasLock
{
public:
    static void Lock(QPaintDevice* canvas);
    static void UnLock(QPaintDevice* canvas);
    // The state of a canvas's lock, so that callers (and tests) can wait for a condition
    // instead of for a time: the holder's nesting depth (0: free) and the threads blocked
    // in Lock.
    static int HeldDepth(QPaintDevice* canvas);
    static int Waiting(QPaintDevice* canvas);

    // Holds the lock for a scope.
    class Scope
    {
    public:
        explicit Scope(QPaintDevice* canvas) : FCanvas(canvas) { Lock(canvas); }
        ~Scope() { UnLock(FCanvas); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        QPaintDevice* FCanvas;
    };
};
