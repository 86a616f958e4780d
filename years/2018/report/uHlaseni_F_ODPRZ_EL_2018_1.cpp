// The groups and rows of the 2018 electrical-equipment take-back report: those of the forms
// up to 2018.
#include "years/2018/report/uHlaseni_F_ODPRZ_EL_2018_1.h"

#include "core/hlaseni/uMrizka.h"

const TMrizka& THlaseni_F_ODPRZ_EL_2018::MrizkaTabulky1()
{
    // Function-local static built on the first call; p_Parametry keeps its address, which stays
    // valid until program exit.
    static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky1(OdprzElHlaseni::SkupinyDo2018());
    return mrizka;
}

const TMrizka& THlaseni_F_ODPRZ_EL_2018::MrizkaTabulky2()
{
    // Same pattern for table 2, built from the rows up to 2018.
    static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky2(OdprzElHlaseni::RadkyTabulky2Do2018());
    return mrizka;
}

OdprzElHlaseni::TParametry THlaseni_F_ODPRZ_EL_2018::p_Parametry() const
{
    OdprzElHlaseni::TParametry parametry;
    // The groups come from the same list that MrizkaTabulky1 is built on, which keeps table 1 and
    // the groups in step.
    parametry.Skupiny = &OdprzElHlaseni::SkupinyDo2018();
    parametry.Tabulka1 = &MrizkaTabulky1();
    parametry.Tabulka2 = &MrizkaTabulky2();
    return parametry;
}
