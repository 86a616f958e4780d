/*
 * Keeps the program code and three callbacks that other code registers here, and answers queries
 * through them. Each query either calls its callback, throws when asked to, or returns an empty
 * value.
 */
#include "uGlobalEventHandler.h"

#include "platform/base/Exception.h"

namespace {

struct Registry
{
    QString kodProg;
    TGeh::TUserLoginCallback userLogin;
    TGeh::TDatabaseCallback database;
    TGeh::TAppTypeCallback appType;
};

Registry& State()
{
    // A function-local static is created on first use, so the registry exists before any call,
    // whatever the order of static initialisation.
    static Registry registry;
    return registry;
}

} // namespace

QString TGeh::UserLogin(bool pException)
{
    if (State().userLogin)
        return State().userLogin();
    if (pException)
        throw Exception(QStringLiteral("Není definován odkaz na uživatele"));
    return QString();
}

QString TGeh::KodProg(bool pException)
{
    // Throws only for an empty code with pException set; otherwise the stored code is returned,
    // even when it is empty.
    if (pException && State().kodProg.isEmpty())
        throw Exception(QStringLiteral("Není definován kód programu"));
    return State().kodProg;
}

TFIBDatabase* TGeh::Database(bool pException)
{
    if (State().database)
        return State().database();
    if (pException)
        throw Exception(QStringLiteral("Není definován odkaz na databázi"));
    return nullptr;
}

uint8_t TGeh::RegisterAppType(bool pException)
{
    if (State().appType)
        return State().appType();
    if (pException)
        throw Exception(QStringLiteral("Není definována funkce pro zjištění typu aplikace"));
    return 0;
}

bool TGeh::ProgIsKav8()
{
    // Never throws: an unset code simply does not match, and case is ignored.
    return KodProg(false).compare(QStringLiteral("KAV"), Qt::CaseInsensitive) == 0;
}

void TGeh::SetKodProg(const QString& pKodProg)
{
    State().kodProg = pKodProg;
}

void TGeh::SetUserLoginCallback(TUserLoginCallback pCallback)
{
    State().userLogin = std::move(pCallback);
}

void TGeh::SetDatabaseCallback(TDatabaseCallback pCallback)
{
    State().database = std::move(pCallback);
}

void TGeh::SetAppTypeCallback(TAppTypeCallback pCallback)
{
    State().appType = std::move(pCallback);
}

void ClearGehCallbacks()
{
    // Replaces the whole registry, so the program code is cleared along with the callbacks.
    State() = Registry{};
}
