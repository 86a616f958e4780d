// What every report-data class of the 2021 schema set shares: the year base with the
// section-1 object over the 2021 binding interfaces (regular or supplementary report, year,
// reporter, who filled it in) and the family bases of the take-back/facility forms and of
// the production forms, whose page-1 headers are the shared ones of core/hlaseni.
//
// A report-data object binds its working copy more than once (the reader binds it again
// after construction) and the section-1 object keeps the nodes of the first binding, so
// every document a report-data object loads stays alive until the object is destroyed
// (core/hlaseni/uHlaseniFormular.h).
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "core/hlaseni/uSekce1Roku.h"
#include "platform/base/Exception.h"
#include "years/2021/bindings/F_ODP_common_2021_1.h"
#include "years/2021/bindings/common_2021_1.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class TDataSet;
class TfrxDBDataset;
class TfrxReport;

// The first section of a 2021 report as its binding interfaces (core/hlaseni/uSekce1Roku.h).
class TSekce1_2021 : public TSekce1Roku<common_2021_1::IXMLRadneDoplneneHlaseniTyp,
                                        F_ODP_common_2021_1::IXMLOhlasovatelOdpProdTyp, common_2021_1::IXMLZpracovatelTyp>
{
};

// Section 1 of the take-back and packaging forms.
class TSekce1_ODPRZ_2021 : public TSekce1OdprzRoku<TSekce1_2021>
{
};

// Section 1 of the production forms and of composting.
class TSekce1_ODP_2021
    : public TSekce1OdpRoku<TSekce1_2021, F_ODP_common_2021_1::IXMLOverovatelOdpTyp,
                            F_ODP_common_2021_1::IXMLOhlasovatelOdpProdOstatniTyp, F_ODP_common_2021_1::IXMLProvozovnaOdpProdTyp>
{
};

// Section 1 of the end-of-life-vehicle and electrical-equipment production forms, whose
// establishment has a smaller type (it hides the parent's field).
class TSekce1_ODP_AV_EL_2021 : public TSekce1OdpAvElRoku<TSekce1_ODP_2021, F_ODP_common_2021_1::IXMLProvozovnaOdpProdAvElTyp>
{
};

// Section 1 of those two forms over the form's section-1 interface IS: the same elements in
// both binding units.
template <class IS, class IOverovatelOstatni>
using TSekce1_ODP_AV_EL_Formular2021 = TSekce1OdpFormular<TSekce1_ODP_AV_EL_2021, IS, IOverovatelOstatni,
                                                          F_ODP_common_2021_1::IXMLProvozovnaOdpProdOstatniTyp>;

// The year base: the section-1 object of a 2021 form (built by the first binding of the
// form's THlaseniFormular) and the amounts with four decimals.
class THlaseni2021 : public THlaseniRokuZaklad<TSekce1_2021>
{
public:
    using THlaseniRokuZaklad::THlaseniRokuZaklad;
};

// Base of the take-back, packaging and facility forms (the take-back page-1 header).
class THlaseni2021_ODPRZ : public THlaseniOdprzRoku<THlaseni2021>
{
public:
    using THlaseniOdprzRoku::THlaseniOdprzRoku;
};

// Base of the production forms and of composting; their page-1 header is the family's.
class THlaseni2021_ODP_PROD : public THlaseniOdpProdRoku<THlaseni2021, TSekce1_ODP_2021>
{
public:
    using THlaseniOdpProdRoku::THlaseniOdpProdRoku;
};
