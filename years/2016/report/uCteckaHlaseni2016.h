// The year reader of the 2016 schema set: it reports the schema-set version DS2016, and its
// show handler creates the 2016 template module, picks the report-data class of the file's
// form, lets it fill the form's report and prepares it.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TdmReporty2016;
class THlaseni2016;

class TCteckaHlaseni2016 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2016(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2016() override;

    // The report-data object and the template module of the shown file (nullptr before).
    THlaseni2016* FHlaseni2016() const;
    TdmReporty2016* FReporty2016() const;
};

// The settings of the 2016 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2016();

// Registers the 2016 reader with the reader base for files of 2016.
void RegisterCteckaHlaseni2016();
