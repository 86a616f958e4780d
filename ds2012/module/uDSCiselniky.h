// The DS2012 module's built-in code lists, answered when no product-family database is at
// hand (always on the viewer's road): names of vehicle makes, of states and of basic
// territorial units (ZÚJ) by their codes. The lists are the constant tables of
// ds2012/codelists; a code matches only when it equals a listed one exactly (letter case
// and blanks included).
//
// Each list has one look-up, p_VratNazev*; the module's older names GetNazev*ZeSeznamu
// answer through it and differ only where noted (a state's name is handed back through an
// output that an unlisted code leaves alone).
#pragma once

#include <QString>

// The make's name; the code itself when it is not listed or its name is empty.
QString p_VratNazevZnacky(const QString& pKodZnacky);
// The state's Czech short name; empty text for a code not listed ("CZ" is not).
QString p_VratNazevStatu(const QString& pKodStatu);
// The municipality's (or Prague district's) name; empty for an empty or unlisted code.
QString p_VratNazevZuj(const QString& pZujKod);

// The municipality's name as p_VratNazevZuj.
QString GetNazevObceZeSeznamu(const QString& pZujKod);
// The make's name as p_VratNazevZnacky.
QString GetNazevZnackyZeSeznamu(const QString& pKodZnacky);
// The state's name into pNazev; a code not listed leaves pNazev as it was.
void GetNazevStatuZeSeznamu(const QString& pKodStatu, QString& pNazev);
