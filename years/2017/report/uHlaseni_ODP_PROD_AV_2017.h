// The 2017 report on the collection and processing of end-of-life vehicles with the
// production and handling of waste (root "F_ODP_PROD_AV"): identification (list 1), the
// selected vehicles and their wastes (list 2), other vehicles and wastes (list 3), the
// handling of materials and the recovery targets (list 4) and the shredder annex (list 5).
// The form is the shared one of core/hlaseni/uOdpProdHlaseni.h over the 2017 bindings.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2017/bindings/F_ODP_PROD_AV_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_ODP_PROD_AV_2017
    : public TSekce1OdpFormular<TSekce1_ODP_AV_EL_2017, F_ODP_PROD_AV_2017_1::IXMLSekce1Typ,
                                F_ODP_PROD_AV_2017_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_common_2017_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_AV_2017
    : public TFormularOdpProdAv<THlaseni2017_ODP_PROD, TSekce1_ODP_PROD_AV_2017, F_ODP_PROD_AV_2017_1::IXMLF_ODP_PROD_AV,
                                F_ODP_PROD_AV_2017_1::TXMLF_ODP_PROD_AV>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
