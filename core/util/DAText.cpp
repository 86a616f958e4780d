/*
 * Text helpers: padding, 1-based searching and copying, case-insensitive replacing, validation of
 * Czech identification numbers and e-mail addresses, and rounding. The establishment-number
 * validators share one check that differs only in the prefix. The e-mail check is a
 * character-by-character state machine driven by the atom and label character classes defined
 * here.
 */
#include "DAText.h"

#include <QList>
#include <QStringView>
#include <cmath>

namespace {

const QString RegionLetters = QStringLiteral("ASULKHEPCJBMTZ");

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool AllAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
    }
    return true;
}

// Two-letter prefix, a region letter and five digits, after trimming.
bool IsValidEstablishmentNumber(const QString& text, QStringView prefix)
{
    const QString trimmed = text.trimmed();
    return trimmed.size() == 8 && QStringView(trimmed).left(2).compare(prefix, Qt::CaseInsensitive) == 0
        && IsRegionLetter(trimmed.mid(2, 1)) && AllAsciiDigits(QStringView(trimmed).mid(3));
}

// Characters allowed unquoted in the local part of an address: ASCII letters and digits, the
// listed symbols, and any code from 128 to 255.
bool IsAtomChar(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    if (c >= 128 && c <= 255)
        return true;
    switch (c) {
    case u'!': case u'#': case u'$': case u'%': case u'&': case u'\'': case u'*': case u'+': case u'-':
    case u'=': case u'?': case u'^': case u'_': case u'{': case u'|': case u'}': case u'~': case u'`':
        return true;
    default:
        return false;
    }
}

bool IsLabelChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A domain label may also start with "-" or "_". After the start, only letters, digits and hyphens
// are accepted, through states 7 and 8.
bool IsLabelStartChar(char16_t c)
{
    return IsLabelChar(c) || c == u'-' || c == u'_';
}

} // namespace

QString PadLeft(QChar pChar, const QString& pText, int pLength)
{
    // Never truncates: a text already at or beyond pLength comes back unchanged, and a pLength of
    // 0 or less does the same.
    return pText.size() >= pLength ? pText : QString(pLength - pText.size(), pChar) + pText;
}

QString PadRight(QChar pChar, const QString& pText, int pLength)
{
    return pText.size() >= pLength ? pText : pText + QString(pLength - pText.size(), pChar);
}

QString DoubleQuotes(const QString& pText)
{
    return QString(pText).replace(QLatin1Char('\''), QStringLiteral("''"));
}

void ReplaceAllIgnoreCase(QString& pText, const QString& pOld, const QString& pNew)
{
    if (!pOld.isEmpty())
        pText.replace(pOld, pNew, Qt::CaseInsensitive);
}

int CountOccurrences(const QString& pSub, const QString& pText)
{
    if (pSub.isEmpty())
        return 0;
    int count = 0;
    // The search resumes after the end of each match, so "aa" in "aaaa" counts 2, not 3.
    for (qsizetype at = pText.indexOf(pSub); at >= 0; at = pText.indexOf(pSub, at + pSub.size()))
        ++count;
    return count;
}

bool IsAlphaNumeric(const QString& pText)
{
    if (pText.isEmpty())
        return false;
    // Converted to UCS-4 so that a character outside the basic plane is tested as one letter, not
    // as two surrogates.
    for (char32_t c : pText.toUcs4()) {
        if (!QChar::isLetter(c) && !QChar::isDigit(c))
            return false;
    }
    return true;
}

bool ContainsDigit(const QString& pText)
{
    for (QChar c : pText) {
        if (IsAsciiDigit(c))
            return true;
    }
    return false;
}

int PosFrom(const QString& pSub, const QString& pText, int pFrom)
{
    if (pSub.isEmpty() || pText.isEmpty())
        return 0;
    // A pFrom below 1 counts as 1. For "b" in "abcb" from 3, the search starts at index 2, finds
    // index 3 and returns 4.
    const qsizetype at = pText.indexOf(pSub, std::max(pFrom, 1) - 1);
    return at < 0 ? 0 : int(at + 1);
}

QString TextAfter(const QString& pSub, const QString& pText)
{
    if (pSub.isEmpty())
        return QString();
    const qsizetype at = pText.indexOf(pSub);
    return at < 0 ? QString() : pText.mid(at + pSub.size());
}

