// Conversions of the dataset layer. Every text a user may see is formatted here by the
// project's rules (decimal comma, dates "dd.mm.yyyy"), never by the machine's locale.
#include "platform/dataset/Cell.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace DataSetValues
{
namespace
{
// Builds the exception without throwing it, so each caller writes throw ConvertError(...) with the
// message as the only argument.
EConvertError ConvertError(const QString& pText)
{
    return EConvertError(pText);
}

QString Quote(const QString& pText)
{
    return QStringLiteral("'%1'").arg(pText);
}

// Message for a conversion that no value of the given kind can make, naming the field, its type
// and the target kind in Czech.
EConvertError Unconvertible(TFieldType pFrom, const QString& pFieldName, const QString& pWhat)
{
    return ConvertError(QStringLiteral("Pole '%1' typu %2 nelze převést na %3.")
                            .arg(pFieldName, FieldTypeName(pFrom), pWhat));
}

// Types outside the three cases keep the full qint64 range and pass. For example 40000 throws for
// ftSmallint but passes for ftWord, while -1 throws for ftWord.
void CheckIntegerRange(TFieldType pType, qint64 pValue, const QString& pFieldName)
{
    qint64 lo = std::numeric_limits<qint64>::min();
    qint64 hi = std::numeric_limits<qint64>::max();
    switch (pType) {
    case ftSmallint: lo = -32768; hi = 32767; break;
    case ftWord: lo = 0; hi = 65535; break;
    case ftInteger: lo = std::numeric_limits<qint32>::min(); hi = std::numeric_limits<qint32>::max(); break;
    default: break;
    }
    if (pValue < lo || pValue > hi)
        throw ConvertError(QStringLiteral("Hodnota %1 je mimo rozsah pole '%2'.").arg(pValue).arg(pFieldName));
}

// Trims and lowercases first, so " ANO " gives true; English and Czech words and 1/0 are accepted,
// and on false pValue is left untouched.
bool ParseBoolean(const QString& pText, bool& pValue)
{
    const QString t = pText.trimmed().toLower();
    if (t == u"true" || t == u"t" || t == u"1" || t == u"ano" || t == u"yes") {
        pValue = true;
        return true;
    }
    if (t == u"false" || t == u"f" || t == u"0" || t == u"ne" || t == u"no") {
        pValue = false;
        return true;
    }
    return false;
}

bool ParseTime(const QString& pText, QTime& pTime)
{
    // Hours may have one digit and seconds are optional: "7:05" reads as 07:05:00.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const auto m = re.match(pText.trimmed());
    if (!m.hasMatch())
        return false;
    // The pattern admits 25:00 or 10:75; QTime is then invalid, so the result is false even though
    // pTime was already overwritten.
    pTime = QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    return pTime.isValid();
}

// Puts a space before each group of three digits counted from the right; it expects bare digits
// without a sign.
QString GroupDigits(const QString& pDigits)
{
    QString out;
    const int n = int(pDigits.size());
    for (int i = 0; i < n; ++i) {
        // For "1234567", n is 7 and a space goes before i = 1 and i = 4, giving "1 234 567".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(' ');
        out += pDigits[i];
    }
    return out;
}

QString FormatCurrency(double pValue)
{
    // Rounding the absolute value to whole cents first keeps sign and fraction apart: -1234.567
    // gives 123457 cents, hence "1 234" and "57".
    const qint64 cents = std::llround(std::fabs(pValue) * 100.0);
    const QString whole = GroupDigits(QString::number(cents / 100));
    // A negative value that rounds to zero cents, such as -0.004, prints as "0,00" with no minus.
    const QString sign = (pValue < 0 && cents != 0) ? QStringLiteral("-") : QString();
    return sign + whole + QLatin1Char(',') + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

QString TruncateChars(const QString& pText, int pSize)
{
    // If the UTF-16 length fits, the code-point count fits too, so the text is returned without
    // walking it.
    if (pSize <= 0 || pText.size() <= pSize)
        return pText;
    int count = 0;
    qsizetype i = 0;
    while (i < pText.size() && count < pSize) {
        // A valid surrogate pair advances two units but counts as one character, a lone surrogate
        // counts as one; "a😀b" with pSize 2 stops at i = 3, keeping "a😀".
        if (pText[i].isHighSurrogate() && i + 1 < pText.size() && pText[i + 1].isLowSurrogate())
            i += 2;
        else
            i += 1;
        ++count;
    }
    return pText.left(i);
}

// Wall-clock arithmetic by hand: local QDateTime objects consult the time-zone database on
// every construction, which would dominate filling a large table with dates.
namespace
{
constexpr qint64 MSecsPerDay = 86400000;
// Julian day of 1970-01-01, computed once at start-up, the zero point of stored date-times.
const qint64 EpochDay = QDate(1970, 1, 1).toJulianDay();
} // namespace

qint64 DateToMSecs(const QDate& pDate, const QTime& pTime)
{
    // An invalid time counts as midnight. For 1970-01-02 12:00 this gives 1 * 86400000 + 43200000
    // = 129600000.
    return (pDate.toJulianDay() - EpochDay) * MSecsPerDay + (pTime.isValid() ? pTime.msecsSinceStartOfDay() : 0);
}

qint64 DateTimeToMSecs(const QDateTime& pValue)
{
    // Uses only the wall-clock date and time of the value; its time zone or offset is ignored.
    return DateToMSecs(pValue.date(), pValue.time());
}

QDate MSecsToDate(qint64 pValue)
{
    // C++ division truncates toward zero, so negative values need one day less: -1 ms gives 0 days
    // with remainder -1, corrected to -1 day, that is 1969-12-31.
    qint64 days = pValue / MSecsPerDay;
    if (pValue % MSecsPerDay < 0)
        --days;
    return QDate::fromJulianDay(EpochDay + days);
}

QTime MSecsToTime(qint64 pValue)
{
    // The remainder is moved into 0..86399999, so -1 ms becomes 86399999, that is 23:59:59.999.
    qint64 rest = pValue % MSecsPerDay;
    if (rest < 0)
        rest += MSecsPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(rest));
}

QDateTime MSecsToDateTime(qint64 pValue)
{
    return QDateTime(MSecsToDate(pValue), MSecsToTime(pValue));
}

QString FormatFloat(double pValue)
{
    // Whole values below 1e15 print as plain integers, 3.0 giving "3"; others go through 'g' with
    // 15 digits and a comma, 2.5 giving "2,5" and 1e15 giving "1e+15".
    if (std::isfinite(pValue) && std::fabs(pValue) < 1e15 && pValue == std::trunc(pValue))
        return QString::number(qint64(pValue));
    QString text = QString::number(pValue, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool ParseFloat(const QString& pText, double& pValue)
{
    QString t = pText.trimmed();
    // A text with both separators, such as "1.234,5", is refused rather than read with one of them
    // taken as a group mark.
    if (t.isEmpty() || (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.'))))
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A text that reads as an infinity or NaN is refused, so stored floats stay finite.
    if (!ok || !std::isfinite(v))
        return false;
    pValue = v;
    return true;
}

bool ParseDateTime(const QString& pText, QDateTime& pValue)
{
    static const QRegularExpression czech(QStringLiteral(
        "^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QString t = pText.trimmed();
    int y = 0, mo = 0, d = 0;
    // The Czech form is tried first; m keeps whichever match succeeded, and both patterns hold the
    // time in groups 4 to 6.
    QRegularExpressionMatch m = czech.match(t);
    if (m.hasMatch()) {
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        y = m.captured(3).toInt();
    } else {
        m = iso.match(t);
        if (!m.hasMatch())
            return false;
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    }
    // The patterns check only digit counts, so "31.2.2024" reaches here and is refused by the
    // invalid QDate.
    const QDate date(y, mo, d);
    if (!date.isValid())
        return false;
    QTime time(0, 0);
    // Without a time part the value is midnight; "1.2.2024 24:00" is refused because QTime rejects
    // hour 24.
    if (!m.captured(4).isEmpty()) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!time.isValid())
            return false;
    }
    pValue = QDateTime(date, time);
    return true;
}

static TCell DateTimeCell(TFieldType pType, const QDateTime& pValue);

static TCell FromStringTyped(TFieldType pType, int pSize, const QString& pText, const QString& pFieldName)
{
    // Non-text kinds treat blank text as null; a text field keeps blanks, truncated to its size,
    // and an empty text becomes null through TCell::Text.
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text:
        return TCell::Text(TruncateChars(pText, pSize));
    case TFieldStorage::Integer: {
        const QString t = pText.trimmed();
        if (t.isEmpty())
            return TCell::Null();
        bool ok = false;
        // " 12 " reads as 12, but "12,0" or "12.5" is refused: integer fields accept no decimal
        // part from text.
        const qint64 v = t.toLongLong(&ok);
        if (!ok)
            throw ConvertError(QStringLiteral("%1 není platné celé číslo.").arg(Quote(pText)));
        CheckIntegerRange(pType, v, pFieldName);
        return TCell::Int(v);
    }
    case TFieldStorage::Float: {
        if (pText.trimmed().isEmpty())
            return TCell::Null();
        double v = 0;
        if (!ParseFloat(pText, v))
            throw ConvertError(QStringLiteral("%1 není platné číslo.").arg(Quote(pText)));
        return TCell::Real(v);
    }
    case TFieldStorage::Boolean: {
        if (pText.trimmed().isEmpty())
            return TCell::Null();
        bool v = false;
        if (!ParseBoolean(pText, v))
            throw ConvertError(QStringLiteral("%1 není platná logická hodnota.").arg(Quote(pText)));
        return TCell::Int(v ? 1 : 0);
    }
    case TFieldStorage::DateTime: {
        if (pText.trimmed().isEmpty())
            return TCell::Null();
        QDateTime v;
        QTime time;
        // ftTime first tries a bare time; otherwise, and for dates, a full date-time is parsed,
        // and DateTimeCell then keeps only the part the type stores.
        if (pType == ftTime && ParseTime(pText, time))
            v = QDateTime(QDate(1970, 1, 1), time);
        else if (!ParseDateTime(pText, v))
            throw ConvertError(QStringLiteral("%1 není platné datum.").arg(Quote(pText)));
        return DateTimeCell(pType, v);
    }
    }
    return TCell::Null();
}

static TCell FromIntegerTyped(TFieldType pType, int pSize, qint64 pValue, const QString& pFieldName)
{
    // Boolean storage turns any nonzero integer into 1; date-time fields refuse integers.
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: return TCell::Text(TruncateChars(QString::number(pValue), pSize));
    case TFieldStorage::Integer: CheckIntegerRange(pType, pValue, pFieldName); return TCell::Int(pValue);
    case TFieldStorage::Float: return TCell::Real(double(pValue));
    case TFieldStorage::Boolean: return TCell::Int(pValue != 0 ? 1 : 0);
    case TFieldStorage::DateTime: throw Unconvertible(pType, pFieldName, QStringLiteral("celé číslo"));
    }
    return TCell::Null();
}

static TCell FromFloatTyped(TFieldType pType, int pSize, double pValue, const QString& pFieldName)
{
    // Checked before the switch, so NaN and infinities are refused for every storage kind, text
    // included.
    if (!std::isfinite(pValue))
        throw ConvertError(QStringLiteral("Pole '%1' nepřijme nekonečnou hodnotu.").arg(pFieldName));
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: return TCell::Text(TruncateChars(FormatFloat(pValue), pSize));
    case TFieldStorage::Integer: {
        // Keeps llround within qint64, whose maximum is about 9.22e18. Rounding goes half away
        // from zero: 2.5 gives 3, -2.5 gives -3.
        if (std::fabs(pValue) > 9.2e18)
            throw ConvertError(QStringLiteral("Hodnota %1 je mimo rozsah pole '%2'.").arg(FormatFloat(pValue), pFieldName));
        const qint64 v = std::llround(pValue);
        CheckIntegerRange(pType, v, pFieldName);
        return TCell::Int(v);
    }
    case TFieldStorage::Float: return TCell::Real(pValue);
    case TFieldStorage::Boolean: return TCell::Int(pValue != 0 ? 1 : 0);
    case TFieldStorage::DateTime: throw Unconvertible(pType, pFieldName, QStringLiteral("číslo"));
    }
    return TCell::Null();
}

static TCell FromBooleanTyped(TFieldType pType, int pSize, bool pValue, const QString& pFieldName)
{
    switch (FieldStorageOf(pType)) {
    // "True" and "False" match ToString for Boolean storage, and ParseBoolean reads them back.
    case TFieldStorage::Text: return TCell::Text(TruncateChars(pValue ? QStringLiteral("True") : QStringLiteral("False"), pSize));
    case TFieldStorage::Integer: return TCell::Int(pValue ? 1 : 0);
    case TFieldStorage::Float: return TCell::Real(pValue ? 1 : 0);
    case TFieldStorage::Boolean: return TCell::Int(pValue ? 1 : 0);
    case TFieldStorage::DateTime: throw Unconvertible(pType, pFieldName, QStringLiteral("logickou hodnotu"));
    }
    return TCell::Null();
}

static TCell DateTimeCell(TFieldType pType, const QDateTime& pValue)
{
    if (!pValue.isValid())
        return TCell::Null();
    // ftDate drops the time; ftTime moves the time onto 1970-01-01, so its cell holds milliseconds
    // since midnight, 10:30 giving 37800000; other types keep both parts.
    if (pType == ftDate)
        return TCell::Int(DateToMSecs(pValue.date(), QTime()));
    if (pType == ftTime)
        return TCell::Int(DateToMSecs(QDate(1970, 1, 1), pValue.time()));
    return TCell::Int(DateTimeToMSecs(pValue));
}

static TCell FromDateTimeTyped(TFieldType pType, int pSize, const QDateTime& pValue, const QString& pFieldName)
{
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: {
        // Text comes from ToString of a date-time cell, "dd.MM.yyyy" with " hh:mm:ss" added unless
        // the time is midnight.
        if (!pValue.isValid())
            return TCell::Null();
        return TCell::Text(TruncateChars(ToString(ftDateTime, DateTimeCell(ftDateTime, pValue)), pSize));
    }
    case TFieldStorage::DateTime: return DateTimeCell(pType, pValue);
    default: throw Unconvertible(pType, pFieldName, QStringLiteral("datum"));
    }
}

TCell FromDate(TFieldType pType, int pSize, const QDate& pValue, const QString& pFieldName)
{
    if (!pValue.isValid())
        return TCell::Null();
    // Date and date-time fields store midnight of the day directly; other types go through
    // FromDateTimeTyped with the time set to midnight.
    if (pType == ftDate || pType == ftDateTime)
        return TCell::Int(DateToMSecs(pValue, QTime()));
    return FromDateTimeTyped(pType, pSize, QDateTime(pValue, QTime(0, 0)), pFieldName);
}

TCell FromString(const TField& pField, const QString& pText)
{
    // These field forms pass the field's type, size and name to the typed conversions, the name
    // serving only messages.
    return FromStringTyped(pField.DataType(), pField.Size(), pText, pField.FieldName());
}
TCell FromInteger(const TField& pField, qint64 pValue)
{
    return FromIntegerTyped(pField.DataType(), pField.Size(), pValue, pField.FieldName());
}
TCell FromFloat(const TField& pField, double pValue)
{
    return FromFloatTyped(pField.DataType(), pField.Size(), pValue, pField.FieldName());
}
TCell FromBoolean(const TField& pField, bool pValue)
{
    return FromBooleanTyped(pField.DataType(), pField.Size(), pValue, pField.FieldName());
}
TCell FromDateTime(const TField& pField, const QDateTime& pValue)
{
    return FromDateTimeTyped(pField.DataType(), pField.Size(), pValue, pField.FieldName());
}
TCell FromVariant(const TField& pField, const QVariant& pValue)
{
    return FromVariant(pField.DataType(), pField.Size(), pValue, pField.FieldName());
}

TCell FromVariant(TFieldType pType, int pSize, const QVariant& pValue, const QString& pFieldName)
{
    if (!pValue.isValid() || pValue.isNull())
        return TCell::Null();
    // Dispatch goes by the variant's stored type, not by the field; any type not listed, QString
    // included, goes through text parsing.
    switch (pValue.typeId()) {
    case QMetaType::Bool:
        return FromBooleanTyped(pType, pSize, pValue.toBool(), pFieldName);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar:
        return FromIntegerTyped(pType, pSize, pValue.toLongLong(), pFieldName);
    case QMetaType::ULongLong: {
        const qulonglong u = pValue.toULongLong();
        // Values above the qint64 maximum are refused before the cast, which would turn them
        // negative.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            throw ConvertError(QStringLiteral("Hodnota %1 je mimo rozsah pole '%2'.").arg(u).arg(pFieldName));
        return FromIntegerTyped(pType, pSize, qint64(u), pFieldName);
    }
    case QMetaType::Double: case QMetaType::Float:
        return FromFloatTyped(pType, pSize, pValue.toDouble(), pFieldName);
    case QMetaType::QDateTime:
        return FromDateTimeTyped(pType, pSize, pValue.toDateTime(), pFieldName);
    case QMetaType::QDate:
        return FromDate(pType, pSize, pValue.toDate(), pFieldName);
    case QMetaType::QTime:
        // A time into an ftTime field is stored as milliseconds since midnight; into other fields
        // it is placed on 1970-01-01.
        if (pType == ftTime)
            return pValue.toTime().isValid() ? TCell::Int(DateToMSecs(QDate(1970, 1, 1), pValue.toTime())) : TCell::Null();
        return FromDateTimeTyped(pType, pSize, QDateTime(QDate(1970, 1, 1), pValue.toTime()), pFieldName);
    default:
        return FromStringTyped(pType, pSize, pValue.toString(), pFieldName);
    }
}

QString ToString(TFieldType pType, const TCell& pCell)
{
    // Every null cell gives an empty text, whatever the type.
    if (pCell.null)
        return QString();
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: return pCell.s;
    case TFieldStorage::Integer: return QString::number(pCell.i);
    case TFieldStorage::Float: return FormatFloat(pCell.f);
    case TFieldStorage::Boolean: return pCell.i ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldStorage::DateTime: {
        const QDate date = MSecsToDate(pCell.i);
        const QTime time = MSecsToTime(pCell.i);
        if (pType == ftTime)
            return time.toString(QStringLiteral("hh:mm:ss"));
        const QString day = date.toString(QStringLiteral("dd.MM.yyyy"));
        // Midnight omits the time, so 0 gives "01.01.1970" while 129600000 gives "02.01.1970
        // 12:00:00"; ftTime shows only the time.
        if (pType == ftDate || time == QTime(0, 0))
            return day;
        return day + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
    }
    }
    return QString();
}

QString ToDisplayText(TFieldType pType, const TCell& pCell)
{
    if (pCell.null)
        return QString();
    // Only for display: Booleans as ANO/NE rather than True/False, currency with digit groups and
    // two decimals, as "1 234,57".
    if (pType == ftBoolean)
        return pCell.i ? QStringLiteral("ANO") : QStringLiteral("NE");
    if (pType == ftCurrency)
        return FormatCurrency(pCell.f);
    return ToString(pType, pCell);
}

qint64 ToInteger(TFieldType pType, const TCell& pCell, const QString& pFieldName)
{
    // Null reads as 0 here, as 0.0 in ToFloat and false in ToBoolean, so callers cannot tell null
    // from zero by these results.
    if (pCell.null)
        return 0;
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: {
        bool ok = false;
        const qint64 v = pCell.s.trimmed().toLongLong(&ok);
        if (!ok)
            throw ConvertError(QStringLiteral("%1 není platné celé číslo.").arg(Quote(pCell.s)));
        return v;
    }
    case TFieldStorage::Integer: case TFieldStorage::Boolean: return pCell.i;
    case TFieldStorage::Float:
        // Same guard as FromFloatTyped: beyond 9.2e18 llround would leave the qint64 range; within
        // it values are rounded, 2.5 to 3.
        if (std::fabs(pCell.f) > 9.2e18)
            throw ConvertError(QStringLiteral("Hodnota %1 pole '%2' není v rozsahu celých čísel.").arg(FormatFloat(pCell.f), pFieldName));
        return std::llround(pCell.f);
    case TFieldStorage::DateTime: throw Unconvertible(pType, pFieldName, QStringLiteral("celé číslo"));
    }
    return 0;
}

