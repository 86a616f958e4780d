// The 2018 report on the collection and processing of end-of-life vehicles with the
// production and handling of waste (root "F_ODP_PROD_AV"): identification (list 1), the
// selected vehicles and their wastes (list 2), other vehicles and wastes (list 3), the
// handling of materials and the recovery targets (list 4) and the shredder annex (list 5).
// The form is the shared one of core/hlaseni/uOdpProdHlaseni.h over the 2018 bindings.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2018/bindings/F_ODP_PROD_AV_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODP_PROD_AV_2018
    : public TSekce1OdpFormular<TSekce1_ODP_AV_EL_2018, F_ODP_PROD_AV_2018_1::IXMLSekce1Typ,
                                F_ODP_PROD_AV_2018_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_common_2018_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_AV_2018
    : public TFormularOdpProdAv<THlaseni2018_ODP_PROD, TSekce1_ODP_PROD_AV_2018, F_ODP_PROD_AV_2018_1::IXMLF_ODP_PROD_AV,
                                F_ODP_PROD_AV_2018_1::TXMLF_ODP_PROD_AV>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
