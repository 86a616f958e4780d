// The 2016 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2016 bindings, with the year's twelve
// equipment groups, its table-2 rows, amounts with three decimals, partners named by their
// operation number, and the CZ-NACE and the person answering for the report on page 1.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2016/bindings/F_ODPRZ_EL_2016_1.h"
#include "years/2016/report/uHlaseni2016.h"

class TSekce1_ODPRZ_EL_2016 : public TSekce1OdprzEl<TSekce1_ODPRZ_2016, F_ODPRZ_EL_2016_1::IXMLSekce1Typ>
{
};

namespace OdprzEl2016 {
// The groups, table 2 and the whole set of the year's differences.
const std::vector<QString>& Skupiny();
const TMrizka& MrizkaTabulky2();
OdprzElHlaseni::TParametry Parametry();
} // namespace OdprzEl2016

class THlaseni_F_ODPRZ_EL_2016
    : public TFormularOdprzEl<THlaseni2016_ODPRZ, TSekce1_ODPRZ_EL_2016, F_ODPRZ_EL_2016_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2016_1::TXMLF_ODPRZ_EL>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;

protected:
    OdprzElHlaseni::TParametry p_Parametry() const override { return OdprzEl2016::Parametry(); }
};
