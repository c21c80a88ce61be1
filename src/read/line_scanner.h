// The line scanner: reading a line with comments removed, finding a line by
// its text and going to a line by its number. The settings file has a
// one-pass reader of its own (settings/settings_lines.h) and the game's
// files are read by their tokens (script_tokens.h).
//
// The scanner keeps no state of its own between calls: the file's read
// position is its only state, and every operation says where it leaves it.
// Lines are numbered from 1 at the file's start, counted as ReadLine returns
// them with comments skipped (a physical line longer than 128 characters
// counts once per piece; the lines a block comment skips are not counted).
#pragma once

#include "read/line_source.h"

namespace zelk {

inline constexpr int kLineLength = 128;
inline constexpr int kLineBufferSize = kLineLength + 1;
using LineBuffer = char[kLineBufferSize];

// Reads the next line, at most 128 characters, into the buffer: the line
// feed is not stored, trailing blanks and tabs are removed. A longer line
// comes back in pieces. With skipComments, "//" ends the line and drops the
// rest of the physical line; "/*" ends the line and leaves the file at the
// start of the line holding the closing "*/" (at the end without one).
// Returns a LineResult (line_source.h); the text that comes with
// EndedInLastLine is no line: nobody uses it.
LineResult ReadLine(LineSource& file, LineBuffer& line, bool skipComments);

// The number of the first line that holds key, or -1. startLine 0 searches
// from the current position, counting from 0; a positive startLine rewinds
// and searches from line startLine + 1. lastLine 0 means no limit, otherwise
// it is the last line searched. On success the file is left at the start of
// the found line; on failure wherever the search stopped.
int FindLine(LineSource& file, const char* key, bool skipComments, int startLine, int lastLine);

// Rewinds and leaves the file at the start of line n. 0 on success, -1
// (nothing done) for n == -1, else the number of the line at which the file
// ended.
int GoToLine(LineSource& file, int n);

}  // namespace zelk
