// The 2016 electrical-equipment take-back report's differences, as data.
#include "years/2016/report/uHlaseni_F_ODPRZ_EL_2016_1.h"

#include "core/hlaseni/uMrizka.h"
#include "core/hlaseni/uPartneriHlaseni.h"

namespace OdprzEl2016 {

const std::vector<QString>& Skupiny()
{
    return OdprzElHlaseni::SkupinyDo2018();
}

const TMrizka& MrizkaTabulky2()
{
    static const TMrizka mrizka = OdprzElHlaseni::MrizkaTabulky2(OdprzElHlaseni::RadkyTabulky2Do2018());
    return mrizka;
}

OdprzElHlaseni::TParametry Parametry()
{
    OdprzElHlaseni::TParametry parametry;
    parametry.Skupiny = &Skupiny();
    parametry.Tabulka2 = &MrizkaTabulky2();
    parametry.Desetiny = 3;
    parametry.Popis = &PartneriHlaseni::PopisZpetnehoOdberuBezCisla();
    parametry.ZaSpravnost = true;
    return parametry;
}

} // namespace OdprzEl2016
