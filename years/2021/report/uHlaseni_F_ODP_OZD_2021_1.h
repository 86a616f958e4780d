// The 2021 report of waste traders, brokers and carriers (root "F_ODP_OZD"): one page with
// the reporter, the activities it declares and the dates on which it started, interrupted,
// resumed or ended them.
#pragma once

#include "core/hlaseni/uHlaseniFormular.h"
#include "years/2021/bindings/F_ODP_OZD_2021_1.h"
#include "years/2021/report/uHlaseni2021.h"

class TSekce1_ODP_OZD_2021_1 : public TSekce1Formular<TSekce1_2021, F_ODP_OZD_2021_1::IXMLSekce1Typ>
{
public:
    void p_NactiFormular(F_ODP_OZD_2021_1::IXMLSekce1Typ* pSekce) override;

    F_ODP_OZD_2021_1::IXMLKrajskyUradTyp* FOverovatel = nullptr;
    // Which of trader, broker and carrier the reporter declares.
    F_ODP_OZD_2021_1::IXMLIdentifikaceOhlasovateleTyp* FIdentifikaceOhlasovatele = nullptr;
};

class THlaseni_F_ODP_OZD_2021_1
    : public THlaseniFormular<THlaseni2021, TSekce1_ODP_OZD_2021_1, F_ODP_OZD_2021_1::IXMLF_ODP_OZD,
                              F_ODP_OZD_2021_1::TXMLF_ODP_OZD, F_ODP_OZD>
{
public:
    using THlaseniFormular::THlaseniFormular;

    // Reads section 1 again from the current binding; a failure is shown as a warning.
    bool p_ImportDat() override;
    void p_VyplnReport(TfrxReport* pReport) override;

private:
};
