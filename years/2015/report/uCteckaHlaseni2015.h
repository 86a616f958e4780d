// The year reader of the 2015 schema set, which also shows the carrier reports of 2016 to
// 2018: it reports the schema-set version DS2015 for every file it shows, and names the
// result from the reporter's IČO (else its ISPOP number) and the reporting year.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

// The settings of the 2015 reader: its version, messages, module and dispatch table.
std::shared_ptr<const TNastaveniRoku> Nastaveni2015();

// Registers the 2015 reader with the reader base for 2015 files outside the production
// family and the carrier files of 2016 to 2018.
void RegisterCteckaHlaseni2015();
