/*
 * Both folder setters pass the value through IncludeBackslash, so a stored folder ends in a
 * backslash unless it is empty.
 */
#include "core/report/DAFastReportType.h"

QString TFRParams::IncludeBackslash(const QString& Value)
{
    if (Value.isEmpty() || Value.endsWith(QLatin1Char('\\')))
        return Value;
    return Value + QLatin1Char('\\');
}

void TFRParams::SetDefaultDir(const QString& Value)
{
    fvDefaultDir = IncludeBackslash(Value);
}

void TFRParams::SetUserDir(const QString& Value)
{
    fvUserDir = IncludeBackslash(Value);
}
