// The 2021 packaging statement (root "F_OBL_RV"): the shared statement of
// core/hlaseni/uOblRvHlaseni.h over the 2021 bindings, printed as the form since 2021 (the
// annex set crossed on page 1, annex 2 on two sheets with its note page, annex 3 as one
// element on two sheets, twenty materials).
#pragma once

#include "core/hlaseni/uOblRvHlaseni.h"
#include "years/2021/bindings/F_OBL_RV_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_OBL_RV_2021 : public TSekce1OblRv<TSekce1_ODPRZ_2021, F_OBL_RV_2021_1::IXMLSekce1Typ>
{
};

class THlaseni_F_OBL_RV_2021
    : public TFormularOblRv<THlaseni2021_ODPRZ, TSekce1_OBL_RV_2021, F_OBL_RV_2021_1::IXMLF_OBL_RV,
                            F_OBL_RV_2021_1::TXMLF_OBL_RV>
{
public:
    using TFormularOblRv::TFormularOblRv;

    // Annex 2 ("p2_"), annex 3 on its two pages ("p3_", "p4_") and annex 4 ("p6_").
    static const TMrizka& MrizkaPrilohy2() { return *OblRvHlaseni::Popis2021().Priloha2; }
    static const TMrizka& MrizkaPrilohy3() { return *OblRvHlaseni::Popis2021().Priloha3List1; }
    static const TMrizka& MrizkaPrilohy3Pokracovani() { return *OblRvHlaseni::Popis2021().Priloha3List2; }
    static const TMrizka& MrizkaPrilohy4() { return *OblRvHlaseni::Popis2021().Priloha4; }

protected:
    const OblRvHlaseni::TPopis& p_Popis() const override { return OblRvHlaseni::Popis2021(); }
};
