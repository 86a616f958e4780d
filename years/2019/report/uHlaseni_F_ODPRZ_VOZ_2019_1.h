// The 2019 annual report of a producer or accredited representative of selected vehicles on
// the take-back targets (root "F_ODPRZ_VOZ"): the shared form of
// core/hlaseni/uOdprzVozHlaseni.h over the 2019 bindings.
#pragma once

#include "core/hlaseni/uOdprzVozHlaseni.h"
#include "years/2019/bindings/F_ODPRZ_VOZ_2019_1.h"
#include "years/2019/report/uHlaseni2019.h"

class TSekce1_ODPRZ_VOZ_2019 : public TSekce1OdprzVoz<TSekce1_ODPRZ_2019, F_ODPRZ_VOZ_2019_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_VOZ_2019
    : public TFormularOdprzVoz<THlaseni2019_ODPRZ, TSekce1_ODPRZ_VOZ_2019, F_ODPRZ_VOZ_2019_1::IXMLF_ODPRZ_VOZ,
                               F_ODPRZ_VOZ_2019_1::TXMLF_ODPRZ_VOZ>
{
public:
    using TFormularOdprzVoz::TFormularOdprzVoz;
};
