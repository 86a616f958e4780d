// The template module of the 2016 schema set: one report per form and the dataset
// components through which the form classes hand their in-memory tables to the reports,
// as resources/reports/TdmReporty2016/module.xml declares them; the reader's dispatch table
// names them (uCteckaHlaseni2016). Destroying the module frees every table attached to its
// components, each table once.
#pragma once

#include "platform/report/ReportDataModule.h"

class TdmReporty2016 : public TReportDataModule
{
public:
    // Creates the components; a report's template is loaded when it is first asked for.
    TdmReporty2016();
    ~TdmReporty2016() override;
};
