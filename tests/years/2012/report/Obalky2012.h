// Test support of the 2012-era reader: a reader prepared in a private temporary folder with
// its message and shell calls recorded; the envelopes themselves come from
// tests/support/Obalky2012Data.h.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"
#include "tests/support/Obalky2012Data.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"
#include "years/2012/report/uCteckaHlaseni2012.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

// A reader of a file, prepared in the test's own temporary folder; its boxes are recorded.
class Ctecka2012Test : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test's folder; the path.
    QString Zapis(const QString& pNazev, const QByteArray& pObsah);
    // A reader of the file after its preparation; pPripraveno tells how that went.
    std::unique_ptr<TCteckaHlaseni2012> Priprav(const QString& pSoubor, bool& pPripraveno,
                                                 bool pNevarovat = true);
    // The texts of the recorded boxes, each "caption: text".
    QStringList Zpravy() const;
    // The rows of a table, the listed fields joined by "|".
    static QStringList Radky(const TClientDataSet* pTabulka, const QStringList& pPole);

    QTemporaryDir FSlozka;
    QTemporaryDir FTemp;
    QByteArray FStaryTmp;
    RecordingMessageService FZpravy;
    std::unique_ptr<RecordingMessageService::Scope> FScope;
    // Nothing a test reads is handed to the desktop.
    RecordingShellService FShell;
    std::unique_ptr<RecordingShellService::Scope> FShellScope;
};

// The fixture of the reader's tests: tests/fixtures/2012/reader/<pNazev>.
QString Fixture2012(const QString& pNazev);
