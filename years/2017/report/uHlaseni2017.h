// What every report-data class of the 2017 schema set shares: the section-1 classes over
// the 2017 binding interfaces, the year base and the family bases of the take-back and
// facility forms and of the production forms. The logic is the shared one of
// core/hlaseni/uSekce1Roku.h; this unit names the 2017 types and the 2017 page-1 headers:
// no foreign address (the forms have no place for a country), and the production header
// without the zero-report line, numbering the establishment by its IČP, else its IČZ,
// without a caption of the number's kind.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uSekce1Roku.h"
#include "years/2017/bindings/F_ODP_common_2017_1.h"
#include "years/2017/bindings/common_2017_1.h"

// The first section of a 2017 report as its binding interfaces.
class TSekce1_2017 : public TSekce1Roku<common_2017_1::IXMLRadneDoplneneHlaseniTyp,
                                        F_ODP_common_2017_1::IXMLOhlasovatelOdpProdTyp, common_2017_1::IXMLZpracovatelTyp>
{
};

// Section 1 of the take-back and packaging forms.
class TSekce1_ODPRZ_2017 : public TSekce1OdprzRoku<TSekce1_2017>
{
};

// Section 1 of the production forms.
class TSekce1_ODP_2017
    : public TSekce1OdpRoku<TSekce1_2017, F_ODP_common_2017_1::IXMLOverovatelOdpTyp,
                            F_ODP_common_2017_1::IXMLOhlasovatelOdpProdOstatniTyp, F_ODP_common_2017_1::IXMLProvozovnaOdpProdTyp>
{
};

// Section 1 of the end-of-life-vehicle and electrical-equipment production forms, whose
// establishment has a smaller type (the inherited establishment stays empty).
class TSekce1_ODP_AV_EL_2017 : public TSekce1OdpAvElRoku<TSekce1_ODP_2017, F_ODP_common_2017_1::IXMLProvozovnaOdpProdAvElTyp>
{
};

// The year base: the section-1 object and the amounts with four decimals.
class THlaseni2017 : public THlaseniRokuZaklad<TSekce1_2017>
{
public:
    using THlaseniRokuZaklad::THlaseniRokuZaklad;
};

// Base of the take-back, packaging and facility forms: the take-back header without a
// foreign address.
class THlaseni2017_ODPRZ : public THlaseniOdprzRoku<THlaseni2017>
{
public:
    using THlaseniOdprzRoku::THlaseniOdprzRoku;

    // The take-back reports of 2017 are filed under the waste act.
    QString p_ZakonZpetnehoOdberu() const override { return QStringLiteral("zákona č. 185/2001 Sb., o odpadech"); }

protected:
    HlavickaHlaseni::TParametryOdprz p_ParametryHlavicky() const override;
};

// Base of the production forms: the family header without the zero-report line and without
// a foreign address, the establishment numbered by its IČP or IČZ.
class THlaseni2017_ODP_PROD : public THlaseniOdpProdRoku<THlaseni2017, TSekce1_ODP_2017>
{
public:
    using THlaseniOdpProdRoku::THlaseniOdpProdRoku;

protected:
    HlavickaHlaseni::TParametryOdpProd p_ParametryHlavicky() const override;
};
