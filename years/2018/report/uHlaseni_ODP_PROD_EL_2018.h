// The 2018 report on the processing of waste electrical equipment with the production and
// handling of waste (root "F_ODP_PROD_EL"): identification of the authorised person and the
// establishment (list 1) and the wastes processed, produced and handled with their
// equipment group (list 2). The form is the shared one of core/hlaseni/uOdpProdHlaseni.h
// over the 2018 bindings.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2018/bindings/F_ODP_PROD_EL_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODP_PROD_EL_2018
    : public TSekce1OdpFormular<TSekce1_ODP_AV_EL_2018, F_ODP_PROD_EL_2018_1::IXMLSekce1Typ,
                                F_ODP_PROD_EL_2018_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_common_2018_1::IXMLProvozovnaOdpProdOstatniTyp>
{
};

class THlaseniF_ODP_PROD_EL_2018
    : public TFormularOdpProdEl<THlaseni2018_ODP_PROD, TSekce1_ODP_PROD_EL_2018, F_ODP_PROD_EL_2018_1::IXMLF_ODP_PROD_EL,
                                F_ODP_PROD_EL_2018_1::TXMLF_ODP_PROD_EL>
{
public:
    using TFormularOdpProdAvEl::TFormularOdpProdAvEl;
};
