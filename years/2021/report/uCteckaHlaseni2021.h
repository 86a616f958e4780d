// The year reader of the 2021 schema set, which also shows files of 2022: it reports the
// schema-set version DS2021, and its show handler creates the 2021 template module, picks
// the report-data class of the file's form, lets it fill the form's report and prepares it.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TdmReporty2021;
class THlaseni2021;

class TCteckaHlaseni2021 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2021(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2021() override;

    // The report-data object and the template module of the shown file (nullptr before).
    THlaseni2021* FHlaseni2021() const;
    TdmReporty2021* FReporty2021() const;
};

// The settings of the 2021 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2021();

// Registers the 2021 reader with the reader base for files of 2021 and 2022.
void RegisterCteckaHlaseni2021();
