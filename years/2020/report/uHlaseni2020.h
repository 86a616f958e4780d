// What every report-data class of the 2020 schema set shares: the year base with the
// section-1 object over the 2020 binding interfaces and the family bases of the
// take-back/facility forms and of the production forms. The logic is the shared one of
// core/hlaseni/uSekce1Roku.h; this unit names the 2020 types and the 2020 production header,
// which has no zero-report line and knows the establishment by its IČP or IČZ only.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uSekce1Roku.h"
#include "years/2020/bindings/F_ODP_common_2020_1.h"
#include "years/2020/bindings/common_2020_1.h"

// The first section of a 2020 report as its binding interfaces.
class TSekce1_2020 : public TSekce1Roku<common_2020_1::IXMLRadneDoplneneHlaseniTyp,
                                        F_ODP_common_2020_1::IXMLOhlasovatelOdpProdTyp, common_2020_1::IXMLZpracovatelTyp>
{
};

// Section 1 of the take-back, packaging and facility forms.
class TSekce1_ODPRZ_2020 : public TSekce1OdprzRoku<TSekce1_2020>
{
};

// Section 1 of the production forms.
class TSekce1_ODP_2020
    : public TSekce1OdpRoku<TSekce1_2020, F_ODP_common_2020_1::IXMLOverovatelOdpTyp,
                            F_ODP_common_2020_1::IXMLOhlasovatelOdpProdOstatniTyp, F_ODP_common_2020_1::IXMLProvozovnaOdpProdTyp>
{
};

// Section 1 of the end-of-life-vehicle and electrical-equipment production forms, whose
// establishment has a smaller type (the inherited establishment stays empty).
class TSekce1_ODP_AV_EL_2020 : public TSekce1OdpAvElRoku<TSekce1_ODP_2020, F_ODP_common_2020_1::IXMLProvozovnaOdpProdAvElTyp>
{
};

// The year base: the section-1 object and the amounts with four decimals.
class THlaseni2020 : public THlaseniRokuZaklad<TSekce1_2020>
{
public:
    using THlaseniRokuZaklad::THlaseniRokuZaklad;
};

// Base of the take-back, packaging and facility forms (the take-back page-1 header).
class THlaseni2020_ODPRZ : public THlaseniOdprzRoku<THlaseni2020>
{
public:
    using THlaseniOdprzRoku::THlaseniOdprzRoku;

    // Take-back was governed by the waste act until 2020.
    QString p_ZakonZpetnehoOdberu() const override { return QStringLiteral("zákona č. 185/2001 Sb., o odpadech"); }
};

// Base of the production forms: the family header without the zero-report line, the
// establishment numbered by its IČP or IČZ.
class THlaseni2020_ODP_PROD : public THlaseniOdpProdRoku<THlaseni2020, TSekce1_ODP_2020>
{
public:
    using THlaseniOdpProdRoku::THlaseniOdpProdRoku;

protected:
    HlavickaHlaseni::TParametryOdpProd p_ParametryHlavicky() const override;
};
