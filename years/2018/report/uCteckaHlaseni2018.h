// The year reader of the 2018 schema set: it reports the schema-set version DS2018, and its
// show handler creates the 2018 template module, picks the report-data class of the file's
// form, lets it fill the form's report and prepares it.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TCteckaHlaseni2018 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2018(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2018() override;
};

// The settings of the 2018 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2018();

// Registers the 2018 reader with the reader base for files of 2018.
void RegisterCteckaHlaseni2018();
