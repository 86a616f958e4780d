// Golden pages: what a prepared form puts on paper, as a compact text (each sheet with its
// template page, orientation and page numbers, then every printed text and check box at its
// place rounded to whole millimetres, top down, with a text's size when it was printed
// smaller, and a count of the sheet's empty cells, frames and lines), compared with a file
// committed under tests/golden. A change to a shared fragment that alters another year's
// form then fails that year's test instead of passing unseen.
//
// After a deliberate change, scripts/update-golden.sh writes the files anew
// (TRALVIN_UPDATE_GOLDEN=1 makes every comparison write its file instead of failing), and
// the diff shows the change in review.
#pragma once

#include <QString>

class TPreparedReport;

QString GoldenText(const TPreparedReport& pReport);

// Compares the golden text of pReport with tests/golden/<pPath>; a missing file or a
// difference fails the running test, naming the first lines that differ.
void CheckGoldenPages(const QString& pPath, const TPreparedReport& pReport);
