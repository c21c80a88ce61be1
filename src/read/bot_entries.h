// The bot entry file (scripts/*.bot, also scripts/bots.txt) as the game's
// tokenizer reads it: "{ key value key value ... }", several entries per
// file. A bare word ends at a blank, a control character or a byte of 0x80
// or above; a value in double quotes runs to the next double quote, any
// bytes included.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk {

struct BotEntry {
    std::vector<std::pair<std::string, std::string>> values;  // in file order

    // The first value of the key (keys compare without regard to case), or nothing.
    std::optional<std::string> Value(std::string_view key) const;
    // The entry's name, or empty text when it has none.
    std::string Name() const;
};

std::vector<BotEntry> ReadBotEntries(std::string_view bytes);

// The entry whose name is name (exactly, else without regard to case, as
// the game adds bots), or nullptr.
const BotEntry* FindBotEntry(const std::vector<BotEntry>& entries, std::string_view name);

}  // namespace zelk
