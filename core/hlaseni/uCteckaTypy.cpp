// Member names of the shared enumerations, for turning root names into form codes and
// for messages.
#include "core/hlaseni/uCteckaTypy.h"

namespace {

const char* const kMzpKodNames[TDSMzpKodCount] = {
    "mkUnknown",     "F_OBL_RV",        "F_OBL_AOS",      "F_ODPRZ_BAT",     "F_ODPRZ_EL",
    "F_ODPRZ_PNEU",  "F_ODPRZ_VOZ",     "F_ODP_PROD",     "F_ODP_PROD_EL",   "F_ODP_PROD_AV",
    "F_ODP_ZAR",     "F_ODP_ZARIZENI",  "F_ODP_SKL",      "ODP_24_383_2001", "F_ODP_DO",
    "F_ODP_OZD",     "F_ODP_ZARIZENI_541_2020",           "DS2012Prod",      "DS2012ProdAv",
    "DS2012ProdEl",  "DS2012Skl",       "DS2012Zar",      "F_ODP_KOMPOST",
};

const char* const kMzpVerzeNames[TDSMzpVerzeCount] = {
    "mvNotLoaded",         "mvUnknown",           "MZP_ODPADY_2008_A",   "MZP_ODPADY_2009_A_S",
    "MZP_ODPADY_2010_A_S", "MZP_ODPADY_2010_B_S", "MZP_ODPADY_2011_A_S", "DS2012_02",
    "DS2013_01",           "DS2014_01",           "DS2015",              "DS2016",
    "DS2017",              "DS2018",              "DS2019",              "DS2020",
    "DS2021",
};

} // namespace

QString MzpKodName(TDSMzpKod pKod)
{
    const int i = int(pKod);
    return i >= 0 && i < TDSMzpKodCount ? QString::fromLatin1(kMzpKodNames[i]) : QString();
}

TDSMzpKod MzpKodFromName(const QString& pName)
{
    for (int i = 0; i < TDSMzpKodCount; ++i)
        if (pName.compare(QLatin1String(kMzpKodNames[i]), Qt::CaseInsensitive) == 0)
            return TDSMzpKod(i);
    return mkUnknown;
}

QString MzpVerzeName(TDSMzpVerze pVerze)
{
    const int i = int(pVerze);
    return i >= 0 && i < TDSMzpVerzeCount ? QString::fromLatin1(kMzpVerzeNames[i]) : QString();
}
