// The 2021 annual report on the take-back of tyres (root "F_ODPRZ_PNEU"): the shared form of
// core/hlaseni/uOdprzPneuHlaseni.h over the 2021 bindings.
#pragma once

#include "core/hlaseni/uOdprzPneuHlaseni.h"
#include "years/2021/bindings/F_ODPRZ_PNEU_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODPRZ_PNEU_2021 : public TSekce1OdprzPneu<TSekce1_ODPRZ_2021, F_ODPRZ_PNEU_2021_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_PNEU_2021
    : public TFormularOdprzPneu<THlaseni2021_ODPRZ, TSekce1_ODPRZ_PNEU_2021, F_ODPRZ_PNEU_2021_1::IXMLF_ODPRZ_PNEU,
                                F_ODPRZ_PNEU_2021_1::TXMLF_ODPRZ_PNEU>
{
public:
    using TFormularOdprzPneu::TFormularOdprzPneu;
};
