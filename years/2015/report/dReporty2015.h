// The template module of the 2015 schema set: one report per form and the dataset components
// through which the form classes hand their in-memory tables to the reports, as
// resources/reports/TdmReporty2015/module.xml declares them; the reader's dispatch table
// names them (uCteckaHlaseni2015). Destroying the module frees every table attached to its
// components, each table once.
#pragma once

#include "platform/report/ReportDataModule.h"

class TdmReporty2015 : public TReportDataModule
{
public:
    // Creates the components; a report's template is loaded when it is first asked for.
    TdmReporty2015();
    ~TdmReporty2015() override;
};
