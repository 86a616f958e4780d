// Reading of the report template format (XML, millimetres; docs/templates.md): builds the
// pages, bands, objects, variables and dataset declarations of a report, expanding the
// constructs for repetition (grids, rows of character boxes, repeated blocks).
#pragma once

#include <QByteArray>
#include <QString>

class TfrxReport;

// Fills an empty report from a template; EReportError naming the source, line and fault.
void LoadReportTemplate(TfrxReport& report, const QByteArray& text, const QString& sourceName);
