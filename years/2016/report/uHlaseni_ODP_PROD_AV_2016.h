// The 2016 end-of-life vehicle report (root "F_ODP_PROD_AV"): identification of the
// authorised person (list 1), selected end-of-life vehicles (list 2), other vehicles and
// wastes (list 3), materials and recovery targets (list 4) and the shredder annex (list 5).
// The form is the shared one of core/hlaseni/uOdpProdHlaseni.h over the 2016 bindings; its
// establishment is the family's, which the header fills.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2016/bindings/F_ODP_PROD_AV_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODP_PROD_AV_2016
    : public TSekce1OdpFormular<TSekce1_ODP_2016, F_ODP_PROD_AV_2016_1::IXMLSekce1Typ,
                                F_ODP_PROD_AV_2016_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_common_2016_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_AV_2016
    : public TFormularOdpProdAv<THlaseni2016_ODP_PROD, TSekce1_ODP_PROD_AV_2016, F_ODP_PROD_AV_2016_1::IXMLF_ODP_PROD_AV,
                                F_ODP_PROD_AV_2016_1::TXMLF_ODP_PROD_AV>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;

protected:
    void p_VyplnProvozovnu(TfrxReport*, TSekce1_ODP_PROD_AV_2016*) override {}
};
