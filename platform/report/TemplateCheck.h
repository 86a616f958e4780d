// Consistency check of templates: every variable, dataset and field that a template's
// expressions, bands and check boxes name is declared in it, every expression parses, and
// a module's reports find their datasets among the module's components. Run by the tests
// over every template of the program's resources, so a template written by hand cannot
// reach the program with a misspelt name.
#pragma once

#include <QString>
#include <QStringList>

class TfrxReport;

// Problems of a loaded report, one sentence each; empty when there is none.
QStringList CheckReportTemplate(const TfrxReport& report);

// Loads and checks the module in `folder` (module.xml and its templates): templates that
// fail to load, problems of each report, datasets a report declares that the module lacks,
// and template files the module does not list. A folder without module.xml holds shared
// style sheets and fragments and is checked by CheckSharedTemplates (TemplateShared.h).
QStringList CheckTemplateModule(const QString& folder);
