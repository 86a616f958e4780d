// The 2020 packaging statement (root "F_OBL_RV"): the shared statement of
// core/hlaseni/uOblRvHlaseni.h over the 2020 bindings, printed as the form of 2019 and 2020
// (the take-back header on page 1, annex 3 as "priloha3list1" and "priloha3list2", sixteen
// materials).
#pragma once

#include "core/hlaseni/uOblRvHlaseni.h"
#include "years/2020/bindings/F_OBL_RV_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_OBL_RV_2020 : public TSekce1OblRv<TSekce1_ODPRZ_2020, F_OBL_RV_2020_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_RV_2020
    : public TFormularOblRv<THlaseni2020_ODPRZ, TSekce1_OBL_RV_2020, F_OBL_RV_2020_1::IXMLF_OBL_RV,
                            F_OBL_RV_2020_1::TXMLF_OBL_RV>
{
public:
    using TFormularOblRv::TFormularOblRv;

protected:
    const OblRvHlaseni::TPopis& p_Popis() const override { return OblRvHlaseni::Popis2019(); }
};
