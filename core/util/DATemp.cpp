/*
 * Creates a private working folder under the user's temporary folder, lists its contents on
 * request, and hands it to DeleteFolderTree when the object is destroyed unless told to keep it.
 * TDATemp picks or checks the folder name, checks each existing folder on the path, then empties
 * or creates the folder. TTempItems walks the tree anew through ListFolder on every request,
 * producing TTempItem entries that point back at the owning TDATemp. The list object belongs to
 * TDATemp and is replaced by each Items call.
 */
#include "DATemp.h"

#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/system/TempFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Upper bound on the numbered names tried. When all of them are taken, the constructor throws.
constexpr int MaxNumberedFolders = 10000;

bool PathExists(const QString& path)
{
    // A dangling link counts: the name is taken.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Depth-first: each folder's files come first, then each subfolder's contents, then that subfolder
// itself. A walk in list order therefore meets a folder only after everything in it.
void ListFolder(const QString& folder, TDATemp* owner, TTempItemsArray& items)
{
    const QDir dir(folder);
    const QDir::Filters all = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | all, QDir::Name))
        items.emplace_back(file.filePath(), owner);
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | all, QDir::Name)) {
        if (sub.isSymLink()) {
            items.emplace_back(sub.filePath(), owner); // listed, never entered
            continue;
        }
        ListFolder(sub.filePath(), owner, items);
        items.emplace_back(sub.filePath() + QLatin1Char('/'), owner);
    }
}

} // namespace

TTempItem::TTempItem(const QString& pPath, TDATemp* pOwner) : FOwner(pOwner), FPath(pPath) {}

bool TTempItem::IsDir() const
{
    const QFileInfo info(FPath);
    return info.isDir() && !info.isSymLink();
}

TTempItems::TTempItems(TDATemp* pOwner) : FOwner(pOwner) {}

// Rebuilds the list from disk on each call. If ListFolder throws, the partial list is kept and
// FCount matches it.
const TTempItemsArray& TTempItems::Item()
{
    FItem.clear();
    try {
        ListFolder(FOwner->TempMainDir(), FOwner, FItem);
    } catch (...) {
        // what was found so far stays
    }
    FCount = int(FItem.size());
    return FItem;
}

int TTempItems::Count()
{
    Item();
    return FCount;
}

TDATemp::TDATemp(const QString& pMainDirName, bool pDontDeleteIfExists)
{
    fvMainDirName = pMainDirName.trimmed();
    fvTempDir = GetTempDir();
    if (fvTempDir.isEmpty())
        throw Exception(QStringLiteral("Dočasnou složku se nepodařilo zjistit."));

    QString name = fvMainDirName;
    // Numbered names are tried from 0 upward. The first one whose path does not exist, not even as
    // a dangling link, is taken.
    if (name.isEmpty()) {
        for (int n = 0; n < MaxNumberedFolders && name.isEmpty(); ++n) {
            const QString candidate = QStringLiteral("BREMLIX_TEMP_%1").arg(n);
            if (!PathExists(fvTempDir + candidate))
                name = candidate;
        }
        if (name.isEmpty())
            throw Exception(TDiscAccess::p_GetFolderAccessDeniedMsg(fvTempDir, true));
    }

    // The name may hold subfolders, but never leads out of the temporary folder, and no
    // folder on the way may be a link or another user's.
    const QString mainDir = QDir::cleanPath(fvTempDir + name);
    // Two cases are rejected. "../x" cleans to a path outside the temporary folder. "." cleans to
    // the temporary folder itself without its slash, which is one character shorter than
    // fvTempDir.
    if (QDir::isAbsolutePath(name) || !mainDir.startsWith(fvTempDir) || mainDir.size() <= fvTempDir.size())
        throw Exception(QStringLiteral("Název pracovní složky '%1' není platný.").arg(name));
    const QStringList parts = mainDir.mid(fvTempDir.size()).split(QLatin1Char('/'));
    // Starts from the temporary folder without its trailing slash and adds one part per step:
    // "a/b" checks "<tmp>/a", then "<tmp>/a/b". The first missing folder ends the check, since
    // nothing below it can exist yet.
    QString walked = fvTempDir.chopped(1);
    for (const QString& part : parts) {
        walked += QLatin1Char('/') + part;
        const FolderCheck check = CheckOwnFolder(walked);
        if (check == FolderCheck::Missing)
            break;
        if (check != FolderCheck::Ok)
            throw Exception(FolderCheckMessage(check, walked));
    }
    fvMainDir = mainDir + QLatin1Char('/');

    // Emptied rather than removed and made again; what cannot be removed simply stays.
    if (!pDontDeleteIfExists && QFileInfo(fvMainDir).isDir())
        DeleteFolderTree(fvMainDir, nullptr, true);
    if (!DirCreate(fvMainDir, QString(), true))
        throw Exception(TDiscAccess::p_GetFolderAccessDeniedMsg(fvTempDir, true));
    FDontDeleteFilesAfterDestroy = false;
}

TDATemp::~TDATemp()
{
    if (!FDontDeleteFilesAfterDestroy)
        DeleteFolderTree(fvMainDir); // failures are not reported: the folder is ours to lose
}

TTempItems* TDATemp::Items()
{
    // The previous list object is freed here, so a pointer from an earlier call must not be used
    // afterwards.
    FItems = std::make_unique<TTempItems>(this);
    return FItems.get();
}
