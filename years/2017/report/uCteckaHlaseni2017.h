// The year reader of the 2017 schema set: it reports the schema-set version DS2017, and its
// show handler creates the 2017 template module, picks the report-data class of the file's
// form, lets it fill the form's report and prepares it. A form the year has no class for
// gets no report and no message of the reader: the road ends with the reader base's
// "Není nastaven typ sestavy!".
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TCteckaHlaseni2017 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2017(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2017() override;
};

// The settings of the 2017 reader: its version, message, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2017();

// Registers the 2017 reader with the reader base for files of 2017.
void RegisterCteckaHlaseni2017();
