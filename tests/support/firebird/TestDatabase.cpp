#include "tests/support/firebird/TestDatabase.h"

#include "platform/firebird/FIBMeta.h"
#include "platform/system/TempFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace {

// Creating a database file costs the engine about a second; copying one costs nothing.
// So each schema is created once, in a shared folder of the user's, and every test gets
// a copy. A template is built under a unique name and renamed into place, so tests that
// run at the same time never see half of one.
QString TemplateFor(const QString& pScript)
{
    const QString folder = UserTempFolder() + QStringLiteral("/fbtest-templates");
    QDir().mkpath(folder);
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(pScript.toUtf8(), QCryptographicHash::Sha1).toHex());
    const QString path = folder + QStringLiteral("/") + hash + QStringLiteral(".fdb");
    if (QFile::exists(path))
        return path;
    const QString building = folder + QStringLiteral("/") + hash + QLatin1Char('-')
        + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    {
        TFIBDatabase database;
        database.SetDBName(building);
        database.CreateDatabase(8192, false);
        if (!pScript.isEmpty())
            FIBMeta::ExecuteScript(&database, pScript);
        database.Close();
    }
    if (!QFile::rename(building, path))  // another test was quicker
        QFile::remove(building);
    return path;
}

} // namespace

TestDatabase::TestDatabase(const QString& pScript, const QString& pFileName)
    : FFolder(std::make_unique<QTemporaryDir>(UserTempFolder() + QStringLiteral("/fbtest-XXXXXX")))
{
    if (!FFolder->isValid())
        throw EInOutError(QStringLiteral("Nelze vytvořit dočasnou složku pro testovací databázi."));
    FPath = FFolder->filePath(pFileName);
    FTemplate = TemplateFor(pScript);
    AddFile(pFileName);
    FDatabase = std::make_unique<TFIBDatabase>();
    FDatabase->SetDBName(FPath);
    FDatabase->Open();
    FTransaction = std::make_unique<TFIBTransaction>();
    FDatabase->SetDefaultTransaction(FTransaction.get());
    FTransaction->StartTransaction();
}

TestDatabase::~TestDatabase()
{
    try {
        FDatabase->Close();
    } catch (...) {
    }
    FTransaction.reset();
    FDatabase.reset();
    FFolder.reset();  // removes the file with its folder
}

QString TestDatabase::AddFile(const QString& pFileName) const
{
    const QString path = FFolder->filePath(pFileName);
    if (!QFile::copy(FTemplate, path) || !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw EInOutError(QStringLiteral("Nelze připravit testovací databázi %1.").arg(path));
    return path;
}

void TestDatabase::Exec(const QString& pScript)
{
    FIBMeta::ExecuteScript(FDatabase.get(), pScript);
}
