// The 2021 waste production and handling report (root "F_ODP_PROD"): identification with
// the permit and municipal-collection lines (list 1), wastes produced and handled, one row
// per waste and handling (list 2), sludge composition, one page per sludge (list 3),
// landfill reserve, capacity and the fees paid (list 4) and the municipality's waste system
// (list 5). The lists are the shared ones of core/hlaseni/uOdpProdHlaseni.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2021/bindings/F_ODP_PROD_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_PROD_2021
    : public TSekce1OdpFormular<TSekce1_ODP_2021, F_ODP_PROD_2021_1::IXMLSekce1Typ,
                                F_ODP_PROD_2021_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_2021_1::IXMLProvozovnaOdpProdOstatni2Typ>
{
};

class THlaseniF_ODP_PROD_2021
    : public TFormularOdpProd<THlaseni2021_ODP_PROD, TSekce1_ODP_PROD_2021, F_ODP_PROD_2021_1::IXMLF_ODP_PROD,
                              F_ODP_PROD_2021_1::TXMLF_ODP_PROD>
{
public:
    using TFormularOdpProd::TFormularOdpProd;

protected:
    // The fees paid for landfilling, one amount.
    void p_VyplnPoplatky(TfrxReport* pReport, IXMLNode* pSekce4) override;
};
