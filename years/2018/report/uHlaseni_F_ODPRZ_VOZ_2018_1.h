// The 2018 annual report of a producer or accredited representative of selected vehicles on
// the take-back targets (root "F_ODPRZ_VOZ"): the shared form of
// core/hlaseni/uOdprzVozHlaseni.h over the 2018 bindings.
#pragma once

#include "core/hlaseni/uOdprzVozHlaseni.h"
#include "years/2018/bindings/F_ODPRZ_VOZ_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODPRZ_VOZ_2018 : public TSekce1OdprzVoz<TSekce1_ODPRZ_2018, F_ODPRZ_VOZ_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_VOZ_2018
    : public TFormularOdprzVoz<THlaseni2018_ODPRZ, TSekce1_ODPRZ_VOZ_2018, F_ODPRZ_VOZ_2018_1::IXMLF_ODPRZ_VOZ,
                               F_ODPRZ_VOZ_2018_1::TXMLF_ODPRZ_VOZ>
{
public:
    using TFormularOdprzVoz::TFormularOdprzVoz;
};
