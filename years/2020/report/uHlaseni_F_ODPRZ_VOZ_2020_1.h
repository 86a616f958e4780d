// The 2020 annual report of a producer or accredited representative of selected vehicles on
// the take-back targets (root "F_ODPRZ_VOZ"): the shared form of
// core/hlaseni/uOdprzVozHlaseni.h over the 2020 bindings.
#pragma once

#include "core/hlaseni/uOdprzVozHlaseni.h"
#include "years/2020/bindings/F_ODPRZ_VOZ_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODPRZ_VOZ_2020 : public TSekce1OdprzVoz<TSekce1_ODPRZ_2020, F_ODPRZ_VOZ_2020_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_VOZ_2020
    : public TFormularOdprzVoz<THlaseni2020_ODPRZ, TSekce1_ODPRZ_VOZ_2020, F_ODPRZ_VOZ_2020_1::IXMLF_ODPRZ_VOZ,
                               F_ODPRZ_VOZ_2020_1::TXMLF_ODPRZ_VOZ>
{
public:
    using TFormularOdprzVoz::TFormularOdprzVoz;
};
