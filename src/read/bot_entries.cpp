#include "read/bot_entries.h"

#include <cstddef>

#include "core/record_fields.h"
#include "read/ascii_case.h"

namespace zelk {
namespace {

// The game's tokenizer reads bytes as signed: one of 0x80 or above is
// below a blank, so outside quotes it separates words as a blank does
// ("Zo\xeb" is read as "Zo").
bool IsSpace(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte <= ' ' || byte >= 0x80;
}

bool SameKey(std::string_view a, std::string_view b) { return EqualsIgnoringCase(a, b); }

bool IsReadKey(std::string_view key) {
    for (const RecordField& field : RecordFields()) {
        // Fields without an entry key are passed over, otherwise a quoted empty key would match
        // them.
        if (!field.entryKey.empty() && SameKey(key, field.entryKey)) return true;
    }
    return false;
}

// Holds a view of the bytes, so the text must outlive the tokenizer.
class EntryTokens {
public:
    explicit EntryTokens(std::string_view bytes) : bytes_(bytes) {}

    // The next word or quoted value; nothing at the end. quoted tells which.
    std::optional<std::string> Next(bool& quoted) {
        SkipSpaceAndComments();
        if (at_ >= bytes_.size()) return std::nullopt;
        quoted = bytes_[at_] == '"';
        std::size_t start = at_;
        if (quoted) {
            std::size_t close = bytes_.find('"', at_ + 1);
            // An unclosed quote takes the rest of the text. at_ then ends one past the size, which
            // the >= and < tests allow for.
            if (close == std::string_view::npos) close = bytes_.size();
            at_ = close + 1;
            return std::string(bytes_.substr(start + 1, close - start - 1));
        }
        if (bytes_[at_] == '{' || bytes_[at_] == '}') {
            ++at_;
        } else {
            while (at_ < bytes_.size() && !IsSpace(bytes_[at_]) && bytes_[at_] != '{' && bytes_[at_] != '}') ++at_;
        }
        return std::string(bytes_.substr(start, at_ - start));
    }

private:
    void SkipSpaceAndComments() {
        while (at_ < bytes_.size()) {
            if (IsSpace(bytes_[at_])) {
                ++at_;
            } else if (bytes_.substr(at_, 2) == "//") {
                at_ = bytes_.find('\n', at_);
                if (at_ == std::string_view::npos) at_ = bytes_.size();
            } else if (bytes_.substr(at_, 2) == "/*") {
                std::size_t close = bytes_.find("*/", at_ + 2);
                at_ = close == std::string_view::npos ? bytes_.size() : close + 2;
            } else {
                return;
            }
        }
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string> BotEntry::Value(std::string_view key) const {
    for (const auto& [k, v] : values) {
        if (SameKey(k, key)) return v;
    }
    return std::nullopt;
}

std::string BotEntry::Name() const { return Value(Field(FieldId::name).entryKey).value_or(std::string()); }

std::vector<BotEntry> ReadBotEntries(std::string_view bytes) {
    std::vector<BotEntry> entries;
    EntryTokens tokens(bytes);
    bool quoted = false;
    while (auto token = tokens.Next(quoted)) {
        // A quoted "{" is a value and opens no entry.
        if (quoted || *token != "{") continue;
        BotEntry entry;
        while (auto key = tokens.Next(quoted)) {
            if (!quoted && *key == "}") break;
            bool valueQuoted = false;
            auto value = tokens.Next(valueQuoted);
            // A key without a value ends the entry but keeps the earlier pairs: "{ name Bob
            // funname }" yields name alone.
            if (!value || (!valueQuoted && (*value == "}" || *value == "{"))) break;
            // Only the keys a bot is read from are kept: memory follows what
            // is used, not what the file holds.
            if (IsReadKey(*key)) entry.values.emplace_back(std::move(*key), std::move(*value));
        }
        if (!entry.values.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

const BotEntry* FindBotEntry(const std::vector<BotEntry>& entries, std::string_view name) {
    for (const BotEntry& entry : entries) {
        if (entry.Name() == name) return &entry;
    }
    // The game adds a bot by its name without regard to case.
    for (const BotEntry& entry : entries) {
        if (EqualsIgnoringCase(entry.Name(), name)) return &entry;
    }
    return nullptr;
}

}  // namespace zelk
