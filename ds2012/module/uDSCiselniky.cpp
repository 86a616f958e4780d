#include "ds2012/module/uDSCiselniky.h"

#include "resources/codelists/countries_cs.h"
#include "resources/codelists/municipalities.h"
#include "resources/codelists/vehicle_makes.h"

QString GetNazevObceZeSeznamu(const QString& pZujKod)
{
    if (pZujKod.isEmpty())
        return QString();
    return CodeListValue(codelists::municipalities, pZujKod, 1);
}

QString GetNazevZnackyZeSeznamu(const QString& pKodZnacky)
{
    const QString nazev = CodeListValue(codelists::vehicle_makes, pKodZnacky, 1);
    return nazev.isEmpty() ? pKodZnacky : nazev;
}

void GetNazevStatuZeSeznamu(const QString& pKodStatu, QString& pNazev)
{
    if (FindCodeRow(codelists::countries_cs, pKodStatu))
        pNazev = CodeListValue(codelists::countries_cs, pKodStatu, 1);
}

