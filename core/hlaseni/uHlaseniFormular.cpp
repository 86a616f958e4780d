// The dispatch entries of the forms.
#include "core/hlaseni/uHlaseniFormular.h"

#include "platform/report/ReportDataModule.h"

TfrxDBDataset* DatasetModulu(TReportDataModule& pReporty, const char* pNazev)
{
    return pReporty.Dataset(QString::fromLatin1(pNazev));
}
