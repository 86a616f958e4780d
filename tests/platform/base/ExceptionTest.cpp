/*
 * Checks that an exception keeps its Czech message both as text and as UTF-8 from what(), and that
 * SetMessage replaces both forms.
 */
#include "platform/base/Exception.h"

#include <gtest/gtest.h>

TEST(Exception, CarriesCzechMessageInBothForms)
{
    const QString text = QStringLiteral("Není nastaven typ sestavy!");
    try {
        // Thrown as EConvertError and caught as Exception; both forms must equal the accented
        // text.
        throw EConvertError(text);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), text);
        EXPECT_EQ(QString::fromUtf8(e.what()), text);
    }
}

TEST(Exception, SetMessageUpdatesUtf8Form)
{
    Exception e(QStringLiteral("a"));
    // Changing the message must also rewrite the UTF-8 bytes what() returns.
    e.SetMessage(QStringLiteral("Chyba č. 2"));
    EXPECT_STREQ(e.what(), "Chyba č. 2");
}
