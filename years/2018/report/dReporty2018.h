// The template module of the 2018 schema set: one report per form and the dataset
// components through which the form classes hand their in-memory tables to the reports,
// all as resources/reports/TdmReporty2018/module.xml declares them; the dispatch table of
// the reader names them (uCteckaHlaseni2018). The 2018 printed forms are those of 2019, so
// the module names the 2019 templates. Destroying the module frees every table attached to
// its components, each table once.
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
