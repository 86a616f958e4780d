// Checks of templates: every variable, dataset and field that a template's expressions,
// bands and check boxes name is declared in it, every expression parses, a module's
// reports find their datasets among the module's components, and long values print whole.
// Run by the tests over every template of the program's resources, so a template written
// by hand cannot reach the program with a misspelt name or a box that loses characters.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TfrxReport;

// Problems of a loaded report, one sentence each; empty when there is none.
QStringList CheckReportTemplate(const TfrxReport& report);

// Loads and checks the module in `folder` (module.xml and its templates): templates that
// fail to load, problems of each report, datasets a report declares that the module lacks,
// and template files the module does not list. A folder without module.xml holds shared
// style sheets and fragments and is checked by CheckSharedTemplates (TemplateShared.h).
QStringList CheckTemplateModule(const QString& folder);

// The long-value pass: prepares a loaded report with every declared variable (that has no
// value of its own) and every field of every declared dataset filled with long values, in
// rounds (Czech words up to 255 characters, 15-digit numbers, a 100-character name without
// blanks; 80 rows in every dataset), every page and object shown, and reports each text
// of which some character would not be printed: left out of its box or beyond its sheet.
// `prepared`, when given, sees the report prepared in each round (to look at it).
QStringList CheckReportLongValues(TfrxReport& report,
                                  const std::function<void(TfrxReport&, const QString& round)>& prepared = {});

// The long-value pass over every report of the module in `folder`.
QStringList CheckTemplateModuleLongValues(const QString& folder);
