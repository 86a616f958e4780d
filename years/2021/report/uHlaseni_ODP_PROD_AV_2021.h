// The 2021 end-of-life vehicle report (root "F_ODP_PROD_AV"): identification of the
// authorised person (list 1), selected end-of-life vehicles, their parts and the wastes made
// of them (list 2), other vehicles and the operator's other waste production (list 3),
// handling of materials from selected vehicles and the recovery targets (list 4) and the
// shredder annex (list 5). The form is the shared one of core/hlaseni/uOdpProdHlaseni.h.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2021/bindings/F_ODP_PROD_AV_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

using TSekce1_ODP_PROD_AV_2021 =
    TSekce1_ODP_AV_EL_Formular2021<F_ODP_PROD_AV_2021_1::IXMLSekce1Typ, F_ODP_PROD_AV_2021_1::IXMLOverovatelOdpOstatniTyp>;

class THlaseniF_ODP_PROD_AV_2021
    : public TFormularOdpProdAv<THlaseni2021_ODP_PROD, TSekce1_ODP_PROD_AV_2021, F_ODP_PROD_AV_2021_1::IXMLF_ODP_PROD_AV,
                                F_ODP_PROD_AV_2021_1::TXMLF_ODP_PROD_AV>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
