// The 2017 annual report of a producer or accredited representative of selected vehicles on
// the take-back targets (root "F_ODPRZ_VOZ"): the shared form of
// core/hlaseni/uOdprzVozHlaseni.h over the 2017 bindings.
#pragma once

#include "core/hlaseni/uOdprzVozHlaseni.h"
#include "years/2017/bindings/F_ODPRZ_VOZ_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_ODPRZ_VOZ_2017 : public TSekce1OdprzVoz<TSekce1_ODPRZ_2017, F_ODPRZ_VOZ_2017_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_VOZ_2017
    : public TFormularOdprzVoz<THlaseni2017_ODPRZ, TSekce1_ODPRZ_VOZ_2017, F_ODPRZ_VOZ_2017_1::IXMLF_ODPRZ_VOZ,
                               F_ODPRZ_VOZ_2017_1::TXMLF_ODPRZ_VOZ>
{
public:
    using TFormularOdprzVoz::TFormularOdprzVoz;
};
