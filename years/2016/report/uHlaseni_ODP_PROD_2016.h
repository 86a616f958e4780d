// The 2016 waste production and handling report (root "F_ODP_PROD"): the lists of
// core/hlaseni/uOdpProdHlaseni over the 2016 bindings. Its sludge sheet holds the one
// analysis of section 3 in variables (OdpProdHlaseni::VyplnKalyPromenne).
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2016/bindings/F_ODP_PROD_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODP_PROD_2016
    : public TSekce1OdpFormular<TSekce1_ODP_2016, F_ODP_PROD_2016_1::IXMLSekce1Typ,
                                F_ODP_PROD_2016_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_2016_1::IXMLProvozovnaOdpProdOstatni2Typ>
{
};

class THlaseniF_ODP_PROD_2016
    : public TFormularOdpProd<THlaseni2016_ODP_PROD, TSekce1_ODP_PROD_2016, F_ODP_PROD_2016_1::IXMLF_ODP_PROD,
                              F_ODP_PROD_2016_1::TXMLF_ODP_PROD>
{
public:
    using TFormularOdpProd::TFormularOdpProd;

protected:
    void p_VyplnKaly(TfrxReport* pReport, IXMLNode* pSekce3) override
    {
        OdpProdHlaseni::VyplnKalyPromenne(pReport, pSekce3);
    }
};
