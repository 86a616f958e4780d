// Helpers around the report engine that the report-data classes use to relabel, show and
// hide named text objects of a template. A name that is missing, or that names anything
// but a text object, is ignored.
#pragma once

#include <QString>

class TfrxReport;
class TfrxMemoView;
class TfrxPDFExport;
class TfrxHTMLExport;

class TFastReportTisk
{
public:
    // The text object named `pName` (searched over all pages, without regard to case), or
    // null when there is no report, no such object or the object is no text object.
    static TfrxMemoView* MemoByName(TfrxReport* pReport, const QString& pName);
    static void SetMemoVisibility(TfrxReport* pReport, const QString& pMemoName, bool pVisible);
    // Replaces the object's whole text by `pValue`, which prints literally.
    static void SetMemoLabel(TfrxReport* pReport, const QString& pName, const QString& pValue);

private:
    // The executable's folder with a trailing separator, and its name without extension.
    static void GetExePathAndName(QString& pPath, QString& pName);

    // Printing half of the family's helper: declared, never instantiated by the viewer.
    QString fvReportName;
    TfrxReport* fvReport = nullptr;
    TfrxPDFExport* fvPdfExport = nullptr;
    TfrxHTMLExport* fvHtmlExport = nullptr;
};
