// The program's version, as the screen, the listing and the engine protocol
// name it.
#pragma once

inline constexpr char versionText[] = "1.00";  // four characters
inline constexpr char patchText[] = "01";      // two characters
