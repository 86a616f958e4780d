// The 2021 report of waste traders, brokers and carriers (root "F_ODP_OZD"): one page with
// the reporter, the activities it declares and the dates on which it started, interrupted,
// resumed or ended them. The form is the shared one of core/hlaseni/uDopravciHlaseni.h.
#pragma once

#include "core/hlaseni/uDopravciHlaseni.h"
#include "years/2021/bindings/F_ODP_OZD_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_OZD_2021_1
    : public TSekce1Ozd<TSekce1_2021, F_ODP_OZD_2021_1::IXMLSekce1Typ, F_ODP_OZD_2021_1::IXMLKrajskyUradTyp,
                        F_ODP_OZD_2021_1::IXMLIdentifikaceOhlasovateleTyp>
{
};

class THlaseni_F_ODP_OZD_2021_1
    : public TFormularOzd<THlaseni2021, TSekce1_ODP_OZD_2021_1, F_ODP_OZD_2021_1::IXMLF_ODP_OZD, F_ODP_OZD_2021_1::TXMLF_ODP_OZD>
{
public:
    using TFormularDopravciRoku::TFormularDopravciRoku;
};
