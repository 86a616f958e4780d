// The 2016 annual report of a producer of batteries and accumulators on their take-back
// (root "F_ODPRZ_BAT"): the shared form of core/hlaseni/uOdprzBatHlaseni.h over the 2016
// bindings, with amounts of three decimals, partner companies named by their operation number
// with both house numbers, a missing recycling value of table 6 printed as 0 and the achieved
// take-back level of table 4 printed for each of the three groups.
#pragma once

#include "core/hlaseni/uOdprzBatHlaseni.h"
#include "core/hlaseni/uPartneriHlaseni.h"
#include "years/2016/bindings/F_ODPRZ_BAT_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODPRZ_BAT_2016 : public TSekce1OdprzBat<TSekce1_ODPRZ_2016, F_ODPRZ_BAT_2016_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_BAT_2016
    : public TFormularOdprzBat<THlaseni2016_ODPRZ, TSekce1_ODPRZ_BAT_2016, F_ODPRZ_BAT_2016_1::IXMLF_ODPRZ_BAT,
                               F_ODPRZ_BAT_2016_1::TXMLF_ODPRZ_BAT>
{
public:
    using TFormularOdprzBat::TFormularOdprzBat;

protected:
    OdprzBatHlaseni::TParametry p_Parametry() const override
    {
        return {3, &PartneriHlaseni::PopisBateriiSCisly(), QStringLiteral("0"), true};
    }
};
