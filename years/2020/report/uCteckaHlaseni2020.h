// The year reader of the 2020 schema set: it reports the schema-set version DS2020, and its
// show handler creates the 2020 template module, picks the report-data class of the file's
// form, lets it fill the form's report and prepares it.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TdmReporty2020;
class THlaseni2020;

class TCteckaHlaseni2020 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2020(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2020() override;

    // The report-data object and the template module of the shown file (nullptr before).
    THlaseni2020* FHlaseni2020() const;
    TdmReporty2020* FReporty2020() const;
};

// The settings of the 2020 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2020();

// Registers the 2020 reader with the reader base for files of 2020.
void RegisterCteckaHlaseni2020();
