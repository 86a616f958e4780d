// The value of a node as the bindings see it: null (an empty text), a string, a Boolean or an
// integer. Getters of numeric and Boolean members convert it with the functions below, which
// follow the document layer's rules independently of the machine's locale: decimal integers
// (optionally signed, "$" or "0x" hexadecimal, a decimal fraction rounded half to even), the
// Boolean words "true"/"false" in any letter case, and numbers for Booleans.
#pragma once

#include <QString>
#include <cstdint>

class TXMLValue
{
public:
    enum class Kind { Null, String, Boolean, Integer };

    TXMLValue() = default;
    TXMLValue(const QString& text) : FKind(Kind::String), FText(text) {}
    TXMLValue(const char* text) : FKind(Kind::String), FText(QString::fromUtf8(text)) {}
    TXMLValue(bool value) : FKind(Kind::Boolean), FInt(value ? 1 : 0) {}
    TXMLValue(int value) : FKind(Kind::Integer), FInt(value) {}
    TXMLValue(std::int64_t value) : FKind(Kind::Integer), FInt(value) {}
    TXMLValue(std::uint32_t value) : FKind(Kind::Integer), FInt(value) {}

    static TXMLValue Null() { return TXMLValue(); }

    Kind GetKind() const { return FKind; }
    bool IsNull() const { return FKind == Kind::Null; }
    // The text a node gets when the value is written: Booleans as "true"/"false", integers
    // in decimal digits, null as the empty string.
    QString ToText() const;
    // Name of the value's type in conversion messages ("Null", "String", "Boolean", "Int64").
    QString TypeName() const;

    bool operator==(const TXMLValue& other) const;

private:
    Kind FKind = Kind::Null;
    QString FText;
    std::int64_t FInt = 0;
};

// Conversions used by the value kinds of the bindings. Each throws EVariantTypeCastError
// ("Could not convert variant of type (%s) into type (%s)") for null or unconvertible text and
// EVariantOverflowError ("Overflow while converting ...") for numbers out of range.
std::int32_t XmlValueToInt32(const TXMLValue& value);
// How a signed 32-bit read fails on a number outside its range: with the overflow error, or,
// in the bindings whose schema set says so (2019), with the conversion error like any other
// text that does not convert.
enum class TInt32Range { Overflow, CastError };
std::int32_t XmlValueToInt32(const TXMLValue& value, TInt32Range pOutOfRange);
std::int64_t XmlValueToInt64(const TXMLValue& value);
bool XmlValueToBool(const TXMLValue& value);
// Text of a value; null fails (a text-list item that is an empty element).
QString XmlValueToString(const TXMLValue& value);

// The kinds of the bindings built on the conversions above.
std::int16_t XmlValueToInt16Kind(const TXMLValue& value);   // low 16 bits of Int32, signed
std::uint32_t XmlValueToUInt32Kind(const TXMLValue& value); // low 32 bits of Int64
