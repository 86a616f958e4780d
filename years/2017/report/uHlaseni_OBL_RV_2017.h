// The 2017 packaging statement (root "F_OBL_RV"): the shared statement of
// core/hlaseni/uOblRvHlaseni.h over the 2017 bindings. The 2017 printed form is the one of
// 2017 to 2020 (the take-back header on page 1, annex 3 as "priloha3list1" and
// "priloha3list2", sixteen materials); its notice of § 15a is worded as that year's form
// (the template's own parameter).
#pragma once

#include "core/hlaseni/uOblRvHlaseni.h"
#include "years/2017/bindings/F_OBL_RV_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_OBL_RV_2017 : public TSekce1OblRv<TSekce1_ODPRZ_2017, F_OBL_RV_2017_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_RV_2017
    : public TFormularOblRv<THlaseni2017_ODPRZ, TSekce1_OBL_RV_2017, F_OBL_RV_2017_1::IXMLF_OBL_RV,
                            F_OBL_RV_2017_1::TXMLF_OBL_RV>
{
public:
    using TFormularOblRv::TFormularOblRv;

protected:
    const OblRvHlaseni::TPopis& p_Popis() const override { return OblRvHlaseni::Popis2019(); }
};
