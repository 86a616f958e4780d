// Conversions of node values to the binding kinds: the table of inputs the report files
// really contain (and the malformed ones they sometimes do), with the exact failure texts.
#include "platform/xml/XmlErrors.h"
#include "platform/xml/XmlValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

struct TCase
{
    const char* Input; // nullptr: the null value of an empty element
    std::optional<std::int64_t> Expected;
    const char* Error; // exact message when Expected is empty
};

// ValueOf maps a null input to the null value and any other input to a string value.
TXMLValue ValueOf(const char* input)
{
    return input ? TXMLValue(QString::fromUtf8(input)) : TXMLValue();
}

// RunTable either compares the converted number with the expected one or requires
// EVariantTypeCastError with exactly the expected message, and reports "no failure" if the
// conversion returns; SCOPED_TRACE names the kind and the input on every failure.
void RunTable(const char* kind, const std::function<std::int64_t(const TXMLValue&)>& convert,
              const std::vector<TCase>& cases)
{
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(kind) + " <- " + (c.Input ? c.Input : "(null)"));
        if (c.Expected) {
            EXPECT_EQ(convert(ValueOf(c.Input)), *c.Expected);
            continue;
        }
        try {
            convert(ValueOf(c.Input));
            ADD_FAILURE() << "no failure";
        } catch (const EVariantTypeCastError& e) {
            EXPECT_EQ(e.Message().toStdString(), c.Error);
        }
    }
}

// The messages name the variant type of the source, Null or String, and the target type; an
// overflow has its own wording.
const char* kNullToInteger = "Could not convert variant of type (Null) into type (Integer)";
const char* kStringToInteger = "Could not convert variant of type (String) into type (Integer)";
const char* kOverflowInteger = "Overflow while converting variant of type (String) into type (Integer)";

TEST(XmlValue, Int32)
{
    // Blanks around the number, a leading plus, the $ and 0x hex prefixes, and true or false in
    // any case are accepted. Values outside -2147483648..2147483647 overflow, while text that is
    // not a single number, such as "110 00" or "1e400", fails to convert.
    RunTable("int32", [](const TXMLValue& v) { return XmlValueToInt32(v); },
             {
                 {"12", 12, nullptr},
                 {"-1", -1, nullptr},
                 {"0042", 42, nullptr},
                 {" 7\n", 7, nullptr},
                 {"+5", 5, nullptr},
                 {"$1F", 31, nullptr},
                 {"0x10", 16, nullptr},
                 {"true", 1, nullptr},
                 {"TRUE", 1, nullptr},
                 {"False", 0, nullptr},
                 {"12.5", 12, nullptr}, // a fraction rounds half to even
                 {"13.5", 14, nullptr},
                 {"2147483647", 2147483647, nullptr},
                 {"-2147483648", -2147483648LL, nullptr},
                 {"2147483648", std::nullopt, kOverflowInteger},
                 {"4294967296", std::nullopt, kOverflowInteger},
                 {"1234567890123456789012345678901234567890", std::nullopt, kOverflowInteger},
                 {"12a", std::nullopt, kStringToInteger},
                 {"110 00", std::nullopt, kStringToInteger},
                 {"ano", std::nullopt, kStringToInteger},
                 {"-", std::nullopt, kStringToInteger},
                 {"1e400", std::nullopt, kStringToInteger},
                 {nullptr, std::nullopt, kNullToInteger},
             });
}

TEST(XmlValue, UnsignedAndSmallKinds)
{
    // The uint32 kind converts through Int64, the type its messages name, and keeps the low 32
    // bits: -1 gives 4294967295, 4294967296 gives 0 and 4294967297 gives 1; only values beyond the
    // Int64 range overflow.
    RunTable("uint32", [](const TXMLValue& v) { return std::int64_t(XmlValueToUInt32Kind(v)); },
             {
                 {"11000", 11000, nullptr},
                 {"-1", 4294967295LL, nullptr},
                 {"4294967295", 4294967295LL, nullptr},
                 {"4294967296", 0, nullptr},
                 {"4294967297", 1, nullptr},
                 {"true", 1, nullptr},
                 {"110 00", std::nullopt, "Could not convert variant of type (String) into type (Int64)"},
                 {"99999999999999999999", std::nullopt,
                  "Overflow while converting variant of type (String) into type (Int64)"},
                 {nullptr, std::nullopt, "Could not convert variant of type (Null) into type (Int64)"},
             });
    // The int16 kind goes through the Integer conversion, so 4294967296 overflows there, and then
    // keeps the low 16 bits as a signed number: 70000 - 65536 = 4464 and 40000 - 65536 = -25536.
    RunTable("int16", [](const TXMLValue& v) { return std::int64_t(XmlValueToInt16Kind(v)); },
             {
                 {"1", 1, nullptr},
                 {"70000", 4464, nullptr},
                 {"40000", -25536, nullptr},
                 {"-1", -1, nullptr},
                 {"4294967296", std::nullopt, kOverflowInteger},
                 {nullptr, std::nullopt, kNullToInteger},
             });
}

TEST(XmlValue, Boolean)
{
    const char* kStringToBoolean = "Could not convert variant of type (String) into type (Boolean)";
    // Any nonzero number is true, -1 and 2 included; as text, only the English words true and
    // false are accepted, in any case.
    RunTable("bool", [](const TXMLValue& v) { return std::int64_t(XmlValueToBool(v)); },
             {
                 {"true", 1, nullptr},
                 {"TRUE", 1, nullptr},
                 {"False", 0, nullptr},
                 {"1", 1, nullptr},
                 {"0", 0, nullptr},
                 {"-1", 1, nullptr},
                 {"2", 1, nullptr},
                 {"ano", std::nullopt, kStringToBoolean},
                 {"yes", std::nullopt, kStringToBoolean},
                 {nullptr, std::nullopt, "Could not convert variant of type (Null) into type (Boolean)"},
             });
}

TEST(XmlValue, WrittenText)
{
    // ToText writes booleans as lowercase words and numbers in decimal, and gives empty text for
    // the null value, whereas XmlValueToString refuses the null value with EVariantTypeCastError.
    EXPECT_EQ(TXMLValue(true).ToText(), "true");
    EXPECT_EQ(TXMLValue(false).ToText(), "false");
    EXPECT_EQ(TXMLValue(-42).ToText(), "-42");
    EXPECT_EQ(TXMLValue(std::uint32_t(4294967295u)).ToText(), "4294967295");
    EXPECT_TRUE(TXMLValue().ToText().isEmpty());
    EXPECT_THROW(XmlValueToString(TXMLValue()), EVariantTypeCastError);
    EXPECT_EQ(XmlValueToString(TXMLValue(QStringLiteral("x"))), "x");
}

} // namespace
