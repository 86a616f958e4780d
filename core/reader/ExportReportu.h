// Export of a prepared report into a file of the working folder, as the road needs it:
// no dialog, no progress, the HTML without pictures, and a file that must exist afterwards.
#pragma once

#include "core/hlaseni/uCteckaTypy.h"

#include <QString>

class TfrxReport;

// Writes pReport to pPath as PDF or HTML, preparing it first when it has not been prepared;
// the document carries pTitul as its title (the template's name when it is empty). A file
// that could not be written is reported as a warning box and gives False.
bool ExportujReport(TfrxReport* pReport, const QString& pPath, TDSFormat pFormat, const QString& pTitul = QString());
