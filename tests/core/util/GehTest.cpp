/*
 * Tests TGeh, the process-wide registry that answers for the database, the user login, the program
 * code and the application type. With nothing registered, each getter gives an empty answer when
 * its flag is false and throws a fixed message when it is true. Once registered, the host's values
 * are returned until ClearGehCallbacks removes them.
 */
#include "core/util/uGlobalEventHandler.h"

#include "platform/base/Exception.h"

#include <gtest/gtest.h>

namespace {

// Runs call and returns the message of the Exception it throws, or empty text when nothing is
// thrown.
QString MessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& error) {
        return error.Message();
    }
    return QString();
}

} // namespace

TEST(Geh, NothingRegisteredGivesAbsentAnswers)
{
    // Registrations are shared by the whole process, so each test starts by clearing them.
    ClearGehCallbacks();
    EXPECT_EQ(TGeh::Database(false), nullptr);
    EXPECT_EQ(TGeh::UserLogin(false), QString());
    EXPECT_EQ(TGeh::KodProg(false), QString());
    EXPECT_EQ(TGeh::RegisterAppType(false), 0);
    EXPECT_FALSE(TGeh::ProgIsKav8());

    EXPECT_EQ(MessageOf([] { TGeh::Database(true); }), "Není definován odkaz na databázi");
    EXPECT_EQ(MessageOf([] { TGeh::UserLogin(true); }), "Není definován odkaz na uživatele");
    EXPECT_EQ(MessageOf([] { TGeh::KodProg(true); }), "Není definován kód programu");
    EXPECT_EQ(MessageOf([] { TGeh::RegisterAppType(true); }), "Není definována funkce pro zjištění typu aplikace");
}

TEST(Geh, HostRegistrations)
{
    ClearGehCallbacks();
    // ProgIsKav8 is true for "kav" in either letter case and false for "KAV8", "kavx" and empty
    // text.
    const std::pair<QString, bool> codes[] = {{"kav", true}, {"KAV", true}, {"KAV8", false}, {"kavx", false}, {"", false}};
    for (const auto& [code, isKav] : codes) {
        TGeh::SetKodProg(code);
        EXPECT_EQ(TGeh::ProgIsKav8(), isKav) << code.toStdString();
    }

    TGeh::SetKodProg("ODP");
    TGeh::SetUserLoginCallback([] { return QStringLiteral("novak"); });
    TGeh::SetAppTypeCallback([] { return uint8_t(4); });
    EXPECT_EQ(TGeh::KodProg(true), "ODP");
    EXPECT_EQ(TGeh::UserLogin(true), "novak");
    EXPECT_EQ(TGeh::RegisterAppType(true), 4);
    // A callback that delivers no login is still a registered callback.
    TGeh::SetUserLoginCallback([] { return QString(); });
    // A login callback that returns empty text still counts as registered: nothing is thrown, so
    // the message is empty.
    EXPECT_EQ(MessageOf([] { TGeh::UserLogin(true); }), QString());

    ClearGehCallbacks();
    EXPECT_EQ(TGeh::KodProg(false), QString());
    EXPECT_EQ(TGeh::UserLogin(false), QString());
    EXPECT_EQ(TGeh::RegisterAppType(false), 0);
}
