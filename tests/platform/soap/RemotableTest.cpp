/*
 * Checks the SOAP value types: XML Schema date, date-time and decimal text turns into native form
 * and back unchanged, Take converts a read TValue to a member's type or throws EConvertError, and
 * a remote fault is both an Exception and a TRemotable.
 */
#include "platform/soap/TypeInfo.h"

#include <gtest/gtest.h>

using namespace Soap;

TEST(SoapValues, DateTimeDateAndDecimalKeepWhatWasWritten)
{
    TXSDateTime stamp;
    // Both the fraction and the +01:00 offset must survive the round trip, and the next pair
    // checks that a Z suffix is written back as Z.
    stamp.XSToNative("2024-03-01T10:20:30.250+01:00");
    EXPECT_EQ(stamp.NativeToXS(), "2024-03-01T10:20:30.250+01:00");
    stamp.XSToNative("2024-03-01T10:20:30Z");
    EXPECT_EQ(stamp.NativeToXS(), "2024-03-01T10:20:30Z");

    TXSDate date;
    date.XSToNative("1999-12-31");
    EXPECT_EQ(date.AsDate(), QDate(1999, 12, 31));

    TXSDecimal amount;
    // Twenty integer digits plus fifteen fractional ones are more than a double holds exactly, so
    // an equal result shows the text precision is kept.
    amount.XSToNative("12345678901234567890.123456789012345");
    EXPECT_EQ(amount.NativeToXS(), "12345678901234567890.123456789012345") << "no rounding";
    amount.XSToNative("-.5");
    EXPECT_EQ(amount.NativeToXS(), "-.5");

    for (const char* bad : {"", "1e5", "12,5", "0x10", "1.2.3"})
        EXPECT_THROW(amount.XSToNative(bad), EConvertError) << bad;
    EXPECT_THROW(date.XSToNative("31.12.1999"), EConvertError);
    EXPECT_THROW(stamp.XSToNative("yesterday"), EConvertError);
}

TEST(SoapValues, TakeMovesAValueOutAsTheMemberTypeOrRefuses)
{
    // 5000000000 is beyond the qint32 range, so narrowing is refused while the 64-bit member takes
    // it.
    TValue big(qint64(5000000000));
    EXPECT_THROW(Take<qint32>(big), EConvertError);
    EXPECT_EQ(Take<qint64>(big), 5000000000);

    TValue text(QStringLiteral("abc"));
    EXPECT_THROW(Take<bool>(text), EConvertError);
    EXPECT_EQ(Take<QString>(text), "abc");

    // The object held is a TXSDate, so asking for a TXSDateTime pointer fails while asking for
    // TXSDate yields it.
    TValue object(std::unique_ptr<TRemotable>(new TXSDate));
    EXPECT_THROW(Take<std::unique_ptr<TXSDateTime>>(object), EConvertError);
    EXPECT_NE(Take<std::unique_ptr<TXSDate>>(object), nullptr);

    TValue list;
    list.Items.emplace_back(qint64(1));
    list.Items.emplace_back(qint64(2));
    EXPECT_EQ(Take<std::vector<qint32>>(list), (std::vector<qint32>{1, 2}));

    // A 32-bit float takes a read number; an anyType member keeps whatever kind was read.
    TValue weight(1234.5);
    EXPECT_EQ(Take<float>(weight), 1234.5f);
    TValue notNumber(QStringLiteral("1234.5"));
    EXPECT_THROW(Take<float>(notNumber), EConvertError);
    TValue any(QStringLiteral("2020-01-31"));
    EXPECT_EQ(Take<TScalar>(any), TScalar(QStringLiteral("2020-01-31")));
    TValue anyNumber(qint64(7));
    EXPECT_EQ(Take<TScalar>(anyNumber), TScalar(qint64(7)));
    TValue nothing;
    EXPECT_EQ(Take<TScalar>(nothing), TScalar()) << "no value read: empty";
}

TEST(SoapValues, AFaultIsAnExceptionAndARemotable)
{
    // The fault is caught through the Exception base, then cast down to read its code and cast
    // across to TRemotable.
    try {
        throw ERemotableException(QStringLiteral("Služba selhala"), QStringLiteral("soap:Server"));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Služba selhala"));
        const auto* fault = dynamic_cast<const ERemotableException*>(&e);
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->FaultCode(), "soap:Server");
        EXPECT_NE(dynamic_cast<const TRemotable*>(fault), nullptr);
    }
}
