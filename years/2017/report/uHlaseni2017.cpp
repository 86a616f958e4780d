// The 2017 page-1 headers' parameters.
#include "years/2017/report/uHlaseni2017.h"

HlavickaHlaseni::TParametryOdprz THlaseni2017_ODPRZ::p_ParametryHlavicky() const
{
    HlavickaHlaseni::TParametryOdprz parametry;
    parametry.CiziAdresa = false;
    return parametry;
}

HlavickaHlaseni::TParametryOdpProd THlaseni2017_ODP_PROD::p_ParametryHlavicky() const
{
    HlavickaHlaseni::TParametryOdpProd parametry;
    // The form prints the number alone: no caption of its kind.
    parametry.Cisla = {{"icp", ""}, {"icz", ""}};
    parametry.CisloPopis = nullptr;
    parametry.NuloveHlaseni = false;
    parametry.CiziAdresa = false;
    return parametry;
}
