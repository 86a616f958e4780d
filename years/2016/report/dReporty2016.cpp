// The 2016 template module.
#include "years/2016/report/dReporty2016.h"

TdmReporty2016::TdmReporty2016()
    : TReportDataModule(QStringLiteral("TdmReporty2016"))
{
    // The components are loaded at construction, so they exist before any form class asks for
    // them.
    Load();
}

TdmReporty2016::~TdmReporty2016() = default;
