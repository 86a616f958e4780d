// Enumerations shared by the reader base, the year readers and the report-data classes:
// output format, form code, schema-set version and the two subject kinds. The ordinal
// values are fixed because the year readers dispatch forms by number; the form-code
// members are spelled like the root elements because a root name is turned into a code
// by member name.
#pragma once

#include <QString>

enum TDSFormat { frmtPdf = 0, frmtHtml = 1 };

enum TDSMzpKod {
    mkUnknown = 0,
    F_OBL_RV = 1,
    F_OBL_AOS = 2,
    F_ODPRZ_BAT = 3,
    F_ODPRZ_EL = 4,
    F_ODPRZ_PNEU = 5,
    F_ODPRZ_VOZ = 6,
    F_ODP_PROD = 7,
    F_ODP_PROD_EL = 8,
    F_ODP_PROD_AV = 9,
    F_ODP_ZAR = 10,
    F_ODP_ZARIZENI = 11,
    F_ODP_SKL = 12,
    ODP_24_383_2001 = 13,
    F_ODP_DO = 14,
    F_ODP_OZD = 15,
    F_ODP_ZARIZENI_541_2020 = 16,
    DS2012Prod = 17,
    DS2012ProdAv = 18,
    DS2012ProdEl = 19,
    DS2012Skl = 20,
    DS2012Zar = 21,
    F_ODP_KOMPOST = 22,
};
constexpr int TDSMzpKodCount = 23;

enum TDSMzpVerze {
    mvNotLoaded = 0,
    mvUnknown = 1,
    MZP_ODPADY_2008_A = 2,
    MZP_ODPADY_2009_A_S = 3,
    MZP_ODPADY_2010_A_S = 4,
    MZP_ODPADY_2010_B_S = 5,
    MZP_ODPADY_2011_A_S = 6,
    DS2012_02 = 7,
    DS2013_01 = 8,
    DS2014_01 = 9,
    DS2015 = 10,
    DS2016 = 11,
    DS2017 = 12,
    DS2018 = 13,
    DS2019 = 14,
    DS2020 = 15,
    DS2021 = 16,
};
constexpr int TDSMzpVerzeCount = 17;

enum TDSFirTypDbvul { typFirma, typObcanBezIc, typObec, typZahranicniSubjekt, typObcanObce, typFirmaBezIc };

enum TOhlasovatelTyp { otNeurceno, otPravnickaOsoba, otFyzickaOsoba, otZahranicniOsoba, otPravnickaOsobaBezIc };

// The member name of a code ("F_ODP_PROD", "mkUnknown"); empty for a value out of range.
QString MzpKodName(TDSMzpKod pKod);
// The member whose name equals pName, letters compared without regard to case;
// mkUnknown when there is none.
TDSMzpKod MzpKodFromName(const QString& pName);
// The member name of a schema-set version ("DS2021", "mvUnknown").
QString MzpVerzeName(TDSMzpVerze pVerze);
