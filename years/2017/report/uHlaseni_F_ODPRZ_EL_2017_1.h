// The 2017 annual report on the take-back of electrical equipment (root "F_ODPRZ_EL"): the
// shared form of core/hlaseni/uOdprzElHlaseni.h over the 2017 bindings, with the twelve
// equipment groups and the two export rows of table 2 of the forms up to 2018.
#pragma once

#include "core/hlaseni/uMrizka.h"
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

    // Table 1 over the twelve groups; table 2 with the amounts of the later years (four
    // decimals, a missing tonnage as nought) over the rows of the forms up to 2018.
    static const TMrizka& MrizkaTabulky1()
    {
        static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky1(OdprzElHlaseni::SkupinyDo2018());
        return mrizka;
    }
    static const TMrizka& MrizkaTabulky2()
    {
        static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky2(OdprzElHlaseni::RadkyTabulky2Do2018());
        return mrizka;
    }

protected:
    OdprzElHlaseni::TParametry p_Parametry() const override
    {
        OdprzElHlaseni::TParametry parametry;
        parametry.Skupiny = &OdprzElHlaseni::SkupinyDo2018();
        parametry.Tabulka2 = &MrizkaTabulky2();
        return parametry;
    }
};
