// A file-system path shown in a message. Messages are record text (Latin-1,
// one byte a character), while paths are bytes in the file system's encoding
// (UTF-8 here): shown unconverted, "böts" would read "bÃ¶ts".
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The path as record text: UTF-8 decoded, characters beyond Latin-1 as '?'.
// Bytes that are not UTF-8 stay as they are.
std::string PathForDisplay(std::string_view path);

// Record text made a file name in the file system's encoding: each Latin-1
// character as UTF-8 ("zo\xeb" names the file "zoë").
std::string RecordTextAsPath(std::string_view text);

}  // namespace zelk
