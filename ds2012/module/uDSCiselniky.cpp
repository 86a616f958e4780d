/*
 * Looks up vehicle-make, state and municipality (ZÚJ) names in the built-in code tables through
 * CodeListValue; the older GetNazev*ZeSeznamu names forward to the p_VratNazev* functions.
 */
#include "ds2012/module/uDSCiselniky.h"

#include "resources/codelists/countries_cs.h"
#include "resources/codelists/municipalities.h"
#include "resources/codelists/vehicle_makes.h"

QString p_VratNazevZnacky(const QString& pKodZnacky)
{
    const QString nazev = CodeListValue(codelists::vehicle_makes, pKodZnacky, 1);
    // An unlisted code and a listed code with an empty name both give back the code itself.
    return nazev.isEmpty() ? pKodZnacky : nazev;
}

QString p_VratNazevStatu(const QString& pKodStatu)
{
    return CodeListValue(codelists::countries_cs, pKodStatu, 1);
}

QString p_VratNazevZuj(const QString& pZujKod)
{
    if (pZujKod.isEmpty())
        return QString();
    return CodeListValue(codelists::municipalities, pZujKod, 1);
}

QString GetNazevObceZeSeznamu(const QString& pZujKod)
{
    return p_VratNazevZuj(pZujKod);
}

QString GetNazevZnackyZeSeznamu(const QString& pKodZnacky)
{
    return p_VratNazevZnacky(pKodZnacky);
}

void GetNazevStatuZeSeznamu(const QString& pKodStatu, QString& pNazev)
{
    // The row is looked up first so that an unlisted code leaves the caller's pNazev as it was
    // instead of blanking it.
    if (FindCodeRow(codelists::countries_cs, pKodStatu))
        pNazev = p_VratNazevStatu(pKodStatu);
}
