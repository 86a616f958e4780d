// The year reader of the 2019 schema set: it reports the schema-set version DS2019, and its
// show handler creates the 2019 template module, picks the report-data class of the file's
// form, lets it fill the form's report and prepares it.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TCteckaHlaseni2019 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2019(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2019() override;
};

// The settings of the 2019 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2019();

// Registers the 2019 reader with the reader base for files of 2019.
void RegisterCteckaHlaseni2019();
