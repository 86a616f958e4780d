// The 2016 report on the processing of waste electrical equipment with the operator's waste
// production (root "F_ODP_PROD_EL"): identification of the authorised person (list 1) and
// one row per waste and handling with its equipment group (list 2). The form is the shared
// one of core/hlaseni/uOdpProdHlaseni.h over the 2016 bindings; its establishment is the
// family's, which the header fills.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2016/bindings/F_ODP_PROD_EL_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODP_PROD_EL_2016
    : public TSekce1OdpFormular<TSekce1_ODP_2016, F_ODP_PROD_EL_2016_1::IXMLSekce1Typ,
                                F_ODP_PROD_EL_2016_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_common_2016_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_EL_2016
    : public TFormularOdpProdEl<THlaseni2016_ODP_PROD, TSekce1_ODP_PROD_EL_2016, F_ODP_PROD_EL_2016_1::IXMLF_ODP_PROD_EL,
                                F_ODP_PROD_EL_2016_1::TXMLF_ODP_PROD_EL>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;

protected:
    void p_VyplnProvozovnu(TfrxReport*, TSekce1_ODP_PROD_EL_2016*) override {}
};
