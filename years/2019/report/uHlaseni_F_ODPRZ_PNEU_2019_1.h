// The 2019 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): the shared form of
// core/hlaseni/uOdprzPneuHlaseni.h over the 2019 bindings.
#pragma once

#include "core/hlaseni/uOdprzPneuHlaseni.h"
#include "years/2019/bindings/F_ODPRZ_PNEU_2019_1.h"
#include "years/2019/report/uHlaseni2019.h"

class TSekce1_ODPRZ_PNEU_2019 : public TSekce1OdprzPneu<TSekce1_ODPRZ_2019, F_ODPRZ_PNEU_2019_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_PNEU_2019
    : public TFormularOdprzPneu<THlaseni2019_ODPRZ, TSekce1_ODPRZ_PNEU_2019, F_ODPRZ_PNEU_2019_1::IXMLF_ODPRZ_PNEU,
                                F_ODPRZ_PNEU_2019_1::TXMLF_ODPRZ_PNEU>
{
public:
    using TFormularOdprzPneu::TFormularOdprzPneu;
};
