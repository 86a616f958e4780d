// PDF export of a prepared report through Qt's PDF writer: one PDF page per sheet in its
// own orientation, Liberation Sans embedded, text kept as text (extractable and
// searchable).
#pragma once

#include "platform/report/ExportFilter.h"

class TfrxPDFExport : public TfrxCustomExportFilter
{
public:
    bool Export(const TPreparedReport& report) override;
};
