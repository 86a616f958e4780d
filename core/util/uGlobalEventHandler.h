// The registry through which shared family code asks its host program for context: the
// logged-in user, the host's program code, the family database and the application type.
// A host fills it; this program never does, so every query gives its absent answer and
// the database-backed features stay off.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class TFIBDatabase; // the family database connection, from the Firebird layer

class TGeh
{
public:
    using TUserLoginCallback = std::function<QString()>;
    using TDatabaseCallback = std::function<TFIBDatabase*()>;
    using TAppTypeCallback = std::function<uint8_t()>;

    TGeh() = delete;

    // With pException an absent answer raises Exception with a Czech text; without it the
    // absent value (empty, nullptr, 0) is returned.
    static QString UserLogin(bool pException);
    static QString KodProg(bool pException);
    static TFIBDatabase* Database(bool pException);
    static uint8_t RegisterAppType(bool pException);
    // The host is the family's main product: its program code is "KAV" in any case.
    static bool ProgIsKav8();

    // For a host program.
    static void SetKodProg(const QString& pKodProg);
    static void SetUserLoginCallback(TUserLoginCallback pCallback);
    static void SetDatabaseCallback(TDatabaseCallback pCallback);
    static void SetAppTypeCallback(TAppTypeCallback pCallback);
};

// Empties the program code and clears every callback: the state at start.
void ClearGehCallbacks();
