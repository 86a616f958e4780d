// The desktop shell: hands a file or an address to the application the user has chosen
// for it. The program never opens documents itself; it asks this service, so that tests
// can record the requests instead of starting viewers.
#pragma once

#include "platform/ui/ServiceScope.h"

#include <QString>
#include <vector>

// How a request to open something ended, in the platform's own terms; callers translate
// it into their messages.
enum class ShellOpenStatus
{
    Opened,        // handed to an application (or still being started when we stopped waiting)
    FileNotFound,  // a local file that does not exist in an existing folder
    PathNotFound,  // a local file whose folder does not exist
    AccessDenied,  // a local file the user may not read
    NoAssociation, // nothing on this system opens this kind of file or address
    Failed,        // anything else; systemError holds errno when there is one
};

struct ShellOpenResult
{
    ShellOpenStatus status = ShellOpenStatus::Failed;
    int systemError = 0; // errno of the failure, 0 when there is none
    QString detail;      // what the opener said, for diagnostics
};

class IShellService
{
public:
    virtual ~IShellService() = default;
    // `target` is a local path or an address with a scheme (http:, https:, mailto:, file:).
    virtual ShellOpenResult OpenDocument(const QString& target) = 0;
};

// The service in use; the system opener until another one is installed.
IShellService& ShellService();
// Installs `service` (not owned; nullptr restores the system opener); returns the previous one.
IShellService* SetShellService(IShellService* service);

// Opens through the desktop's opener program (xdg-open). The opener's verdict is awaited
// for a short while only: openers that run the viewer in the foreground are left running,
// detached from this process, and count as a success.
class SystemShellService : public IShellService
{
public:
    explicit SystemShellService(QString opener = QStringLiteral("xdg-open"), int waitMs = 2000);
    ShellOpenResult OpenDocument(const QString& target) override;

private:
    QString FOpener;
    int FWaitMs;
};

// Remembers every request and answers with scripted results (Opened once the script is
// exhausted).
class RecordingShellService : public IShellService
{
public:
    ShellOpenResult OpenDocument(const QString& target) override;

    std::vector<QString> calls;
    std::vector<ShellOpenResult> answers; // consumed front to back

    // Installs the recorder for the lifetime of the object.
    using Scope = ServiceScope<IShellService, &SetShellService>;
};

// True when `target` is an address with a scheme ("https://...", "mailto:...", "file:...")
// rather than a local path.
bool IsAddress(const QString& target);

// Classifies a local file before anything is started: Opened when it can be handed over,
// else why not. Shared by the system opener and by fakes that want realistic answers.
ShellOpenResult CheckLocalFileForOpening(const QString& path);
