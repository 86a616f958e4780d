// The floor the PDF export is measured against: the items of a prepared report drawn
// straight onto Qt's PDF writer with a painter, as a program that knew its primitives in
// advance would draw them (texts at their baselines, frames, lines, fills, pictures), with
// none of the export's own bookkeeping.
#pragma once

#include <QString>

class TPreparedReport;

// Writes the sheets of pReport to pFileName; false when the file cannot be written.
bool DrawPreparedBare(const TPreparedReport& pReport, const QString& pFileName);
