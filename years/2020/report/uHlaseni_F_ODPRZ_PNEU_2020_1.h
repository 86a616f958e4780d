// The 2020 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): the shared form of
// core/hlaseni/uOdprzPneuHlaseni.h over the 2020 bindings.
#pragma once

#include "core/hlaseni/uOdprzPneuHlaseni.h"
#include "years/2020/bindings/F_ODPRZ_PNEU_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODPRZ_PNEU_2020 : public TSekce1OdprzPneu<TSekce1_ODPRZ_2020, F_ODPRZ_PNEU_2020_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_PNEU_2020
    : public TFormularOdprzPneu<THlaseni2020_ODPRZ, TSekce1_ODPRZ_PNEU_2020, F_ODPRZ_PNEU_2020_1::IXMLF_ODPRZ_PNEU,
                                F_ODPRZ_PNEU_2020_1::TXMLF_ODPRZ_PNEU>
{
public:
    using TFormularOdprzPneu::TFormularOdprzPneu;
};
