// The 2018 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2018 bindings, with the twelve
// equipment groups of that year (1, 2, 3, 4a, 4b, 5, 5a, 6 to 10) and the two export rows of
// its table 2.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2018/bindings/F_ODPRZ_EL_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

// The groups and rows of the 2018 form.
const OdprzElHlaseni::TRocnik& RocnikOdprzEl2018();

class TSekce1_ODPRZ_EL_2018 : public TSekce1OdprzEl<TSekce1_ODPRZ_2018, F_ODPRZ_EL_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_EL_2018
    : public TFormularOdprzEl<THlaseni2018_ODPRZ, TSekce1_ODPRZ_EL_2018, F_ODPRZ_EL_2018_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2018_1::TXMLF_ODPRZ_EL, &RocnikOdprzEl2018>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;
};
