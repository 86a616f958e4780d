// The 2017 template module.
#include "years/2017/report/dReporty2017.h"

// The base receives the module's name, and construction ends by loading it.
TdmReporty2017::TdmReporty2017()
    : TReportDataModule(QStringLiteral("TdmReporty2017"))
{
    Load();
}

TdmReporty2017::~TdmReporty2017() = default;
