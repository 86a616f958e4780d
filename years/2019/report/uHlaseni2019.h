// What every report-data class of the 2019 schema set shares: the year base with the
// section-1 object over the 2019 binding interfaces and the family bases of the
// take-back/facility forms and of the production forms. The logic is the shared one of
// core/hlaseni/uSekce1Roku.h; this unit names the 2019 types and the 2019 production header,
// which has no zero-report line and numbers the establishment by its IČP, else its IČZ,
// without a caption of the number's kind.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uSekce1Roku.h"
#include "years/2019/bindings/F_ODP_common_2019_1.h"
#include "years/2019/bindings/common_2019_2.h"

// The first section of a 2019 report as its binding interfaces.
class TSekce1_2019 : public TSekce1Roku<common_2019_2::IXMLRadneDoplneneHlaseniTyp,
                                        F_ODP_common_2019_1::IXMLOhlasovatelOdpProdTyp, common_2019_2::IXMLZpracovatelTyp>
{
};

// Section 1 of the take-back and packaging forms.
class TSekce1_ODPRZ_2019 : public TSekce1OdprzRoku<TSekce1_2019>
{
};

// Section 1 of the production forms.
class TSekce1_ODP_2019
    : public TSekce1OdpRoku<TSekce1_2019, F_ODP_common_2019_1::IXMLOverovatelOdpTyp,
                            F_ODP_common_2019_1::IXMLOhlasovatelOdpProdOstatniTyp, F_ODP_common_2019_1::IXMLProvozovnaOdpProdTyp>
{
};

// Section 1 of the end-of-life-vehicle and electrical-equipment processing forms, whose
// establishment has a smaller type (the inherited establishment stays empty).
class TSekce1_ODP_AV_EL_2019 : public TSekce1OdpAvElRoku<TSekce1_ODP_2019, F_ODP_common_2019_1::IXMLProvozovnaOdpProdAvElTyp>
{
};

// The year base: the section-1 object and the amounts with four decimals.
class THlaseni2019 : public THlaseniRokuZaklad<TSekce1_2019>
{
public:
    using THlaseniRokuZaklad::THlaseniRokuZaklad;
};

// Base of the take-back, packaging and facility forms (the take-back page-1 header).
class THlaseni2019_ODPRZ : public THlaseniOdprzRoku<THlaseni2019>
{
public:
    using THlaseniOdprzRoku::THlaseniOdprzRoku;

    // Take-back was governed by the waste act until 2020.
    QString p_ZakonZpetnehoOdberu() const override { return QStringLiteral("zákona č. 185/2001 Sb., o odpadech"); }
};

// Base of the production forms: the family header without the zero-report line, the
// establishment numbered by its IČP or IČZ.
class THlaseni2019_ODP_PROD : public THlaseniOdpProdRoku<THlaseni2019, TSekce1_ODP_2019>
{
public:
    using THlaseniOdpProdRoku::THlaseniOdpProdRoku;

protected:
    HlavickaHlaseni::TParametryOdpProd p_ParametryHlavicky() const override;
};
