// The 2021 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): the shared form of core/hlaseni/uOdprzBatHlaseni.h over the 2021
// bindings.
#pragma once

#include "core/hlaseni/uOdprzBatHlaseni.h"
#include "years/2021/bindings/F_ODPRZ_BAT_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODPRZ_BAT_2021 : public TSekce1OdprzBat<TSekce1_ODPRZ_2021, F_ODPRZ_BAT_2021_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_BAT_2021
    : public TFormularOdprzBat<THlaseni2021_ODPRZ, TSekce1_ODPRZ_BAT_2021, F_ODPRZ_BAT_2021_1::IXMLF_ODPRZ_BAT,
                               F_ODPRZ_BAT_2021_1::TXMLF_ODPRZ_BAT>
{
public:
    using TFormularOdprzBat::TFormularOdprzBat;
};
