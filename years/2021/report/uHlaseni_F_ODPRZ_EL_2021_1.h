// The 2021 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2021 bindings.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2021/bindings/F_ODPRZ_EL_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODPRZ_EL_2021 : public TSekce1OdprzEl<TSekce1_ODPRZ_2021, F_ODPRZ_EL_2021_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_EL_2021
    : public TFormularOdprzEl<THlaseni2021_ODPRZ, TSekce1_ODPRZ_EL_2021, F_ODPRZ_EL_2021_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2021_1::TXMLF_ODPRZ_EL>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;
};
