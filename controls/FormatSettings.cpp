// Conversions of numbers and dates for the in-house controls (see FormatSettings.h).
#include "controls/FormatSettings.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The format in force, shared by every conversion called with the default argument. It starts from
// the member defaults of TFormatSettings, and SetUserFormatSettings replaces it as a whole.
TFormatSettings g_settings;

constexpr int kPrecision = 15; // significant digits of the general format

// Only the plain space counts as a blank. A tab or other whitespace stays in the text and makes a
// number or date invalid.
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

QString TrimBlanks(const QString& text)
{
    int from = 0;
    int to = int(text.size());
    while (from < to && IsBlank(text.at(from)))
        ++from;
    while (to > from && IsBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

} // namespace

const TFormatSettings& UserFormatSettings()
{
    return g_settings;
}

TFormatSettings SetUserFormatSettings(const TFormatSettings& settings)
{
    // The old value is returned by copy, so a test or host can put it back afterwards.
    TFormatSettings previous = g_settings;
    g_settings = settings;
    return previous;
}

QString FloatToStr(long double value, const TFormatSettings& fs)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Rounded to the precision: "d.dddddddddddddde±x".
    char buffer[64];
    // A precision of kPrecision - 1 in %Le gives 15 significant digits of the magnitude, and the
    // sign is added separately. For example, 2.5 prints as "2.50000000000000e+00", which gives
    // digits "25" and pointPos 1, so the result is "2,5".
    std::snprintf(buffer, sizeof buffer, "%.*Le", kPrecision - 1, std::fabs(value));
    const QString raw = QString::fromLatin1(buffer);
    const int ePos = int(raw.indexOf(QLatin1Char('e')));
    QString digits = raw.left(ePos);
    digits.remove(QLatin1Char('.'));
    // Trailing zeros are dropped, but at least one digit always remains.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    // Position of the decimal point counted from the first digit.
    const int pointPos = raw.mid(ePos + 1).toInt() + 1;

    QString result = value < 0 ? QStringLiteral("-") : QString();
    // Exponent form is used when the point lies beyond the 15 digits, or when more than three
    // zeros would follow it. For 1E20 the digits are "1" and pointPos is 21, giving "1E20". For
    // 0.000015 the digits are "15" and pointPos is -4, giving "1,5E-5".
    if (pointPos > kPrecision || pointPos < -3) {
        result += digits.at(0);
        if (digits.size() > 1)
            result += fs.DecimalSeparator + digits.mid(1);
        result += QLatin1Char('E') + QString::number(pointPos - 1);
    } else if (pointPos <= 0) {
        // Here pointPos is between -3 and 0. For example, 0.0012 has digits "12" and pointPos -2,
        // giving "0," then "00" then "12", which is "0,0012".
        result += QLatin1Char('0') + QString(fs.DecimalSeparator) + QString(-pointPos, QLatin1Char('0')) + digits;
    } else if (digits.size() <= pointPos) {
        // A whole number is padded with zeros up to the point. For example, 100 has digits "1" and
        // pointPos 3, giving "100".
        result += digits + QString(pointPos - digits.size(), QLatin1Char('0'));
    } else {
        result += digits.left(pointPos) + fs.DecimalSeparator + digits.mid(pointPos);
    }
    return result;
}

