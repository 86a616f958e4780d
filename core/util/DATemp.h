// A working folder of its own for a piece of code: created under the user's temporary
// folder, listed on request and removed again with everything in it when the object goes.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class TDATemp;

class TTempItem
{
public:
    TTempItem(const QString& pPath, TDATemp* pOwner);
    // Full path; folders end with "/".
    const QString& Path() const { return FPath; }
    // The path is an existing folder (a link to one does not count).
    bool IsDir() const;

private:
    TDATemp* FOwner;
    QString FPath;
};

using TTempItemsArray = std::vector<TTempItem>;

// What the working folder holds: in each folder first its files (by name), then each
// subfolder's contents followed by the subfolder itself. Both getters read the folder anew.
class TTempItems
{
public:
    explicit TTempItems(TDATemp* pOwner);
    int Count();
    const TTempItemsArray& Item();

private:
    TDATemp* FOwner;
    int FCount = 0;
    TTempItemsArray FItem;
};

class TDATemp
{
public:
    // The folder pMainDirName (trimmed; it may name subfolders) under the temporary folder,
    // or the first free "BREMLIX_TEMP_<n>" when it is empty. An existing folder of that name
    // is emptied unless pDontDeleteIfExists. Throws Exception when there is no temporary
    // folder, no free name, the folder is unsafe (a link, another user's, outside the
    // temporary folder) or cannot be created.
    explicit TDATemp(const QString& pMainDirName = QString(), bool pDontDeleteIfExists = false);
    ~TDATemp();
    TDATemp(const TDATemp&) = delete;
    TDATemp& operator=(const TDATemp&) = delete;

    bool DontDeleteFilesAfterDestroy() const { return FDontDeleteFilesAfterDestroy; }
    void SetDontDeleteFilesAfterDestroy(bool value) { FDontDeleteFilesAfterDestroy = value; }

    // A new list of the folder's contents; it stays valid until the next call.
    TTempItems* Items();
    // The temporary folder and the working folder, both with a trailing "/".
    const QString& TempDir() const { return fvTempDir; }
    const QString& TempMainDir() const { return fvMainDir; }

private:
    QString fvTempDir;
    QString fvMainDir;
    QString fvMainDirName;
    std::unique_ptr<TTempItems> FItems;
    bool FDontDeleteFilesAfterDestroy = false;
};
