// The user's own temporary folder and the safe removal of folder trees in it.
//
// Working files of the program are private: they live in $TMPDIR when the user set one,
// otherwise in a folder of their own under /tmp (mode 0700) that nobody else can have
// prepared for them. Removing a tree never follows a symbolic link and never touches a
// folder that belongs to another user.
#pragma once

#include <QString>

// The user's temporary folder, without a trailing "/": $TMPDIR when set, else
// /tmp/<product short name>-<uid>, created private when missing. Throws EInOutError with a Czech text
// when the private folder is unsafe (a link, not a folder, another user's) or cannot be made.
QString UserTempFolder();

// Creates `path` as a private folder (mode 0700), or accepts an existing one only when it
// is a real folder of the current user, whose mode is then narrowed to 0700. Throws
// EInOutError with a Czech text otherwise.
void EnsurePrivateFolder(const QString& path);

enum class FolderCheck
{
    Ok,            // a real folder of the current user
    Missing,
    NotAFolder,
    SymbolicLink,
    ForeignOwner,
};

// What `path` itself is (a final symbolic link is not followed).
FolderCheck CheckOwnFolder(const QString& path);
// The Czech text telling why a folder is refused (empty for Ok and Missing).
QString FolderCheckMessage(FolderCheck check, const QString& path);

// Removes `path` with everything in it; with `keepFolder` only its contents. Links inside
// are removed as links, never followed. A missing folder counts as removed. A folder that
// is a link or another user's is refused. Returns False with a Czech text in `error` when
// anything stayed.
bool DeleteFolderTree(const QString& path, QString* error = nullptr, bool keepFolder = false);