bool TryStrToFloat(const QString& text, long double& value, const TFormatSettings& fs)
{
    const QString s = TrimBlanks(text);
    // Rewritten into the plain form that the locale-free parser reads.
    std::string plain;
    int i = 0;
    const int n = int(s.size());
    auto digitsFrom = [&](int& pos) {
        int count = 0;
        while (pos < n && s.at(pos) >= QLatin1Char('0') && s.at(pos) <= QLatin1Char('9')) {
            plain += char(s.at(pos).unicode());
            ++pos;
            ++count;
        }
        return count;
    };
    // A '+' sign is read but not copied, because std::from_chars does not accept a leading plus.
    if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
        if (s.at(i) == QLatin1Char('-'))
            plain += '-';
        ++i;
    }
    int mantissaDigits = digitsFrom(i);
    // Only the configured separator is accepted. With the default comma, "2.5" stops at the dot
    // and then fails the i != n check.
    if (i < n && s.at(i) == fs.DecimalSeparator) {
        plain += '.';
        ++i;
        mantissaDigits += digitsFrom(i);
    }
    // No digit around the separator, as in "", "-" or ",", means there is no number.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e'))) {
        plain += 'e';
        ++i;
        if (i < n && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
            plain += char(s.at(i).unicode());
            ++i;
        }
        // An exponent letter needs digits after it, so "1e" or "1e+" is rejected.
        if (digitsFrom(i) == 0)
            return false;
    }
    // Anything left over, such as letters, grouping separators or inner blanks, rejects the whole
    // text.
    if (i != n)
        return false;
    long double parsed = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    // An overflow is reported through ec. value is written only on success and is otherwise left
    // as it was.
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool TryStrToDate(const QString& text, QDate& date, const QDate& today, const TFormatSettings& fs)
{
    const QStringList parts = TrimBlanks(text).split(fs.DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int numbers[3] = {0, 0, 0};
    for (int k = 0; k < parts.size(); ++k) {
        const QString part = TrimBlanks(parts.at(k));
        // Each part must be 1 to 4 digits after its own blanks are trimmed, so "1. 2. 2024" is
        // accepted.
        if (part.isEmpty() || part.size() > 4)
            return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        numbers[k] = part.toInt();
    }

    // Order of the parts as the short date format writes them.
    const QString format = fs.ShortDateFormat.toLower();
    // The positions of the letters decide the order. With the default "d.m.yyyy" they are 0, 2 and
    // 4, so the order is day, month, year.
    const int dPos = int(format.indexOf(QLatin1Char('d')));
    const int mPos = int(format.indexOf(QLatin1Char('m')));
    const int yPos = int(format.indexOf(QLatin1Char('y')));
    int day = 0, month = 0, year = today.year();
    if (parts.size() == 2) {
        // Without a year: day and month in their own order.
        if (dPos >= 0 && mPos >= 0 && mPos < dPos) {
            month = numbers[0];
            day = numbers[1];
        } else {
            day = numbers[0];
            month = numbers[1];
        }
    } else {
        struct Slot { int pos; int* target; };
        // The slots are sorted by their position in the format, and the parts are assigned in that
        // order. A letter missing from the format has position -1 and so takes the first part.
        Slot order[3] = {{dPos, &day}, {mPos, &month}, {yPos, &year}};
        std::sort(std::begin(order), std::end(order),
                  [](const Slot& a, const Slot& b) { return a.pos < b.pos; });
        for (int k = 0; k < 3; ++k)
            *order[k].target = numbers[k];
        // The year part may stand anywhere; its digit count decides the century rule.
        const int yearIndex = int(std::find_if(std::begin(order), std::end(order),
                                               [&](const Slot& s) { return s.target == &year; })
                                  - std::begin(order));
        // A year of one or two digits is placed within the hundred years starting fifty years
        // back. For example, with today in 2024 the base is 1974 and 1900 is added: 30 becomes
        // 1930, which is below 1974, so it becomes 2030; 80 becomes 1980.
        if (TrimBlanks(parts.at(yearIndex)).size() <= 2) {
            const int centuryBase = today.year() - 50;
            year += centuryBase / 100 * 100;
            if (year < centuryBase)
                year += 100;
        }
    }
    // Impossible dates such as 31.2. or month 13 are rejected, and date is then left as it was.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

QString DateToStr(const QDate& date, const TFormatSettings& fs)
{
    // The format's letters, each run standing for one part; other characters are literal.
    const QString& f = fs.ShortDateFormat;
    QString result;
    // Each run of equal letters, case ignored, is one part. For 5 March 2024, "d.M.yyyy" gives
    // "5.3.2024" and "dd.MM.yy" gives "05.03.24". A '/' becomes the date separator, and any other
    // character, a '.' included, is copied literally.
    for (int i = 0; i < f.size();) {
        const QChar c = f.at(i).toLower();
        int run = 1;
        while (i + run < f.size() && f.at(i + run).toLower() == c)
            ++run;
        if (c == QLatin1Char('d'))
            result += QString::number(date.day()).rightJustified(run >= 2 ? 2 : 1, QLatin1Char('0'));
        else if (c == QLatin1Char('m'))
            result += QString::number(date.month()).rightJustified(run >= 2 ? 2 : 1, QLatin1Char('0'));
        else if (c == QLatin1Char('y'))
            result += run <= 2 ? QString::number(date.year() % 100).rightJustified(2, QLatin1Char('0'))
                               : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
        else if (c == QLatin1Char('/'))
            result += QString(run, fs.DateSeparator);
        else
            result += QString(run, f.at(i));
        i += run;
    }
    return result;
}
