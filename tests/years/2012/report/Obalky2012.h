// Test support of the 2012-era reader: ZIP archives built with libzip, fixed-width lines laid
// out by the column tables, envelopes of 2008-2011 around them, and a reader prepared in a
// private temporary folder with its message boxes recorded.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"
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

struct TZipPolozka
{
    QString Nazev;
    QByteArray Data;
    bool Odkaz = false; // stored as a symbolic link whose target is Data
};

// The bytes of a ZIP archive holding the entries.
QByteArray ZipArchiv(const QList<TZipPolozka>& pPolozky);

// One line of a text file: each value at its column's position, cut to its width.
QString Radek(TDSTxtDefs pSloupce, const QMap<QString, QString>& pHodnoty);
// Lines joined by CR LF and encoded as windows-1250.
QByteArray TextSoubor(const QStringList& pRadky);

struct TOdesilatel2011
{
    QString Kod = QStringLiteral("ODP-20-383-2001");
    QString Ic = QStringLiteral("25478963");
    QString Provoz = QStringLiteral("0");
    QString Zuj = QStringLiteral("582786");
    QString Nazev = QStringLiteral("Firma a.s.");
    QString Rok = QStringLiteral("2011");
};

// A 2011 envelope ("F_TRALVIN_S", version 2011) carrying the archive.
QString Obalka2011(const TOdesilatel2011& pOdesilatel, const QByteArray& pArchiv,
                   const QString& pDatum = QStringLiteral("2012-02-15"));

// A reporter block of an older envelope.
struct TOhlasovatelStary
{
    QString Kod, Ic, Zuj, Provoz = QStringLiteral("0"), Nazev, Rok;
};
// An older envelope: root (e.g. "f_tralvin_s"), root "version", "mzp_verze", the popis
// attributes besides it (raw XML text), the reporters and the archive (none when empty).
QString StaraObalka(const QString& pKoren, const QString& pVersion, const QString& pVerze,
                    const QString& pPopisAtributy, const QList<TOhlasovatelStary>& pOhlasovatele,
                    const QByteArray& pArchiv);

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
