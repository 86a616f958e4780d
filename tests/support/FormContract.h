// The contract between a year's fillers and its templates: every name a filler sets is a
// variable its template declares, every object it looks up exists, and every dataset field
// it fills is read by a printed object. A misspelt name prints nothing and a field no object
// shows never reaches the paper, and neither would fail another test, so the reports record
// such names (TfrxReport::UndeclaredVariables, MissingObjects, PrintedFields) and this
// routine turns them into test failures.
#pragma once

#include "core/reader/uCteckaHlaseniRoku.h"

#include <QStringList>
#include <memory>

// Shows every report file (*.xml) of pSlozka as the year's reader does (dispatch by the
// root, fill, prepare) and fails the running test once per file that breaks the contract
// or cannot be shown. Returns one table line per file, in name order:
// "F_ODP_PROD.xml | repOdpProd | -", the last column listing the names at fault.
// pZnameMezery: whole lines of known gaps, waiting for their template; such a line does not
// fail, and a listed line that no longer occurs does, so the list shrinks as gaps close.
// pZlateStrany: a folder below tests/golden; each prepared form is then also compared with
// its golden pages there ("<file>.txt", see GoldenPages.h).
QStringList CheckFormContracts(const std::shared_ptr<const TNastaveniRoku>& pNastaveni, const QString& pSlozka,
                               const QStringList& pZnameMezery = {}, const QString& pZlateStrany = QString());
