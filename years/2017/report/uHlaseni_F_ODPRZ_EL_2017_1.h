// The 2017 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2017 bindings, with the 2017 form's
// twelve equipment groups and its two export rows of table 2.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2017/bindings/F_ODPRZ_EL_2017_1.h"
#include "years/2017/report/uHlaseni2017.h"

class TSekce1_ODPRZ_EL_2017 : public TSekce1OdprzEl<TSekce1_ODPRZ_2017, F_ODPRZ_EL_2017_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_EL_2017
    : public TFormularOdprzEl<THlaseni2017_ODPRZ, TSekce1_ODPRZ_EL_2017, F_ODPRZ_EL_2017_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2017_1::TXMLF_ODPRZ_EL>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;

    const OdprzElHlaseni::TTabulky& p_Tabulky() const override { return OdprzElHlaseni::Tabulky2017(); }
    static const TMrizka& MrizkaTabulky1() { return *OdprzElHlaseni::Tabulky2017().Tabulka1; }
    static const TMrizka& MrizkaTabulky2() { return *OdprzElHlaseni::Tabulky2017().Tabulka2; }
};
