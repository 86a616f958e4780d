// Conversions of report texts that several units of the DS2012 module share: dates written
// "yyyy-mm-dd" and quantities as the forms write them.
#pragma once

#include <QDate>
#include <QString>

// The date of characters 1 to 4 (year), 6 to 7 (month) and 9 to 10 (day); a null date when
// any of them is no number or they make no date.
QDate XmlTextToDate(const QString& pText);

// A quantity: an optional sign, digits, and "." or "," as the decimal separator, blanks
// around allowed, no digit grouping, no exponent. The machine's and the user's number
// formats take no part, so "12.5" and "12,5" are both 12.5 everywhere. False (pValue 0)
// for anything else; the empty text is 0 and counts as a number.
bool XmlTextToNumber(const QString& pText, double& pValue);

// A yes/no element of a report: "true" in any case and "1" mean yes, anything else (an
// empty or missing element among them) no.
bool XmlTextJeAno(const QString& pText);
