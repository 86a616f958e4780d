// The 2016 packaging statement (root "F_OBL_RV"): the shared statement of
// core/hlaseni/uOblRvHlaseni.h over the 2016 bindings, printed as the form of 2019 and 2020
// with the year's own sheet 1 of annex 3 and its answer to the notice of § 15a as a number
// (OblRvHlaseni::Popis2016).
#pragma once

#include "core/hlaseni/uOblRvHlaseni.h"
#include "years/2016/bindings/F_OBL_RV_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_OBL_RV_2016 : public TSekce1OblRv<TSekce1_ODPRZ_2016, F_OBL_RV_2016_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_RV_2016
    : public TFormularOblRv<THlaseni2016_ODPRZ, TSekce1_OBL_RV_2016, F_OBL_RV_2016_1::IXMLF_OBL_RV,
                            F_OBL_RV_2016_1::TXMLF_OBL_RV>
{
public:
    using TFormularOblRv::TFormularOblRv;

protected:
    const OblRvHlaseni::TPopis& p_Popis() const override { return OblRvHlaseni::Popis2016(); }
};
