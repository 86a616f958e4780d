// How the program runs, as far as the core must know it.
#pragma once

// A report file was given on the command line: the program shows it and ends without
// showing its window, and asks the user nothing that is not needed for the result.
extern bool gCommandLineMode;
