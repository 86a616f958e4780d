// The 2018 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): the shared form of
// core/hlaseni/uOdprzPneuHlaseni.h over the 2018 bindings.
#pragma once

#include "core/hlaseni/uOdprzPneuHlaseni.h"
#include "years/2018/bindings/F_ODPRZ_PNEU_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODPRZ_PNEU_2018 : public TSekce1OdprzPneu<TSekce1_ODPRZ_2018, F_ODPRZ_PNEU_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_PNEU_2018
    : public TFormularOdprzPneu<THlaseni2018_ODPRZ, TSekce1_ODPRZ_PNEU_2018, F_ODPRZ_PNEU_2018_1::IXMLF_ODPRZ_PNEU,
                                F_ODPRZ_PNEU_2018_1::TXMLF_ODPRZ_PNEU>
{
public:
    using TFormularOdprzPneu::TFormularOdprzPneu;
};
