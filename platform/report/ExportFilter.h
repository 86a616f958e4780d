// The common part of the export filters: the target file and the switches that the
// program always turns off (no dialog, no progress window). A filter writes a prepared
// report; it never prepares one.
#pragma once

#include <QString>

class TPreparedReport;

class TfrxCustomExportFilter
{
public:
    virtual ~TfrxCustomExportFilter();

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    // Kept for the callers that set them; the filters never show a window.
    bool ShowDialog() const { return FShowDialog; }
    void SetShowDialog(bool show) { FShowDialog = show; }
    bool ShowProgress() const { return FShowProgress; }
    void SetShowProgress(bool show) { FShowProgress = show; }

    // The title the written document carries (a viewer's title bar, a browser's tab); empty:
    // the prepared report's own, its template's name.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    QString DocumentTitle(const TPreparedReport& report) const;
    // The program that made the document, as its metadata name it: the product's name.
    static QString Creator();

    // Writes the file; false with ErrorMessage() set when it cannot be written.
    virtual bool Export(const TPreparedReport& report) = 0;
    const QString& ErrorMessage() const { return FError; }

protected:
    void SetErrorMessage(const QString& message) { FError = message; }

private:
    QString FFileName;
    QString FTitle;
    QString FError;
    bool FShowDialog = false;
    bool FShowProgress = false;
};
