// Value conversions of the document layer. The rules are fixed here rather than taken from
// the machine's locale so that a report reads the same on every computer.
#include "platform/xml/XmlValue.h"

#include "platform/xml/XmlErrors.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Target type name for the 32-bit conversions. TypeName calls every integer value "Int64", so an
// Int32 read of the integer 5000000000 fails with "Overflow while converting variant of type
// (Int64) into type (Integer)".
const QString kTypeInteger = QStringLiteral("Integer");
const QString kTypeInt64 = QStringLiteral("Int64");
const QString kTypeBoolean = QStringLiteral("Boolean");
const QString kTypeString = QStringLiteral("String");

[[noreturn]] void ThrowCast(const TXMLValue& value, const QString& target)
{
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(value.TypeName(), target));
}

[[noreturn]] void ThrowOverflow(const TXMLValue& value, const QString& target)
{
    throw EVariantOverflowError(QStringLiteral("Overflow while converting variant of type (%1) into type (%2)")
                                    .arg(value.TypeName(), target));
}

bool IsXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Strips only the four XML white-space characters from both ends. Other blanks, such as a no-break
// space, stay in the text and make every parser below reject it. The returned view points into the
// caller's string, so that string must outlive it.
QStringView Trimmed(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && IsXmlSpace(s[b]))
        ++b;
    while (e > b && IsXmlSpace(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

// Result of reading a number: a value, or "too large for 64 bits", or "not a number".
struct TNumber
{
    bool Valid = false;
    // Overflow is set only together with Valid. In that case Value stays 0 and must not be read.
    bool Overflow = false;
    std::int64_t Value = 0;
};

// Whole numbers: optional sign, then decimal digits, or "$"/"0x" and hexadecimal digits.
TNumber ParseInteger(QStringView s)
{
    TNumber r;
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, such as "-", "$" or "0x", is not an integer here.
    // ToInteger and XmlValueToBool then try ParseDecimal, which rejects these texts as well.
    if (i >= s.size())
        return r;
    // Accumulate the magnitude as unsigned so that the most negative value fits.
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return r;
        // After an overflow the loop keeps checking the remaining characters. A later non-digit
        // therefore still makes the whole text invalid rather than an overflow.
        if (!overflow) {
            // Compares before multiplying, so the magnitude never wraps. For "9223372036854775808"
            // the last step has magnitude 922337203685477580 against (limit - 8) / 10 =
            // 922337203685477579, so it overflows. With the negative limit the bound is
            // 922337203685477580, so "-9223372036854775808" still fits.
            if (magnitude > (limit - digit) / base)
                overflow = true;
            else
                magnitude = magnitude * base + digit;
        }
    }
    r.Valid = true;
    r.Overflow = overflow;
    if (!overflow)
        r.Value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    return r;
}

// Numbers with a fraction or an exponent ("12.5", "1,5", "2e3"), rounded half to even.
TNumber ParseDecimal(QStringView s)
{
    TNumber r;
    QString text = s.toString();
    // The comma becomes a point, so "1,5" reads as 1.5, which rounds to 2.
    text.replace(u',', u'.');
    // Only the plain decimal syntax: no infinities, no hexadecimal floats, no blanks inside.
    for (QChar c : text) {
        // Only ASCII digits pass, although QChar::isDigit also accepts digits of other scripts.
        // Letters other than e/E rule out words such as "inf" or "nan".
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'+' && c != u'-' && c != u'e' && c != u'E')
            return r;
    }
    bool ok = false;
    const double d = text.toDouble(&ok); // QString::toDouble is locale-independent (C locale)
    // A text too large for a double, such as "1e400", ends here as not a number rather than as an
    // overflow.
    if (!ok || !std::isfinite(d))
        return r;
    r.Valid = true;
    // Examples: "2.5" gives 2, "3.5" gives 4, "-0.5" gives -0, which converts to 0.
    const double rounded = std::nearbyint(d); // the default rounding mode: half to even
    // The bounds are -2^63 and 2^63 as doubles. -2^63 is accepted as the int64 minimum, while 2^63
    // and above would not convert and are flagged as overflow.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
        r.Overflow = true;
    else
        r.Value = static_cast<std::int64_t>(rounded);
    return r;
}

