// The 2015 template module.
#include "years/2015/report/dReporty2015.h"

TdmReporty2015::TdmReporty2015()
    : TReportDataModule(QStringLiteral("TdmReporty2015"))
{
    // Loading happens in the constructor, so each new module arrives with its components.
    Load();
}

TdmReporty2015::~TdmReporty2015() = default;
