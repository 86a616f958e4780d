// The 2019 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): the shared form of core/hlaseni/uOdprzBatHlaseni.h over the 2019
// bindings.
#pragma once

#include "core/hlaseni/uOdprzBatHlaseni.h"
#include "years/2019/bindings/F_ODPRZ_BAT_2019_1.h"
#include "years/2019/report/uHlaseni2019.h"

class TSekce1_ODPRZ_BAT_2019 : public TSekce1OdprzBat<TSekce1_ODPRZ_2019, F_ODPRZ_BAT_2019_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_BAT_2019
    : public TFormularOdprzBat<THlaseni2019_ODPRZ, TSekce1_ODPRZ_BAT_2019, F_ODPRZ_BAT_2019_1::IXMLF_ODPRZ_BAT,
                               F_ODPRZ_BAT_2019_1::TXMLF_ODPRZ_BAT>
{
public:
    using TFormularOdprzBat::TFormularOdprzBat;

protected:
    // A file that names no way of fulfilment prints none.
    bool p_ZpusobBezKoduPrazdny() const override { return true; }
};
