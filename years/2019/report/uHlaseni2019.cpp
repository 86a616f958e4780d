// The 2019 production header's parameters.
#include "years/2019/report/uHlaseni2019.h"

HlavickaHlaseni::TParametryOdpProd THlaseni2019_ODP_PROD::p_ParametryHlavicky() const
{
    // The form prints the number alone: no caption of its kind.
    return HlavickaHlaseni::ParametryOdpProdIcpIcz();
}
