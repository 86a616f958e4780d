// The 2018 template module.
#include "years/2018/report/dReporty2018.h"

TdmReporty2018::TdmReporty2018()
    : TReportDataModule(QStringLiteral("TdmReporty2018"))
{
    // Load runs in the constructor, so the module is ready as soon as it is built.
    Load();
}

TdmReporty2018::~TdmReporty2018() = default;
