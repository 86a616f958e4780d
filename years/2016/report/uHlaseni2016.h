// What every report-data class of the 2016 schema set shares: the year base with the
// section-1 object over the 2016 binding interfaces and the family bases of the
// take-back/facility forms and of the production forms. The logic is the shared one of
// core/hlaseni/uSekce1Roku.h; this unit names the 2016 types and what the 2016 forms print
// their own way: amounts of the take-back forms with three decimals, the production header
// without the zero-report line, the establishment numbered by its IČP or IČZ, no IČO for a
// foreign reporter, and partner texts without a kind label.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uSekce1Roku.h"
#include "years/2016/bindings/F_ODP_common_2016_1.h"
#include "years/2016/bindings/common_2016.h"

// The first section of a 2016 report as its binding interfaces.
class TSekce1_2016 : public TSekce1Roku<common_2016::IXMLRadneDoplneneHlaseniTyp,
                                        F_ODP_common_2016_1::IXMLOhlasovatelOdpProdTyp, common_2016::IXMLZpracovatelTyp>
{
};

// Section 1 of the take-back and packaging forms.
class TSekce1_ODPRZ_2016 : public TSekce1OdprzRoku<TSekce1_2016>
{
};

// Section 1 of the three production forms; all three have the family's establishment.
class TSekce1_ODP_2016
    : public TSekce1OdpRoku<TSekce1_2016, F_ODP_common_2016_1::IXMLOverovatelOdpTyp,
                            F_ODP_common_2016_1::IXMLOhlasovatelOdpProdOstatniTyp, F_ODP_common_2016_1::IXMLProvozovnaOdpProdTyp>
{
};

// The year base: the section-1 object and the amounts with three decimals.
class THlaseni2016 : public THlaseniRokuZaklad<TSekce1_2016>
{
public:
    using THlaseniRokuZaklad::THlaseniRokuZaklad;

    // An amount with three decimals (a value written without decimals keeps none).
    static QString p_VratMnozstviText(IXMLNode* pParentNode, const QString& pNazevNode, bool pDejDoUvozovek,
                                      const QString& pDefaultHodnota, bool pOddelujRady)
    {
        return THlaseni::p_VratCisloText(pParentNode, pNazevNode, pDejDoUvozovek, pDefaultHodnota, pOddelujRady, 3);
    }
};

// Base of the take-back, packaging and facility forms (the take-back page-1 header).
class THlaseni2016_ODPRZ : public THlaseniOdprzRoku<THlaseni2016>
{
public:
    using THlaseniOdprzRoku::THlaseniOdprzRoku;

    // Take-back was governed by the waste act until 2020.
    QString p_ZakonZpetnehoOdberu() const override { return QStringLiteral("zákona č. 185/2001 Sb., o odpadech"); }
};

// Base of the production forms: the family header without the zero-report line, the
// establishment numbered by its IČP or IČZ, a foreign reporter without an IČO; partners
// described without a kind label.
class THlaseni2016_ODP_PROD : public THlaseniOdpProdRoku<THlaseni2016, TSekce1_ODP_2016>
{
public:
    using THlaseniOdpProdRoku::THlaseniOdpProdRoku;

protected:
    HlavickaHlaseni::TParametryOdpProd p_ParametryHlavicky() const override;
    const PartneriHlaseni::TPopisPartneru* p_PopisPartneru() const override;
};
