// The year reader of the 2015 schema set, which also shows the carrier reports of 2016 to
// 2018: it reports the schema-set version DS2015 for every file it shows, and names the
// result from the reporter's IČO (else its ISPOP number) and the reporting year.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

class TdmReporty2015;
class THlaseni2015;

class TCteckaHlaseni2015 : public TCteckaHlaseniRoku
{
public:
    TCteckaHlaseni2015(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat);
    ~TCteckaHlaseni2015() override;

    // The report-data object and the template module of the shown file (nullptr before).
    THlaseni2015* FHlaseni2015() const;
    TdmReporty2015* FReporty2015() const;
};

// The settings of the 2015 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2015();

// Registers the 2015 reader with the reader base for 2015 files outside the production
// family and the carrier files of 2016 to 2018.
void RegisterCteckaHlaseni2015();
