// The 2017 waste production and handling report (root "F_ODP_PROD"), the lists of
// core/hlaseni/uOdpProdHlaseni: list 4 has the table of landfilled amounts and of the fees
// prescribed and paid, and the sludge sheet prints the chosen microbiological indicator and
// a subject type it does not know as written.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2017/bindings/F_ODP_PROD_2017_11.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_ODP_PROD_2017
    : public TSekce1OdpFormular<TSekce1_ODP_2017, F_ODP_PROD_2017_11::IXMLSekce1Typ,
                                F_ODP_PROD_2017_11::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_2017_11::IXMLProvozovnaOdpProdOstatni2Typ>
{
};

class THlaseniF_ODP_PROD_2017
    : public TFormularOdpProd<THlaseni2017_ODP_PROD, TSekce1_ODP_PROD_2017, F_ODP_PROD_2017_11::IXMLF_ODP_PROD,
                              F_ODP_PROD_2017_11::TXMLF_ODP_PROD>
{
public:
    using TFormularOdpProd::TFormularOdpProd;

protected:
    OdpProdHlaseni::TParametryKalu p_ParametryKalu() const override
    {
        return {.NeznamyTypJakJeZapsan = true, .SVolbou = true};
    }
};
