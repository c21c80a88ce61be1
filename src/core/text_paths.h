// Path helpers on the program's fixed-size, NUL-terminated 8-bit buffers.
#pragma once

#include <string>

namespace zelk {

// Separators: the native separator (kPathSep), and where asked
// the other slash too.

// Searching backwards from start (negative: from the last character), the
// index of the first kPathSep (with alsoSlash: '/' or '\\'); -1 when none.
int FindLastSeparator(const char* text, int start, bool alsoSlash);

// Cuts just after the last '/' or '\\' at or before the second-to-last
// character ("a/b/" gives "a/"); returns its index, or -1 (text unchanged).
int CutLastComponent(char* path);

// Appends ".c" unless the text ends in it. limit is the buffer's size (0: no
// limit); when ".c" does not fit whole nothing is appended. True when the
// text ends in ".c" afterwards.
bool EnsureDotC(char* name, int limit);

// Turns every '/' and '\\' into kPathSep.
void ToNativeSeparators(char* path);

// The same on a whole string, past any NUL byte inside it.
void ToNativeSeparators(std::string& path);

}  // namespace zelk
