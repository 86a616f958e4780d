// The 2020 waste production and handling report (root "F_ODP_PROD"), the lists of
// core/hlaseni/uOdpProdHlaseni: its list 4 adds the table of landfilled amounts and of the
// fees prescribed and paid (the landfill's own and the risk fee).
#pragma once

#include "core/hlaseni/uOdpProdHlaseni.h"
#include "years/2020/bindings/F_ODP_PROD_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TMrizka;

class TSekce1_ODP_PROD_2020
    : public TSekce1OdpFormular<TSekce1_ODP_2020, F_ODP_PROD_2020_1::IXMLSekce1Typ,
                                F_ODP_PROD_2020_1::IXMLOverovatelOdpOstatniTyp,
                                F_ODP_PROD_2020_1::IXMLProvozovnaOdpProdOstatni2Typ>
{
};

class THlaseniF_ODP_PROD_2020
    : public TFormularOdpProd<THlaseni2020_ODP_PROD, TSekce1_ODP_PROD_2020, F_ODP_PROD_2020_1::IXMLF_ODP_PROD,
                              F_ODP_PROD_2020_1::TXMLF_ODP_PROD>
{
public:
    using TFormularOdpProd::TFormularOdpProd;

    // The fee table of list 4 ("ska" + row + column): the landfill fee's rows with four
    // columns, the risk fee's with two.
    static const TMrizka& MrizkaPoplatku();
    static const TMrizka& MrizkaRizikovehoPoplatku();

protected:
    void p_VyplnPoplatky(TfrxReport* pReport, IXMLNode* pSekce4) override;
};
