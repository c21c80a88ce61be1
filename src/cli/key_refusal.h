// How zelk-cli refuses a key of the record (a set key or a JSON key): the
// message always names the key, so the user knows which one to mend.
#pragma once

#include <string>
#include <string_view>

namespace zelk::cli {

// Create source refuses a negative characteristic or weight (the game drops
// the level, or reads the weight without its sign): so do set and import.
inline constexpr char kNegativeValue[] = "is negative";

inline std::string KeyRefusal(std::string_view key, std::string_view reason) {
    std::string message = "Key \"";
    message.append(key);
    message.append("\": ");
    message.append(reason);
    return message;
}

}  // namespace zelk::cli
