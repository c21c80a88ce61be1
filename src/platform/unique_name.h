// Letters and digits that make the name of a file or folder unique: the
// file or folder is then made exclusively, and a name already taken is only
// tried again.
#pragma once

#include <cstddef>
#include <string>

namespace zelk {

// `length` letters and digits, from the system's randomness (or the clock
// where it has none to give), drawn anew on every call.
std::string UniqueNameCharacters(std::size_t length);

}  // namespace zelk
