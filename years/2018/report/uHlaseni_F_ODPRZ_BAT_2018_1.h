// The 2018 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): the shared form of core/hlaseni/uOdprzBatHlaseni.h over the 2018
// bindings; an empty value of table 6 prints 0.
#pragma once

#include "core/hlaseni/uOdprzBatHlaseni.h"
#include "years/2018/bindings/F_ODPRZ_BAT_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODPRZ_BAT_2018 : public TSekce1OdprzBat<TSekce1_ODPRZ_2018, F_ODPRZ_BAT_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_BAT_2018
    : public TFormularOdprzBat<THlaseni2018_ODPRZ, TSekce1_ODPRZ_BAT_2018, F_ODPRZ_BAT_2018_1::IXMLF_ODPRZ_BAT,
                               F_ODPRZ_BAT_2018_1::TXMLF_ODPRZ_BAT>
{
public:
    using TFormularOdprzBat::TFormularOdprzBat;

protected:
    OdprzBatHlaseni::TParametry p_Parametry() const override { return OdprzBatHlaseni::ParametryDo2018(); }
};
