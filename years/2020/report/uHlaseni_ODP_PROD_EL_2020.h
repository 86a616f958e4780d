// The 2020 report on the processing, recovery and disposal of waste electrical equipment
// with the operator's waste production (root "F_ODP_PROD_EL"): identification of the
// authorised person (list 1) and one row per waste and handling with its equipment group
// (list 2). The form is the shared one of core/hlaseni/uOdpProdHlaseni.h over the 2020
// bindings.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2020/bindings/F_ODP_PROD_EL_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODP_PROD_EL_2020
    : public TSekce1OdpFormular<TSekce1_ODP_AV_EL_2020, F_ODP_PROD_EL_2020_1::IXMLSekce1Typ,
                                F_ODP_PROD_EL_2020_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_EL_2020_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_EL_2020
    : public TFormularOdpProdEl<THlaseni2020_ODP_PROD, TSekce1_ODP_PROD_EL_2020, F_ODP_PROD_EL_2020_1::IXMLF_ODP_PROD_EL,
                                F_ODP_PROD_EL_2020_1::TXMLF_ODP_PROD_EL>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
