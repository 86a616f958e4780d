// The 2018 packaging statement (root "F_OBL_RV"): the shared statement of
// core/hlaseni/uOblRvHlaseni.h over the 2018 bindings, printed as the form of 2019 and 2020,
// which the 2018 files fill alike (annex 3 as "priloha3list1" and "priloha3list2", sixteen
// materials, the take-back header on page 1).
#pragma once

#include "core/hlaseni/uOblRvHlaseni.h"
#include "years/2018/bindings/F_OBL_RV_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_OBL_RV_2018 : public TSekce1OblRv<TSekce1_ODPRZ_2018, F_OBL_RV_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_RV_2018
    : public TFormularOblRv<THlaseni2018_ODPRZ, TSekce1_OBL_RV_2018, F_OBL_RV_2018_1::IXMLF_OBL_RV,
                            F_OBL_RV_2018_1::TXMLF_OBL_RV>
{
public:
    using TFormularOblRv::TFormularOblRv;

protected:
    const OblRvHlaseni::TPopis& p_Popis() const override { return OblRvHlaseni::Popis2019(); }
};
