// The 2016 production header's parameters and partner texts.
#include "years/2016/report/uHlaseni2016.h"

#include "core/hlaseni/uPartneriHlaseni.h"

// The establishment is numbered by its IČP or IČZ, each with its printed label. The zero-report
// line and the foreign reporter's IČO are switched off.
HlavickaHlaseni::TParametryOdpProd THlaseni2016_ODP_PROD::p_ParametryHlavicky() const
{
    HlavickaHlaseni::TParametryOdpProd parametry;
    parametry.Cisla = {{"icp", "Identifikační číslo provozovny (IČP)"}, {"icz", "Identifikační číslo zařízení (IČZ)"}};
    parametry.NuloveHlaseni = false;
    parametry.IcoZahranicniOsoby = false;
    return parametry;
}

// This returns the address of a shared description object, not a copy of it.
const PartneriHlaseni::TPopisPartneru* THlaseni2016_ODP_PROD::p_PopisPartneru() const
{
    return &PartneriHlaseni::PopisVyrobyBezDruhu();
}
