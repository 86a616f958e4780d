// The 2020 template module.
#include "years/2020/report/dReporty2020.h"

// The name given to the base selects the module description.
TdmReporty2020::TdmReporty2020()
    : TReportDataModule(QStringLiteral("TdmReporty2020"))
{
    // Load creates the reports and dataset components from that description.
    Load();
}

TdmReporty2020::~TdmReporty2020() = default;
