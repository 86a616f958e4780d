// The program's start-up work, run once by the program block right after the
// application object exists and before any window: one explicit function with its
// steps in a fixed order, instead of work hidden in static initialisers.
#pragma once

// Chooses the Qt platform before the application object is made: the desktop's when there
// is a display, with the offscreen platform as the fallback when that display cannot be
// reached, and the offscreen platform alone without a display. A platform the user chose
// (QT_QPA_PLATFORM) is kept.
void PrepareQtPlatform();

// Names the application, installs the windowed message box and file dialogs when there
// is a display (without one, boxes go to standard error with their caption and dialogs
// answer as cancelled), and creates the shared image lists.
void RunStartup();

// True when windows can be shown to a person (not the offscreen or minimal platform).
bool ProgramHasDisplay();
