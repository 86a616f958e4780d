// Export of the road's report. The file is written through the shared save routine, so a
// failure reaches the user as the same warning every other save gives.
#include "core/reader/ExportReportu.h"

#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/report/HtmlExport.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"

#include <memory>

bool ExportujReport(TfrxReport* pReport, const QString& pPath, TDSFormat pFormat, const QString& pTitul)
{
    std::unique_ptr<TfrxCustomExportFilter> filter;
    if (pFormat == frmtHtml) {
        auto html = std::make_unique<TfrxHTMLExport>();
        html->SetExportPictures(false);
        filter = std::move(html);
    } else {
        filter = std::make_unique<TfrxPDFExport>();
    }
    filter->SetShowDialog(false);
    filter->SetShowProgress(false);
    filter->SetFileName(pPath);
    filter->SetTitle(pTitul);

    // The show handler prepares the report it fills; laying it out once more for the export
    // would only cost the time again.
    if (!pReport->Prepared())
        pReport->PrepareReport(true);
    return TDiscAccess::p_SaveToFile(pPath, [&](const QString& pFile) {
        TDiscAccess::p_RemoveExistingFile(pFile);
        filter->SetFileName(pFile);
        if (!pReport->Export(*filter))
            throw EInOutError(filter->ErrorMessage());
    });
}
