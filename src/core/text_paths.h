// Path helpers on the program's fixed-size, NUL-terminated 8-bit buffers.
#pragma once

#include <string>

namespace zelk {

// Cuts just after the last '/' or '\\' at or before the second-to-last
// character ("a/b/" gives "a/"); returns its index, or -1 (text unchanged).
int CutLastComponent(char* path);

// Turns every '/' and '\\' into kPathSep.
void ToNativeSeparators(char* path);

// The same on a whole string, past any NUL byte inside it.
void ToNativeSeparators(std::string& path);

}  // namespace zelk
