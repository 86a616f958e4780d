// Reading of the report template format (XML, millimetres; docs/templates.md): builds the
// pages, bands, objects, variables and dataset declarations of a report, expanding the
// constructs for repetition (grids, rows of character boxes, repeated blocks).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class TfrxReport;

// Values of the parameters a template declares (`<param>` at its top), by name; what a
// module's `<report>` gives its template beside `name` and `file`.
using TParametrySablony = QHash<QString, QString>;

// Fills an empty report from a template; EReportError naming the source, line and fault.
void LoadReportTemplate(TfrxReport& report, const QByteArray& text, const QString& sourceName,
                        const TParametrySablony& parametry = {});
