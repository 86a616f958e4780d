// The program's run mode, set once by the program block.
#include "core/hlaseni/RezimProgramu.h"

bool gCommandLineMode = false;
