// The program's file dialogs (open, save, choose a folder) behind one small interface, so
// that code which asks for a file can run in tests and without a display. Filters are
// written the classic way, "XML soubory|*.xml|Všechny soubory|*.*".
#pragma once

#include "platform/ui/ServiceScope.h"

#include <QString>
#include <vector>

class QWidget;

class IFileDialogService
{
public:
    virtual ~IFileDialogService() = default;
    // Each returns the chosen path, or an empty text when the user cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                                    const QString& filter) = 0;
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) = 0;
};

// The service in use. Until the start-up installs the windowed dialogs, every request
// is written to standard error and answered as cancelled.
IFileDialogService& FileDialogService();
// Installs `service` (not owned; nullptr restores the default); returns the previous one.
IFileDialogService* SetFileDialogService(IFileDialogService* service);

// "XML soubory|*.xml|Všechny soubory|*.*" -> "XML soubory (*.xml);;Všechny soubory (*)".
// Several masks of one entry are separated by ";" in the classic form.
QString ToQtFileFilter(const QString& classicFilter);

// The Qt dialogs (QFileDialog).
class QtFileDialogService : public IFileDialogService
{
public:
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                            const QString& filter) override;
    QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) override;
};

// Remembers every request and answers with scripted paths (cancel, an empty text, once the
// script is exhausted).
class RecordingFileDialogService : public IFileDialogService
{
public:
    enum class Kind { Open, Save, Folder };
    struct Call
    {
        Kind kind;
        QString caption;
        QString path; // the proposed folder or file name
        QString filter;
    };

    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& fileName,
                            const QString& filter) override;
    QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder) override;

    std::vector<Call> calls;
    std::vector<QString> answers; // consumed front to back

    // Installs the recorder for the lifetime of the object.
    using Scope = ServiceScope<IFileDialogService, &SetFileDialogService>;

private:
    QString Answer(Kind kind, const QString& caption, const QString& path, const QString& filter);
};