QString CopyFrom(const QString& pText, int pFrom)
{
    return pText.mid(std::max(pFrom, 1) - 1);
}

QString IncludeTrailingText(const QString& pSuffix, const QString& pText)
{
    return pText.endsWith(pSuffix) ? pText : pText + pSuffix;
}

QString ExcludeTrailingText(const QString& pSuffix, const QString& pText)
{
    // An empty suffix leaves the text alone, while IncludeTrailingText with an empty suffix also
    // returns the text unchanged.
    return !pSuffix.isEmpty() && pText.endsWith(pSuffix) ? pText.left(pText.size() - pSuffix.size()) : pText;
}

bool SameIco(const QString& pIco1, const QString& pIco2)
{
    auto normal = [](const QString& ico) {
        const QString trimmed = ico.trimmed();
        // A blank stays blank, so two blank numbers are equal but a blank never equals "0". "123"
        // becomes "00000123", and a number longer than 8 characters is compared as it is.
        return trimmed.isEmpty() ? trimmed : PadLeft(QLatin1Char('0'), trimmed, 8);
    };
    return normal(pIco1) == normal(pIco2);
}

bool IsRegionLetter(const QString& pChar)
{
    return pChar.size() == 1 && RegionLetters.contains(pChar.toUpper());
}

bool IsValidIcz(const QString& pText)
{
    return IsValidEstablishmentNumber(pText, u"CZ");
}

bool IsValidIcs(const QString& pText)
{
    return IsValidEstablishmentNumber(pText, u"CS");
}

bool IsValidIcob(const QString& pText)
{
    return IsValidEstablishmentNumber(pText, u"CO");
}

bool IsValidIcp(const QString& pText)
{
    // Ten characters, all digits (so the number fits 64 bits), the first one "1"; blanks
    // around the number are not accepted.
    return pText.size() == 10 && AllAsciiDigits(pText) && pText.at(0) == QLatin1Char('1');
}

bool IsValidEmailAddress(const QString& pText)
{
    // States: 0 start of the local part, 1 in an atom, 2 in a quoted string, 3 after a backslash
    // there, 4 after the closing quote, 5 after a dot in the local part, 6 start of a domain
    // label, 7 in a label, 8 after a hyphen in a label. -1 rejects at once.
    int state = 0;
    int dotsInDomain = 0;
    for (QChar qc : pText) {
        const char16_t c = qc.unicode();
        switch (state) {
        case 0:
            state = IsAtomChar(c) ? 1 : c == u'"' ? 2 : -1;
            break;
        case 1:
            state = c == u'@' ? 6 : c == u'.' ? 5 : IsAtomChar(c) ? 1 : -1;
            break;
        case 2:
            // Inside quotes, any code up to 255 except CR is taken. A backslash makes the next
            // character, whatever it is, part of the string.
            state = c == u'\\' ? 3 : c == u'"' ? 4 : (c <= 255 && c != 13) ? 2 : -1;
            break;
        case 3:
            state = 2;
            break;
        case 4:
            state = c == u'@' ? 6 : c == u'.' ? 5 : -1;
            break;
        case 5:
            state = IsAtomChar(c) ? 1 : c == u'"' ? 2 : -1;
            break;
        case 6:
            state = IsLabelStartChar(c) ? 7 : -1;
            break;
        case 7:
            if (c == u'.') {
                ++dotsInDomain;
                state = 6;
            } else {
                state = c == u'-' ? 8 : IsLabelChar(c) ? 7 : -1;
            }
            break;
        case 8:
            state = IsLabelChar(c) ? 7 : c == u'-' ? 8 : -1;
            break;
        }
        if (state < 0)
            return false;
    }
    if (state != 7 || dotsInDomain < 1)
        return false;
    // A last label of one character ("x@domena.c") is no top-level domain.
    return pText.at(pText.size() - 2) != QLatin1Char('.');
}

double RoundToDecimals(unsigned char pDigits, double pValue)
{
    const double scale = std::pow(10.0, pDigits);
    // Half is added with the value's sign before truncating. 1.25 at one digit gives 12.5 + 0.5 =
    // 13, so 1.3. -1.25 gives -13, so -1.3.
    const double shifted = pValue * scale + (pValue < 0 ? -0.5 : 0.5);
    return std::trunc(shifted) / scale;
}
