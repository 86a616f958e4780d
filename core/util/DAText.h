// Text helpers shared by the report-data code of every year and by the product-family
// code: padding, searching and replacing without regard to case, checks of Czech
// establishment and subject identifiers, e-mail syntax and rounding. Positions are
// 1-based, as in the rest of the program's text handling.
#pragma once

#include <QChar>
#include <QString>

QString PadLeft(QChar pChar, const QString& pText, int pLength);
QString PadRight(QChar pChar, const QString& pText, int pLength);
// Every apostrophe doubled, for SQL literals.
QString DoubleQuotes(const QString& pText);
// Every occurrence of pOld replaced by pNew, case ignored; nothing happens for an empty pOld.
void ReplaceAllIgnoreCase(QString& pText, const QString& pOld, const QString& pNew);
// Non-overlapping occurrences of pSub, counted from the left; 0 for an empty pSub.
int CountOccurrences(const QString& pSub, const QString& pText);
// False for the empty text; True when every character is a letter or a decimal digit.
bool IsAlphaNumeric(const QString& pText);
// True when the text contains one of "0" to "9".
bool ContainsDigit(const QString& pText);
// 1-based position of pSub at or after pFrom; 0 when not found or either text is empty.
int PosFrom(const QString& pSub, const QString& pText, int pFrom);
// The text after the first occurrence of pSub; empty when there is none.
QString TextAfter(const QString& pSub, const QString& pText);
// The text from 1-based position pFrom to the end.
QString CopyFrom(const QString& pText, int pFrom);
QString IncludeTrailingText(const QString& pSuffix, const QString& pText);
QString ExcludeTrailingText(const QString& pSuffix, const QString& pText);

// Identification numbers of a company (IČO): equal after trimming and left-padding with
// "0" to 8 characters.
bool SameIco(const QString& pIco1, const QString& pIco2);
// One of the 14 region letters "ASULKHEPCJBMTZ", in any case.
bool IsRegionLetter(const QString& pChar);
// Establishment (IČZ "CZ"), collection point (IČS "CS") and municipality (IČOB "CO")
// numbers: two letters, a region letter and five digits.
bool IsValidIcz(const QString& pText);
bool IsValidIcs(const QString& pText);
bool IsValidIcob(const QString& pText);
// Operating unit number (IČP): ten digits starting with "1".
bool IsValidIcp(const QString& pText);

bool IsValidEmailAddress(const QString& pText);

// Rounded to pDigits decimals, halves away from zero.
double RoundToDecimals(unsigned char pDigits, double pValue);