double ToFloat(TFieldType pType, const TCell& pCell, const QString& pFieldName)
{
    if (pCell.null)
        return 0;
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: {
        double v = 0;
        if (!ParseFloat(pCell.s, v))
            throw ConvertError(QStringLiteral("%1 není platné číslo.").arg(Quote(pCell.s)));
        return v;
    }
    case TFieldStorage::Integer: case TFieldStorage::Boolean: return double(pCell.i);
    case TFieldStorage::Float: return pCell.f;
    case TFieldStorage::DateTime: throw Unconvertible(pType, pFieldName, QStringLiteral("číslo"));
    }
    return 0;
}

bool ToBoolean(TFieldType pType, const TCell& pCell, const QString& pFieldName)
{
    if (pCell.null)
        return false;
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: {
        bool v = false;
        if (!ParseBoolean(pCell.s, v))
            throw ConvertError(QStringLiteral("%1 není platná logická hodnota.").arg(Quote(pCell.s)));
        return v;
    }
    case TFieldStorage::Integer: case TFieldStorage::Boolean: return pCell.i != 0;
    case TFieldStorage::Float: return pCell.f != 0;
    case TFieldStorage::DateTime: throw Unconvertible(pType, pFieldName, QStringLiteral("logickou hodnotu"));
    }
    return false;
}

