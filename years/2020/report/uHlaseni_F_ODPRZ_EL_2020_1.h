// The 2020 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2020 bindings.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2020/bindings/F_ODPRZ_EL_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODPRZ_EL_2020 : public TSekce1OdprzEl<TSekce1_ODPRZ_2020, F_ODPRZ_EL_2020_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_EL_2020
    : public TFormularOdprzEl<THlaseni2020_ODPRZ, TSekce1_ODPRZ_EL_2020, F_ODPRZ_EL_2020_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2020_1::TXMLF_ODPRZ_EL>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;
};
