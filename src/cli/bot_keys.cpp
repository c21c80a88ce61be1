#include "cli/bot_keys.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

#include "cli/key_refusal.h"
#include "cli/record_texts.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"

namespace zelk::cli {
namespace {

constexpr std::string_view kSkillPrefix = "skill";

// The chat lines' key, with the dot that leads to "TYPE.K".
std::string ChatPrefix() { return std::string(Field(FieldId::chat_lines).name) + "."; }

std::string SetText(const RecordField& field, char* dest, std::string_view key, std::string_view value) {
    const std::string reason = StoreUtf8Text(field, dest, value);
    return reason.empty() ? std::string() : KeyRefusal(key, reason);
}

// The single text of the header or of a skill block that a key names, or
// nullptr; the chat lines have keys of their own.
const RecordField* FindTextField(bool inBlock, std::string_view key) {
    // The count test leaves out a field that holds several texts, since its name alone would not
    // say which one is meant.
    for (const RecordField& field : RecordFields()) {
        if (field.kind == FieldKind::Text && field.count == 1 && InSkillBlock(field) == inBlock && key == field.name) {
            return &field;
        }
    }
    return nullptr;
}

// A decimal integer: an optional minus sign and digits, nothing else.
struct ParsedInt {
    std::int32_t value = 0;
    std::errc error = std::errc{};
};
// from_chars may stop early, so "12x" parses as 12 and is then refused because characters remain.
// An empty text is invalid_argument, and "3000000000" is result_out_of_range, which callers report
// separately.
ParsedInt ParseInt(std::string_view text) {
    ParsedInt parsed;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed.value);
    parsed.error = error != std::errc{} ? error : stop != end ? std::errc::invalid_argument : std::errc{};
    return parsed;
}

// Splits at the last dot, so the slot number is whatever follows it and the identifier is all that
// precedes it.
std::string SetChatLine(BotRecord& bot, int block, std::string_view key, std::string_view slotKey,
                        std::string_view value) {
    // slotKey is "TYPE.K".
    const std::size_t dot = slotKey.rfind('.');
    if (dot == std::string_view::npos) return KeyRefusal(key, "unknown key");
    const ChatType* type = FindChatTypeByIdentifier(slotKey.substr(0, dot));
    if (!type) return KeyRefusal(key, "unknown chat situation");
    const ParsedInt slot = ParseInt(slotKey.substr(dot + 1));
    // Users count slots from 1, the record from 0: "10" passes and becomes response 9 below, while
    // "0" and "11" are refused.
    if (slot.error != std::errc{} || slot.value < 1 || slot.value > kChatResponses) {
        return KeyRefusal(key, "chat slot out of range (1 to 10)");
    }
    const RecordField& lines = Field(FieldId::chat_lines);
    return SetText(lines, lines.text(bot, block, ChatSlot(type->number, slot.value - 1)), key, value);
}

std::string SetSkillKey(BotRecord& bot, int block, std::string_view key, std::string_view fieldKey,
                        std::string_view value) {
    if (const std::string chatPrefix = ChatPrefix(); fieldKey.starts_with(chatPrefix)) {
        return SetChatLine(bot, block, key, fieldKey.substr(chatPrefix.size()), value);
    }
    if (const RecordField* field = FindSkillIntField(fieldKey)) {
        const ParsedInt parsed = ParseInt(value);
        if (parsed.error == std::errc::result_out_of_range) return KeyRefusal(key, "number out of 32-bit range");
        if (parsed.error != std::errc{}) return KeyRefusal(key, "not an integer");
        if (parsed.value < 0) return KeyRefusal(key, kNegativeValue);
        field->ref(bot.skills[block]) = parsed.value;
        return {};
    }
    if (const RecordField* field = FindTextField(true, fieldKey)) {
        return SetText(*field, field->text(bot, block, 0), key, value);
    }
    return KeyRefusal(key, "unknown key");
}

// "skill4.rest": the block of skill 4 and "rest"; nothing when the key does
// not start that way.
struct SkillKeyParts {
    int block;
    std::string_view fieldKey;
};
// The returned fieldKey is a view into key and must not outlive it. The skill number is a single
// character: "skill4.x" splits into skill 4 and "x", while "skill10.x" fails because its second
// character is not a dot.
std::optional<SkillKeyParts> SplitSkillKey(std::string_view key) {
    if (!key.starts_with(kSkillPrefix)) return std::nullopt;
    const std::string_view rest = key.substr(kSkillPrefix.size());
    if (rest.size() < 2 || rest[1] != '.') return std::nullopt;
    // A character that is no digit gives a number outside 0 to 9, and the check on a negative
    // block is what turns it away.
    const int block = BlockOfSkillNumber(rest[0] - '0');
    if (block < 0) return std::nullopt;
    return SkillKeyParts{block, rest.substr(2)};
}

}  // namespace

std::string SetBotKey(BotRecord& bot, std::string_view key, std::string_view value) {
    if (const RecordField* field = FindTextField(false, key)) {
        return SetText(*field, field->text(bot, 0, 0), key, value);
    }
    if (const auto parts = SplitSkillKey(key)) {
        return SetSkillKey(bot, parts->block, key, parts->fieldKey, value);
    }
    return KeyRefusal(key, "unknown key");
}

}  // namespace zelk::cli
