// The 2019 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2019 bindings.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2019/bindings/F_ODPRZ_EL_2019_1.h"
#include "years/2019/report/uHlaseni2019.h"

class TSekce1_ODPRZ_EL_2019 : public TSekce1OdprzEl<TSekce1_ODPRZ_2019, F_ODPRZ_EL_2019_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_EL_2019
    : public TFormularOdprzEl<THlaseni2019_ODPRZ, TSekce1_ODPRZ_EL_2019, F_ODPRZ_EL_2019_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2019_1::TXMLF_ODPRZ_EL>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;
};
