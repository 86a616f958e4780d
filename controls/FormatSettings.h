// Number and date conversions of the in-house controls. The controls convert what the user
// types by the program's own rules (decimal comma and day.month.year by default), never by
// the machine's locale, so a field behaves the same on every computer. The format in force
// can be replaced as a whole, which is how tests and hosts with other conventions choose it.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>

struct TFormatSettings
{
    QChar DecimalSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('.');
    // Order of day, month and year is taken from the letters d, M and y.
    QString ShortDateFormat = QStringLiteral("d.M.yyyy");
};

// The format the controls use; the default is the Czech one.
const TFormatSettings& UserFormatSettings();
// Replaces the format in force and returns the previous one.
TFormatSettings SetUserFormatSettings(const TFormatSettings& settings);

// General number format with 15 significant digits: "2,5", "100", "1E20", "1,5E-5".
QString FloatToStr(long double value, const TFormatSettings& fs = UserFormatSettings());
// Blanks around the number, an optional sign, digits with the decimal separator, an optional
// exponent. False for anything else, and for values beyond the range of the type.
bool TryStrToFloat(const QString& text, long double& value,
                   const TFormatSettings& fs = UserFormatSettings());

// Two or three numbers separated by the date separator, in the order of the short date
// format; a missing year is the current one, a year of one or two digits is taken within
// the fifty years around today.
bool TryStrToDate(const QString& text, QDate& date, const QDate& today,
                  const TFormatSettings& fs = UserFormatSettings());
QString DateToStr(const QDate& date, const TFormatSettings& fs = UserFormatSettings());
