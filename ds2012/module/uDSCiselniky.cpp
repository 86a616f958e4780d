#include "ds2012/module/uDSCiselniky.h"

#include "resources/codelists/countries_cs.h"
#include "resources/codelists/municipalities.h"
#include "resources/codelists/vehicle_makes.h"

QString p_VratNazevZnacky(const QString& pKod)
{
    const QString nazev = CodeListValue(codelists::vehicle_makes, pKod, 1);
    return nazev.isEmpty() ? pKod : nazev;
}

QString p_VratNazevStatu(const QString& pKod)
{
    return CodeListValue(codelists::countries_cs, pKod, 1);
}

QString p_VratNazevZuj(const QString& pKod)
{
    if (pKod.isEmpty())
        return QString();
    return CodeListValue(codelists::municipalities, pKod, 1);
}

