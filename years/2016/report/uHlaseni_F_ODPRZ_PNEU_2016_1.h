// The 2016 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): the shared form of
// core/hlaseni/uOdprzPneuHlaseni.h over the 2016 bindings, with amounts of three decimals and
// partner companies in the three lines of the 2016 form (" - " for a missing part).
#pragma once

#include "core/hlaseni/uOdprzPneuHlaseni.h"
#include "years/2016/bindings/F_ODPRZ_PNEU_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODPRZ_PNEU_2016 : public TSekce1OdprzPneu<TSekce1_ODPRZ_2016, F_ODPRZ_PNEU_2016_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_PNEU_2016
    : public TFormularOdprzPneu<THlaseni2016_ODPRZ, TSekce1_ODPRZ_PNEU_2016, F_ODPRZ_PNEU_2016_1::IXMLF_ODPRZ_PNEU,
                                F_ODPRZ_PNEU_2016_1::TXMLF_ODPRZ_PNEU>
{
public:
    using TFormularOdprzPneu::TFormularOdprzPneu;

protected:
    OdprzPneuHlaseni::TParametry p_Parametry() const override
    {
        return {3, OdprzPneuHlaseni::VratTextSubjektuSPomlckami};
    }
};
