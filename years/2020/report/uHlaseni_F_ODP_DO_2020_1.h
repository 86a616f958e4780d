// The 2020 waste carrier report (root "F_ODP_DO"): one page with the reporter and the dates
// on which it started, interrupted, resumed or ended its activity. The form is the shared
// one of core/hlaseni/uDopravciHlaseni.h over the 2020 bindings.
#pragma once

#include "core/hlaseni/uDopravciHlaseni.h"
#include "years/2020/bindings/F_ODP_DO_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODP_DO_2020_1
    : public TSekce1Dopravce<TSekce1_2020, F_ODP_DO_2020_1::IXMLSekce1Typ, F_ODP_DO_2020_1::IXMLKrajskyUradTyp>
{
};

class THlaseni_F_ODP_DO_2020_1
    : public TFormularDo<THlaseni2020, TSekce1_ODP_DO_2020_1, F_ODP_DO_2020_1::IXMLF_ODP_DO, F_ODP_DO_2020_1::TXMLF_ODP_DO>
{
public:
    using TFormularDopravciRoku::TFormularDopravciRoku;
};
