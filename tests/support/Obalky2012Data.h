// Envelopes of 2008-2011 for tests and benchmarks: ZIP archives built with libzip, fixed-width
// lines laid out by the column tables, and the XML envelopes around them.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct TZipPolozka
{
    QString Nazev;
    QByteArray Data;
    bool Odkaz = false; // stored as a symbolic link whose target is Data
};

// The bytes of a ZIP archive holding the entries; empty when libzip refuses one.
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


// A 2011 production envelope of pRadky waste lines over pFirem companies (at least two): the
// reporter's seat, then partners of every kind, each line handing its waste to one of them.
QByteArray ObalkaProdukce2011(int pRadky, int pFirem);

// One small envelope of each kind and year: a 2011 production, a 2010 facility, a 2009
// storage and a 2008 vehicle envelope, each a complete report that prints.
struct TUkazkaObalky
{
    QString Nazev; // a file name
    QByteArray Obsah;
    QString Ohlasovatel; // the reporter's name, as the form prints it
};
QList<TUkazkaObalky> UkazkoveObalky();
