// The program block: window, command line, and the exit status scripts rely on.
#pragma once

#include <QStringList>

// The application title of the program.
QString ProgramTitle();

// The one-line usage of the command line.
QString ProgramUsage();

// Runs the program for the positional arguments (without the program's own name).
// With a report file it shows that file without showing the window and returns 0 only
// when a result was exported and handed to the shell: 1 when the road ended without a
// result (an empty name included), 2 when an exception ended it (its message is written
// to standard error; for a missing file followed by the usage). Without arguments it runs the main window until it is closed and
// returns 0; without a display it says so at once and returns 1.
int RunProgram(const QStringList& pArguments);
