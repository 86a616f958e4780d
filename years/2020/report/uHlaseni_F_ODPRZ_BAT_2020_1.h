// The 2020 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): the shared form of core/hlaseni/uOdprzBatHlaseni.h over the 2020
// bindings.
#pragma once

#include "core/hlaseni/uOdprzBatHlaseni.h"
#include "years/2020/bindings/F_ODPRZ_BAT_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODPRZ_BAT_2020 : public TSekce1OdprzBat<TSekce1_ODPRZ_2020, F_ODPRZ_BAT_2020_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_BAT_2020
    : public TFormularOdprzBat<THlaseni2020_ODPRZ, TSekce1_ODPRZ_BAT_2020, F_ODPRZ_BAT_2020_1::IXMLF_ODPRZ_BAT,
                               F_ODPRZ_BAT_2020_1::TXMLF_ODPRZ_BAT>
{
public:
    using TFormularOdprzBat::TFormularOdprzBat;
};
