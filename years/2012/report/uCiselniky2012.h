// The built-in code lists of the 2012-era reader: countries, handling codes with their two
// flags, the waste catalogue (decree 381/2001 Sb.), ORP offices and municipalities with
// their ORP. All are the constant tables of ds2012/codelists, generated from
// resources/codelists; the countries, ORP offices and municipalities are the lists the
// DS2012 module uses too. A key matches only when it equals a listed one exactly.
#pragma once

#include <QList>
#include <QString>

struct TDSZem
{
    QString zemKod, zemNazev;
};

struct TDSNak
{
    QString nakKod, nakNazev;
    bool nakPlus = false; // adds to the reporter's waste balance
    bool nakPart = false; // needs a partner
};

struct TDSKtl
{
    QString ktlKod;
    QString ktlKtg; // "O", "N"; empty for a chapter or subchapter heading
    QString ktlNazev;
};

struct TDSZuj
{
    QString zujKod, zujNazev, zujOrp;
};

// The country's Czech name into pNazev ("CZ" gives "Česko"); an unlisted code leaves pNazev
// as it was.
void p_GetNazevZeme(const QString& pKod, QString& pNazev);
// The handling code's row; an empty record with both flags clear when it is not listed.
void p_GetNakladani(const QString& pKod, TDSNak& pNak);
// The catalogue entry; an empty record when the code is not listed.
void p_GetKatalog(const QString& pKod, TDSKtl& pKtl);
// The ORP office's name into pNazev; an unlisted code leaves pNazev as it was.
void p_GetNazevOrp(const QString& pKod, QString& pNazev);
// The municipality's row; an empty record for an empty or unlisted code.
void p_GetZuj(const QString& pKod, TDSZuj& pZuj);
QString p_GetNazevZuj(const QString& pKod);
QString p_GetOrpZuj(const QString& pKod);

// Replaces the built-in waste catalogue by a list of the caller's while it lives, so that
// tests decide which codes the catalogue knows. Not nestable.
class TKatalogOdpaduScope
{
public:
    explicit TKatalogOdpaduScope(QList<TDSKtl> pKatalog);
    ~TKatalogOdpaduScope();
    TKatalogOdpaduScope(const TKatalogOdpaduScope&) = delete;
    TKatalogOdpaduScope& operator=(const TKatalogOdpaduScope&) = delete;

private:
    QList<TDSKtl> FKatalog;
};
