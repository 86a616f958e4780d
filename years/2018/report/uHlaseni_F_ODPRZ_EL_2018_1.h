// The 2018 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2018 bindings, with the twelve
// equipment groups of the forms before 2020 (1, 2, 3, 4a, 4b, 5, 5a, 6 to 10) and the two
// export rows of their table 2.
#pragma once

#include "core/hlaseni/uOdprzElHlaseni.h"
#include "years/2018/bindings/F_ODPRZ_EL_2018_1.h"
#include "years/2018/report/uHlaseni2018.h"

class TSekce1_ODPRZ_EL_2018 : public TSekce1OdprzEl<TSekce1_ODPRZ_2018, F_ODPRZ_EL_2018_1::IXMLSekce1Typ>
{
};

class THlaseni_F_ODPRZ_EL_2018
    : public TFormularOdprzEl<THlaseni2018_ODPRZ, TSekce1_ODPRZ_EL_2018, F_ODPRZ_EL_2018_1::IXMLF_ODPRZ_EL,
                              F_ODPRZ_EL_2018_1::TXMLF_ODPRZ_EL>
{
public:
    using TFormularOdprzEl::TFormularOdprzEl;

    // Table 1 over the twelve groups; table 2 with the exports to and outside the EU.
    static const TMrizka& MrizkaTabulky1();
    static const TMrizka& MrizkaTabulky2();

protected:
    OdprzElHlaseni::TParametry p_Parametry() const override;
};
