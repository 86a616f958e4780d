// One stored value of the dataset layer and the conversions between the forms a field
// offers (text, numbers, variants, display text). Internal to platform/dataset: the rest of
// the program reads values through TField.
#pragma once

#include "platform/dataset/Field.h"

#include <QString>
#include <QVariant>

// A value in the storage kind of its field: text in `s` (the empty text is null), integers
// and Booleans in `i`, floats in `f`, date-times in `i` as milliseconds of a wall-clock
// value counted from 1970-01-01 00:00 without a time zone.
struct TCell
{
    bool null = true;
    qint64 i = 0;
    double f = 0;
    QString s;

    static TCell Null() { return TCell(); }
    static TCell Text(const QString& pText)
    {
        TCell c;
        c.null = pText.isEmpty();
        if (!c.null)
            c.s = pText;
        return c;
    }
    static TCell Int(qint64 pValue) { TCell c; c.null = false; c.i = pValue; return c; }
    static TCell Real(double pValue) { TCell c; c.null = false; c.f = pValue; return c; }
};

namespace DataSetValues
{
// Cuts a text to at most pSize characters (code points; a surrogate pair is never split).
// pSize <= 0 keeps the whole text.
QString TruncateChars(const QString& pText, int pSize);

qint64 DateToMSecs(const QDate& pDate, const QTime& pTime);
qint64 DateTimeToMSecs(const QDateTime& pValue);
QDate MSecsToDate(qint64 pValue);
QTime MSecsToTime(qint64 pValue);
QDateTime MSecsToDateTime(qint64 pValue);

// Conversions into a field's storage; they raise EConvertError with a Czech message.
TCell FromString(const TField& pField, const QString& pText);
TCell FromInteger(const TField& pField, qint64 pValue);
TCell FromFloat(const TField& pField, double pValue);
TCell FromBoolean(const TField& pField, bool pValue);
TCell FromDateTime(const TField& pField, const QDateTime& pValue);
TCell FromVariant(const TField& pField, const QVariant& pValue);
TCell FromDate(TFieldType pType, int pSize, const QDate& pValue, const QString& pFieldName);
// The same for a bare type, used by filters and look-ups before a value meets a field.
TCell FromVariant(TFieldType pType, int pSize, const QVariant& pValue, const QString& pFieldName);

QString ToString(TFieldType pType, const TCell& pCell);
qint64 ToInteger(TFieldType pType, const TCell& pCell, const QString& pFieldName);
double ToFloat(TFieldType pType, const TCell& pCell, const QString& pFieldName);
bool ToBoolean(TFieldType pType, const TCell& pCell, const QString& pFieldName);
QDateTime ToDateTime(TFieldType pType, const TCell& pCell, const QString& pFieldName);
QVariant ToVariant(TFieldType pType, const TCell& pCell);
QString ToDisplayText(TFieldType pType, const TCell& pCell);

// Ordering of two cells of one storage kind; null comes first. Text compares by UTF-16
// code units, optionally without regard to case.
int Compare(TFieldStorage pStorage, const TCell& pA, const TCell& pB, bool pCaseInsensitive);
// The project's number texts: a decimal comma, no digit groups, up to 15 significant digits.
QString FormatFloat(double pValue);
// Parses "12,5", "12.5", "-3" and blanks around; false when it is no number.
bool ParseFloat(const QString& pText, double& pValue);
// Parses "dd.mm.yyyy" (one- or two-digit day and month), "yyyy-mm-dd", either with an
// optional time "hh:mm[:ss]"; false for anything else.
bool ParseDateTime(const QString& pText, QDateTime& pValue);
}
