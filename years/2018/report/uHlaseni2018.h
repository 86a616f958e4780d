// What every report-data class of the 2018 schema set shares: the section-1 classes over
// the 2018 binding interfaces, the year base and the family bases of the take-back,
// packaging and facility forms and of the production forms. The logic is the shared one of
// core/hlaseni/uSekce1Roku.h; this unit names the 2018 types and the 2018 production header,
// which is that of 2019: no zero-report line, the establishment numbered by its IČP, else
// its IČZ, without a caption of the number's kind.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uSekce1Roku.h"
#include "years/2018/bindings/F_ODP_common_2018_1.h"
#include "years/2018/bindings/common_2018_1.h"

// The first section of a 2018 report as its binding interfaces.
class TSekce1_2018 : public TSekce1Roku<common_2018_1::IXMLRadneDoplneneHlaseniTyp,
                                        F_ODP_common_2018_1::IXMLOhlasovatelOdpProdTyp, common_2018_1::IXMLZpracovatelTyp>
{
};

// Section 1 of the take-back and packaging forms: the marks of a supplementary report.
class TSekce1_ODPRZ_2018 : public TSekce1OdprzRoku<TSekce1_2018>
{
};

// Section 1 of the production forms.
class TSekce1_ODP_2018
    : public TSekce1OdpRoku<TSekce1_2018, F_ODP_common_2018_1::IXMLOverovatelOdpTyp,
                            F_ODP_common_2018_1::IXMLOhlasovatelOdpProdOstatniTyp, F_ODP_common_2018_1::IXMLProvozovnaOdpProdTyp>
{
};

// Section 1 of the end-of-life-vehicle and electrical-equipment processing forms, whose
// establishment has a smaller type (the inherited establishment stays empty).
class TSekce1_ODP_AV_EL_2018 : public TSekce1OdpAvElRoku<TSekce1_ODP_2018, F_ODP_common_2018_1::IXMLProvozovnaOdpProdAvElTyp>
{
};

// The year base: the section-1 object, coordinates (p_VratSouradniceText) and amounts with
// four decimals (p_VratMnozstviText).
class THlaseni2018 : public THlaseniRokuZaklad<TSekce1_2018>
{
public:
    using THlaseniRokuZaklad::THlaseniRokuZaklad;
};

// Base of the take-back, packaging and facility forms (the take-back page-1 header).
class THlaseni2018_ODPRZ : public THlaseniOdprzRoku<THlaseni2018>
{
public:
    using THlaseniOdprzRoku::THlaseniOdprzRoku;

    // Take-back was governed by the waste act until 2020.
    QString p_ZakonZpetnehoOdberu() const override { return QStringLiteral("zákona č. 185/2001 Sb., o odpadech"); }
};

// Base of the production forms: the family header of 2019.
class THlaseni2018_ODP_PROD : public THlaseniOdpProdRoku<THlaseni2018, TSekce1_ODP_2018>
{
public:
    using THlaseniOdpProdRoku::THlaseniOdpProdRoku;

protected:
    HlavickaHlaseni::TParametryOdpProd p_ParametryHlavicky() const override
    {
        return HlavickaHlaseni::ParametryOdpProdIcpIcz();
    }
};
