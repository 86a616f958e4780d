// The 2015 carrier report (root "F_ODP_DO"), which also shows the carrier reports of 2016 to
// 2018: one page with the regional office, the reporter and who filled the report in (from
// the section-1 records) and the dates on which the activity started, was interrupted,
// resumed or ended. Section 1 is the plain TSekce1: the form has no items of its own.
#pragma once

#include "years/2015/bindings/F_ODP_DO_2015_1.h"
#include "years/2015/report/uHlaseni2015.h"

class THlaseniDopravci2015
    : public THlaseniFormular2015<TSekce1, F_ODP_DO_2015_1::IXMLF_ODP_DO, F_ODP_DO_2015_1::TXMLF_ODP_DO, F_ODP_DO>
{
public:
    using THlaseniFormular::THlaseniFormular;
    void p_VyplnReport(TfrxReport* pReport) override;
};