std::optional<bool> ParseBooleanWord(QStringView s)
{
    // Letter case is ignored ("TRUE", "False"), but blanks are not. The callers pass the trimmed
    // view.
    if (s.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// The integer a value stands for, checked against [min, max] with `target` naming the type.
std::int64_t ToInteger(const TXMLValue& value, std::int64_t min, std::int64_t max, const QString& target,
                       TInt32Range outOfRange = TInt32Range::Overflow)
{
    // Both branches throw. The choice only picks which exception, so the caller can have
    // out-of-range numbers reported like unconvertible text.
    const auto tooLarge = [&]() {
        if (outOfRange == TInt32Range::CastError)
            ThrowCast(value, target);
        ThrowOverflow(value, target);
    };
    switch (value.GetKind()) {
    case TXMLValue::Kind::Null:
        // ThrowCast never returns, so control cannot fall through into the Boolean case.
        ThrowCast(value, target);
    case TXMLValue::Kind::Boolean:
        // A Boolean gives 1 or 0 without a range check.
        return value.ToText() == u"true" ? 1 : 0;
    case TXMLValue::Kind::Integer: {
        // The stored integer is read back from its decimal text. With the Int64 bounds it is never
        // out of range; with the Int32 bounds, 3000000000 goes to tooLarge.
        const std::int64_t v = value.ToText().toLongLong();
        if (v < min || v > max)
            tooLarge();
        return v;
    }
    case TXMLValue::Kind::String:
        break;
    }
    const QString text = value.ToText();
    const QStringView s = Trimmed(text);
    // Order of attempts: integer syntax, then decimal, then Boolean words. So "12" gives 12,
    // "12.5" gives 12 (half to even), " TRUE " gives 1, and "yes" fails with the cast error.
    TNumber n = ParseInteger(s);
    if (!n.Valid)
        n = ParseDecimal(s);
    if (!n.Valid) {
        if (const auto b = ParseBooleanWord(s))
            return *b ? 1 : 0;
        ThrowCast(value, target);
    }
    // A number past 64 bits and one merely outside [min, max] take the same path.
    if (n.Overflow || n.Value < min || n.Value > max)
        tooLarge();
    return n.Value;
}

} // namespace

QString TXMLValue::ToText() const
{
    switch (FKind) {
    case Kind::Null:
        return QString();
    case Kind::String:
        return FText;
    case Kind::Boolean:
        return FInt ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Integer:
        // Integers are always written in decimal, even when they were read from "$" or "0x" text.
        return QString::number(FInt);
    }
    return QString();
}

QString TXMLValue::TypeName() const
{
    switch (FKind) {
    case Kind::Null:
        return QStringLiteral("Null");
    case Kind::String:
        return kTypeString;
    case Kind::Boolean:
        return kTypeBoolean;
    case Kind::Integer:
        // Every integer value is named "Int64", including one built from int or uint32.
        return kTypeInt64;
    }
    return QString();
}

bool TXMLValue::operator==(const TXMLValue& other) const
{
    // All three fields are compared. A String "1" and an Integer 1 therefore differ, and so do a
    // null and an empty String.
    return FKind == other.FKind && FText == other.FText && FInt == other.FInt;
}

std::int32_t XmlValueToInt32(const TXMLValue& value)
{
    // The one-argument form reports out-of-range numbers with the overflow error.
    return XmlValueToInt32(value, TInt32Range::Overflow);
}

std::int32_t XmlValueToInt32(const TXMLValue& value, TInt32Range pOutOfRange)
{
    // The cast keeps the value, because ToInteger has already checked the 32-bit range.
    return static_cast<std::int32_t>(ToInteger(value, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max(), kTypeInteger, pOutOfRange));
}

std::int64_t XmlValueToInt64(const TXMLValue& value)
{
    return ToInteger(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                     kTypeInt64);
}

bool XmlValueToBool(const TXMLValue& value)
{
    switch (value.GetKind()) {
    case TXMLValue::Kind::Null:
        ThrowCast(value, kTypeBoolean);
    case TXMLValue::Kind::Boolean:
        return value.ToText() == u"true";
    case TXMLValue::Kind::Integer:
        // Any nonzero integer is true, including negative ones.
        return value.ToText() != u"0";
    case TXMLValue::Kind::String:
        break;
    }
    const QString text = value.ToText();
    const QStringView s = Trimmed(text);
    // Unlike ToInteger, the Boolean words come first here and numbers follow. "0.4" is false
    // because it rounds to 0, while "0.6" and "$10" are true.
    if (const auto b = ParseBooleanWord(s))
        return *b;
    TNumber n = ParseInteger(s);
    if (!n.Valid)
        n = ParseDecimal(s);
    if (!n.Valid)
        ThrowCast(value, kTypeBoolean);
    // A number too large for 64 bits is still not zero.
    return n.Overflow || n.Value != 0;
}

QString XmlValueToString(const TXMLValue& value)
{
    // Only null fails. A Boolean or integer value gives its written text, e.g. "true" or "42".
    if (value.IsNull())
        ThrowCast(value, kTypeString);
    return value.ToText();
}

std::int16_t XmlValueToInt16Kind(const TXMLValue& value)
{
    // Keeps the low 16 bits of the checked 32-bit value and reads them as signed: 40000 becomes
    // -25536 and 70000 becomes 4464. Text beyond the 32-bit range still fails inside
    // XmlValueToInt32.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(XmlValueToInt32(value) & 0xFFFF));
}

std::uint32_t XmlValueToUInt32Kind(const TXMLValue& value)
{
    // Only the 64-bit range is checked, and the rest wraps: -1 gives 4294967295 and 4294967296
    // gives 0.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(XmlValueToInt64(value)) & 0xFFFFFFFFu);
}
