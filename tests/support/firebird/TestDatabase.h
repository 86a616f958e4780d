// A fresh embedded database for a test: a new file in a private temporary folder, made
// by a script and connected with a started default transaction, removed with its folder
// when the object goes. Forced writes are off, since a test's data need not survive a
// power cut and every commit would otherwise wait for the disk.
#pragma once

#include "platform/firebird/FIBDatabase.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestDatabase
{
public:
    // pScript, when given, is run once the database exists (see FIBMeta::ExecuteScript).
    explicit TestDatabase(const QString& pScript = QString(), const QString& pFileName = QStringLiteral("test.fdb"));
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    TFIBDatabase* Database() const { return FDatabase.get(); }
    TFIBTransaction* Transaction() const { return FTransaction.get(); }
    QString Path() const { return FPath; }
    QString Folder() const { return FFolder->path(); }

    // Another fresh database of the same script in the same folder; returns its path.
    QString AddFile(const QString& pFileName) const;

    // Runs a script (statements separated by ";") and commits it.
    void Exec(const QString& pScript);

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    QString FPath;
    QString FTemplate;
    std::unique_ptr<TFIBDatabase> FDatabase;
    std::unique_ptr<TFIBTransaction> FTransaction;
};
