// The names the DS2012 module writes into and reads from report files and settings: the
// user agent of the family's software and the name of the family's main program, which
// also runs the bulk imports. Kept in this one place (docs/ds2012.md).
#pragma once

namespace DS2012Agent {
// The "user-agent" of the report files the family's software writes.
inline constexpr const char* kUserAgent = "TRALVIN KAV";
// The family's main program (without extension); its product version is the agent version.
inline constexpr const char* kHlavniProgram = "kav8";
// The agent version when the main program is not beside the executable or has no version.
inline constexpr const char* kVerzeBezProgramu = "8.x";
}
