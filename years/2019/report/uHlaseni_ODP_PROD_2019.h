// The 2019 waste production and handling report (root "F_ODP_PROD"), the lists of
// core/hlaseni/uOdpProdHlaseni: list 4 has the table of landfilled amounts and of the fees
// prescribed and paid, and the sludge sheet prints the chosen microbiological indicator and
// a subject type it does not know as written.
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2019/bindings/F_ODP_PROD_2019_1.h"
#include "years/2019/report/uHlaseni2019.h"

class TSekce1_ODP_PROD_2019
    : public TSekce1OdpFormular<TSekce1_ODP_2019, F_ODP_PROD_2019_1::IXMLSekce1Typ,
                                F_ODP_PROD_2019_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_2019_1::IXMLProvozovnaOdpProdOstatni2Typ>
{
};

class THlaseniF_ODP_PROD_2019
    : public TFormularOdpProdSVolbou<THlaseni2019_ODP_PROD, TSekce1_ODP_PROD_2019, F_ODP_PROD_2019_1::IXMLF_ODP_PROD,
                                     F_ODP_PROD_2019_1::TXMLF_ODP_PROD>
{
public:
    using TFormularOdpProdSVolbou::TFormularOdpProdSVolbou;
};
