// The 2021 report on the processing, recovery and disposal of waste electrical equipment
// with the operator's waste production (root "F_ODP_PROD_EL"): identification of the
// authorised person (list 1) and one row per waste and handling with its equipment group
// (list 2). The form is the shared one of core/hlaseni/uOdpProdHlaseni.h.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2021/bindings/F_ODP_PROD_EL_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

using TSekce1_ODP_PROD_EL_2021 =
    TSekce1_ODP_AV_EL_Formular2021<F_ODP_PROD_EL_2021_1::IXMLSekce1Typ, F_ODP_PROD_EL_2021_1::IXMLOverovatelOdpOstatniTyp>;

class THlaseniF_ODP_PROD_EL_2021
    : public TFormularOdpProdEl<THlaseni2021_ODP_PROD, TSekce1_ODP_PROD_EL_2021, F_ODP_PROD_EL_2021_1::IXMLF_ODP_PROD_EL,
                                F_ODP_PROD_EL_2021_1::TXMLF_ODP_PROD_EL>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
