// The 2017 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): the shared form of
// core/hlaseni/uOdprzPneuHlaseni.h over the 2017 bindings.
#pragma once

#include "core/hlaseni/uOdprzPneuHlaseni.h"
#include "years/2017/bindings/F_ODPRZ_PNEU_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_ODPRZ_PNEU_2017 : public TSekce1OdprzPneu<TSekce1_ODPRZ_2017, F_ODPRZ_PNEU_2017_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_PNEU_2017
    : public TFormularOdprzPneu<THlaseni2017_ODPRZ, TSekce1_ODPRZ_PNEU_2017, F_ODPRZ_PNEU_2017_1::IXMLF_ODPRZ_PNEU,
                                F_ODPRZ_PNEU_2017_1::TXMLF_ODPRZ_PNEU>
{
public:
    using TFormularOdprzPneu::TFormularOdprzPneu;
};
