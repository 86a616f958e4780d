// Loading of the Firebird client library and the translation of failed calls.
//
// Only fb_get_master_interface, isc_sqlcode and fb_sqlstate are looked up by name; every
// other call goes through the interfaces the master hands out, whose methods are plain
// function tables that the header reaches without linking to the library.
#include "platform/firebird/FIBClient.h"

#include "platform/system/TempFolder.h"

#include <QDir>
#include <cstdlib>
#include <dlfcn.h>
#include <ibase.h>
#include <mutex>

namespace FIBClient {

namespace {

QString g_libraryName = QStringLiteral("libfbclient.so.2");
std::mutex g_mutex;
struct Loaded
{
    QString name;
    Api api;
};
Loaded* g_loaded = nullptr;
bool g_shutdownAtExit = false;

// The embedded engine keeps its lock files in FIREBIRD_LOCK; its built-in default is a
// shared folder of the system that an ordinary user cannot write. It must be set before
// the engine starts, i.e. before the first attachment.
void PrepareLockFolder()
{
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return;
    const QString folder = UserTempFolder() + QStringLiteral("/firebird");
    EnsurePrivateFolder(folder);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
}

// The embedded engine works in threads of its own until it is shut down; left running, they
// go on while the process ends (its exit handlers, the leak checker of a sanitized build).
// So the engine is stopped when the process ends, before the library's own clean-up; the
// connections still open are closed by it, and closing them later only drops the handles.
void ShutdownEngine()
{
    std::lock_guard lock(g_mutex);
    if (!g_loaded)
        return;
    Firebird::IStatus* status = g_loaded->api.master->getStatus();
    Firebird::CheckStatusWrapper wrapper(status);
    g_loaded->api.provider->shutdown(&wrapper, 5000, fb_shutrsn_app_stopped);
    status->dispose();
}

} // namespace

void SetLibraryName(const QString& pName)
{
    std::lock_guard lock(g_mutex);
    g_libraryName = pName;
}

QString LibraryName()
{
    std::lock_guard lock(g_mutex);
    return g_libraryName;
}

const Api& Load()
{
    std::lock_guard lock(g_mutex);
    if (g_loaded && g_loaded->name == g_libraryName)
        return g_loaded->api;
    const QString missing = QStringLiteral("Nepodařilo se načíst klientskou knihovnu databáze Firebird (%1). "
                                           "Nainstalujte balíček libfbclient2.").arg(g_libraryName);
    PrepareLockFolder();
    void* library = dlopen(QFile::encodeName(g_libraryName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw EFIBError(missing + QStringLiteral("\r\n") + QString::fromLocal8Bit(dlerror()));
    using GetMaster = Firebird::IMaster* (*)();
    auto getMaster = reinterpret_cast<GetMaster>(dlsym(library, "fb_get_master_interface"));
    Api api;
    api.sqlcode = reinterpret_cast<ISC_LONG (*)(const ISC_STATUS*)>(dlsym(library, "isc_sqlcode"));
    api.sqlstate = reinterpret_cast<void (*)(char*, const ISC_STATUS*)>(dlsym(library, "fb_sqlstate"));
    if (!getMaster || !api.sqlcode || !api.sqlstate)
        throw EFIBError(missing);
    api.master = getMaster();
    api.provider = api.master->getDispatcher();
    api.util = api.master->getUtilInterface();
    // The library stays loaded for the rest of the process: its engine has threads of its
    // own and cannot be unloaded safely.
    delete g_loaded;
    g_loaded = new Loaded{g_libraryName, api};
    if (!g_shutdownAtExit) {
        std::atexit(ShutdownEngine);
        g_shutdownAtExit = true;
    }
    return g_loaded->api;
}

Status::Status() : FStatus(Load().master->getStatus()), FWrapper(FStatus) {}

Status::~Status()
{
    FStatus->dispose();
}

void Status::Check()
{
    if (Failed()) {
        EFIBError error = MakeError(&FWrapper);
        FWrapper.init();
        throw error;
    }
}

EFIBError MakeError(Firebird::IStatus* pStatus)
{
    const Api& api = Load();
    char text[2048];
    api.util->formatStatus(text, sizeof text, pStatus);
    const intptr_t* vector = pStatus->getErrors();
    const ISC_LONG sqlCode = api.sqlcode(vector);
    char state[6] = {};
    api.sqlstate(state, vector);

    QList<qint64> codes;
    QStringList arguments;
    QList<EFIBError::Entry> entries;
    for (const intptr_t* p = vector; *p != isc_arg_end;) {
        const intptr_t type = *p++;
        const intptr_t value = *p++;
        switch (type) {
        case isc_arg_gds:
            codes.append(value);
            entries.append(EFIBError::Entry{value, {}});
            break;
        case isc_arg_string:
        case isc_arg_interpreted:
        case isc_arg_sql_state: {
            const QString argument = QString::fromUtf8(reinterpret_cast<const char*>(value));
            arguments.append(argument);
            if (!entries.isEmpty())
                entries.last().arguments.append(argument);
            break;
        }
        case isc_arg_cstring: {
            // length, then the pointer
            const intptr_t pointer = *p++;
            const QString argument = QString::fromUtf8(reinterpret_cast<const char*>(pointer), int(value));
            arguments.append(argument);
            if (!entries.isEmpty())
                entries.last().arguments.append(argument);
            break;
        }
        case isc_arg_number:
            if (!entries.isEmpty())
                entries.last().arguments.append(QString::number(value));
            break;
        default:
            break;
        }
    }
    EFIBError error(QString::fromUtf8(text).trimmed(), int(sqlCode), QString::fromLatin1(state), codes, arguments);
    error.SetEntries(entries);
    return error;
}

} // namespace FIBClient
