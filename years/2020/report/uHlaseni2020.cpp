// The 2020 production header's parameters.
#include "years/2020/report/uHlaseni2020.h"

// Each pair is a variable name with its caption; NuloveHlaseni false leaves the zero-report line
// out of the header.
HlavickaHlaseni::TParametryOdpProd THlaseni2020_ODP_PROD::p_ParametryHlavicky() const
{
    HlavickaHlaseni::TParametryOdpProd parametry;
    parametry.Cisla = {{"icp", "Identifikační číslo provozovny (IČP)"}, {"icz", "Identifikační číslo zařízení (IČZ)"}};
    parametry.NuloveHlaseni = false;
    return parametry;
}
