// The program's start-up work, run once by the program block right after the
// application object exists and before any window: one explicit function with its
// steps in a fixed order, instead of work hidden in static initialisers.
#pragma once

#include "core/util/DATemp.h"

#include <QByteArrayList>
#include <QStringList>
#include <memory>

// Chooses the Qt platform before the application object is made: the desktop's when there
// is a display, with the offscreen platform as the fallback when that display cannot be
// reached, and the offscreen platform alone without a display. A platform the user chose
// (QT_QPA_PLATFORM) is kept. Without XDG_RUNTIME_DIR the toolkit gets a private runtime
// folder of the user's own (/tmp/tralvin-<uid>/runtime): left to itself it would make one
// next to $TMPDIR, or at the root of the file system when $TMPDIR does not exist.
void PrepareQtPlatform();

// The program's own arguments, taken from argv before the toolkit sees it, so a report
// named like a toolkit option ("-reverse", "-platform") or an empty argument stays an
// argument; the toolkit is then given no arguments at all. A first "--" only ends options
// and is dropped. Texts: as decoded for the user; Bytes: exactly as given.
struct TProgramArguments
{
    QStringList Texts;
    QByteArrayList Bytes;
};
TProgramArguments ReadProgramArguments(int argc, char** argv);

// Makes every argument openable by name. A file name whose bytes are no UTF-8 has no text
// that names it again, so it is reached through a link of a readable name (the undecodable
// bytes shown as U+FFFD) in a working folder of its own, which goes with this object.
class TArgumentLinks
{
public:
    QStringList Resolve(const TProgramArguments& pArguments);

private:
    std::unique_ptr<TDATemp> FFolder;
};

// Names the application, installs the windowed message box and file dialogs when there
// is a display (without one, boxes go to standard error with their caption and dialogs
// answer as cancelled), and creates the shared image lists.
void RunStartup();

// True when windows can be shown to a person (not the offscreen or minimal platform).
bool ProgramHasDisplay();
