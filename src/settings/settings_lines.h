// The lines of the settings file as its reader sees them, in one pass over
// the bytes: a carriage return before a line feed is dropped, "//" ends a
// line's text (the rest of the line is a comment), "/*" ends it and the
// comment goes on to behind the next "*/", a NUL byte ends the text, and
// trailing blanks and tabs are removed.
#pragma once

#include <functional>
#include <string_view>

namespace zelk {

void ForEachSettingsLine(std::string_view bytes, const std::function<void(std::string_view)>& visit);

}  // namespace zelk
