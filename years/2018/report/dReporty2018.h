// The template module of the 2018 schema set: one report per form and the dataset
// components through which the form classes hand their in-memory tables to the reports,
// all as resources/reports/TdmReporty2018/module.xml declares them; the dispatch table of
// the reader names them (uCteckaHlaseni2018). The folder holds no template of its own: every
// report names a shared template of resources/reports/Sdilene (file="../Sdilene/..."), which
// the years that print the same form print too (the facility form with 2016 and 2019, the
// production and take-back forms with 2017 and 2019, the packaging and vehicle forms with
// 2017, 2019 and 2020), with the year's own values as parameters of the module. Destroying
// the module frees every table attached to its components, each table once.
#pragma once

#include "platform/report/ReportDataModule.h"

class TdmReporty2018 : public TReportDataModule
{
public:
    // Creates the components; a report's template is loaded when it is first asked for
    // (EReportError when it is broken).
    TdmReporty2018();
    ~TdmReporty2018() override;
};
