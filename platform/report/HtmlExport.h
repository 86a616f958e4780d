// HTML export of a prepared report: one self-contained file (styles in one <style>, lines
// and frames as inline SVG, pictures as data: addresses) in which every sheet is a block of
// its paper size with every item at its place in millimetres, so that a browser shows and
// prints it like the PDF (each sheet states its paper and orientation for printing). The
// markup is also well-formed XML.
#pragma once

#include "platform/report/ExportFilter.h"

class TfrxHTMLExport : public TfrxCustomExportFilter
{
public:
    // Pictures are written into the file unless switched off (the program switches them off).
    bool ExportPictures() const { return FExportPictures; }
    void SetExportPictures(bool on) { FExportPictures = on; }

    bool Export(const TPreparedReport& report) override;

private:
    bool FExportPictures = true;
};
