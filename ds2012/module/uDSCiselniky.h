// The DS2012 module's built-in code lists, answered when no product-family database is at
// hand (always on the viewer's road): names of vehicle makes, of states and of basic
// territorial units (ZÚJ) by their codes. The lists are the constant tables of
// ds2012/codelists; a code matches only when it equals a listed one exactly.
#pragma once

#include <QString>

// The municipality's (or Prague district's) name; empty for an empty or unlisted code.
QString GetNazevObceZeSeznamu(const QString& pZujKod);
// The make's name; the code itself when it is not listed or its name is empty.
QString GetNazevZnackyZeSeznamu(const QString& pKodZnacky);
// The state's Czech short name into pNazev; a code not listed ("CZ" is not) leaves pNazev
// as it was.
void GetNazevStatuZeSeznamu(const QString& pKodStatu, QString& pNazev);
