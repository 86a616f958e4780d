// The 2019 template module.
#include "years/2019/report/dReporty2019.h"

TdmReporty2019::TdmReporty2019()
    : TReportDataModule(QStringLiteral("TdmReporty2019"))
{
    // Components are created here; a template loads only when it is first requested.
    Load();
}

TdmReporty2019::~TdmReporty2019() = default;
