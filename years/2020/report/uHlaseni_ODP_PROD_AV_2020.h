// The 2020 end-of-life vehicle report (root "F_ODP_PROD_AV"): identification of the
// authorised person (list 1), selected end-of-life vehicles (list 2), other vehicles and
// wastes (list 3), materials and recovery targets (list 4) and the shredder annex (list 5).
// The form is the shared one of core/hlaseni/uOdpProdHlaseni.h over the 2020 bindings.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2020/bindings/F_ODP_PROD_AV_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODP_PROD_AV_2020
    : public TSekce1OdpFormular<TSekce1_ODP_AV_EL_2020, F_ODP_PROD_AV_2020_1::IXMLSekce1Typ,
                                F_ODP_PROD_AV_2020_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_AV_2020_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_AV_2020
    : public TFormularOdpProdAv<THlaseni2020_ODP_PROD, TSekce1_ODP_PROD_AV_2020, F_ODP_PROD_AV_2020_1::IXMLF_ODP_PROD_AV,
                                F_ODP_PROD_AV_2020_1::TXMLF_ODP_PROD_AV>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