QDateTime ToDateTime(TFieldType pType, const TCell& pCell, const QString& pFieldName)
{
    if (pCell.null)
        return QDateTime();
    switch (FieldStorageOf(pType)) {
    case TFieldStorage::Text: {
        QDateTime v;
        if (!ParseDateTime(pCell.s, v))
            throw ConvertError(QStringLiteral("%1 není platné datum.").arg(Quote(pCell.s)));
        return v;
    }
    case TFieldStorage::DateTime: return MSecsToDateTime(pCell.i);
    default: throw Unconvertible(pType, pFieldName, QStringLiteral("datum"));
    }
}

QVariant ToVariant(TFieldType pType, const TCell& pCell)
{
    if (pCell.null)
        return QVariant();
    switch (pType) {
    // The three narrow integer types come back as int; ftLargeint keeps qint64, and types not
    // listed come back as text.
    case ftSmallint: case ftInteger: case ftWord: return QVariant(int(pCell.i));
    case ftLargeint: return QVariant(pCell.i);
    case ftBoolean: return QVariant(pCell.i != 0);
    case ftFloat: case ftCurrency: return QVariant(pCell.f);
    case ftDate: return QVariant(MSecsToDate(pCell.i));
    case ftTime: return QVariant(MSecsToTime(pCell.i));
    case ftDateTime: return QVariant(MSecsToDateTime(pCell.i));
    default: return QVariant(pCell.s);
    }
}

int Compare(TFieldStorage pStorage, const TCell& pA, const TCell& pB, bool pCaseInsensitive)
{
    // Null sorts before any value and two nulls are equal.
    if (pA.null || pB.null)
        return pA.null == pB.null ? 0 : (pA.null ? -1 : 1);
    switch (pStorage) {
    case TFieldStorage::Text: {
        // QString::compare may return any negative or positive number; it is reduced to -1, 0 or 1
        // like the other branches.
        const int c = pA.s.compare(pB.s, pCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case TFieldStorage::Float:
        return pA.f < pB.f ? -1 : (pA.f > pB.f ? 1 : 0);
    default:
        // Integer, Boolean and date-time storage all compare the shared integer i.
        return pA.i < pB.i ? -1 : (pA.i > pB.i ? 1 : 0);
    }
}
} // namespace DataSetValues
