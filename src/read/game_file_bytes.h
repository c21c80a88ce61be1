// The bytes of one of the game's files, read whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zelk {

inline constexpr std::uintmax_t kMaxGameFileSize = 64u << 20;

// The file's bytes, or nothing when the path names no readable regular file
// (a missing file, a folder, a device, a read error) or one larger than
// kMaxGameFileSize, by the size it reports or by the bytes it gives. Then
// reason, when given, says why in the system's words ("No such file or
// directory").
std::optional<std::string> ReadGameFileBytes(const std::string& path, std::string* reason = nullptr);

}  // namespace zelk
