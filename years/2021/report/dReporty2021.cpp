// The 2021 template module.
#include "years/2021/report/dReporty2021.h"

// The name given to the base matches the module's resource folder.
TdmReporty2021::TdmReporty2021()
    : TReportDataModule(QStringLiteral("TdmReporty2021"))
{
    // An EReportError is raised here when the description is broken.
    Load();
}

TdmReporty2021::~TdmReporty2021() = default;
