// The 2020 report of waste traders, brokers and carriers (root "F_ODP_OZD"): one page with
// the reporter, the activities it declares and the dates on which it started, interrupted,
// resumed or ended them. The form is the shared one of core/hlaseni/uDopravciHlaseni.h over
// the 2020 bindings.
#pragma once

#include "core/hlaseni/uDopravciHlaseni.h"
#include "years/2020/bindings/F_ODP_OZD_2020_1.h"
#include "years/2020/report/uHlaseni2020.h"

class TSekce1_ODP_OZD_2020_1
    : public TSekce1Ozd<TSekce1_2020, F_ODP_OZD_2020_1::IXMLSekce1Typ, F_ODP_OZD_2020_1::IXMLKrajskyUradTyp,
                        F_ODP_OZD_2020_1::IXMLIdentifikaceOhlasovateleTyp>
{
};

class THlaseni_F_ODP_OZD_2020_1
    : public TFormularOzd<THlaseni2020, TSekce1_ODP_OZD_2020_1, F_ODP_OZD_2020_1::IXMLF_ODP_OZD, F_ODP_OZD_2020_1::TXMLF_ODP_OZD>
{
public:
    using TFormularDopravciRoku::TFormularDopravciRoku;
};
