// Lays a report out into prepared sheets: pages in order, bands flowing down each sheet
// with page breaks, data bands once per row, expressions evaluated as each object is
// printed. No value is lost on the way: a text that does not fit its box is made smaller
// and then makes its band grow, and a band taller than a sheet goes on to the next ones.
// Used by TfrxReport::PrepareReport.
#pragma once

class TfrxReport;
class TPreparedReport;

// Runs the passes of one preparation and appends the sheets to `out`. Exceptions of
// tables and fonts pass to the caller.
void RunReportEngine(TfrxReport& report, TPreparedReport& out);
