// The section-1 records of the 2015 forms: section 1 of a 2015 report is copied once, by
// element name, into these plain values, and page 1 of every 2015 form is filled from them.
// A fresh record has every text empty, no Czech address and no date.
#pragma once

#include "core/hlaseni/uHlaseniRoku.h"

#include <QDate>
#include <QString>

// A Czech address as the file itemises it ("adresaCr").
struct TAdresaCR2015
{
    QString ZujKod;
    QString IczujKod;
    QString KrajKod;  // not in the 2015 address: stays empty
    QString OkresKod; // likewise
    QString Psc;
    QString ZujNazev;
    QString IczujNazev;
    QString KrajNazev;
    QString OkresNazev;
    QString Ulice;
    QString CisloDomovni; // likewise
    QString CisloOrientacni;
    QString CisloPopisne;
};

// A foreign address ("addressNonCr").
struct TAdresaNonCR2015
{
    QString KodZeme;
    QString NazevZeme;
    QString Adresa1;
    QString Adresa2;
    QString Zip;
};

// The reporter.
struct TOhlasovatel2015
{
    QString Jmeno;    // a sole trader's first name
    QString Prijmeni; // and surname
    QString Nazev;
    QString NazevZeme;
    QString KodZeme;
    QString Ico;
    QString IdISPOP;  // the number of a reporter without IČO
    bool AdresaJeTypCR = false;
    TAdresaCR2015 AdresaCR;
    TAdresaNonCR2015 AdresaNonCr;
    // An address of the basic registers ("adresaIszr"), printed in the address lines.
    TAdresaIszr AdresaIszr;
};

struct TKontakt2015
{
    QString Email;
    QString TelPredvolba;
    QString TelCislo;
    QString MobPredvolba;
    QString MobCislo;
    QString FaxPredvolba;
    QString FaxCislo;
};

// Who filled the report in.
struct TZpracovatel2015
{
    QString Jmeno;
    QString Prijmeni;
    TKontakt2015 Kontakt;
    QDate DatumVyplneni; // invalid when the file gives no valid date
};
