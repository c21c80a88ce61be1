// The text fields of the record as tables, and the bounded reads and writes
// that every command uses on them. A field of width N holds at most N - 1
// characters and the terminator.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/field_text.h"

namespace zelk::cli {

// name, funname, gender, model, skin, main_file.
struct HeaderTextField {
    std::string_view name;
    std::size_t width;
    char* (*ref)(BotRecord&);
};
std::span<const HeaderTextField> HeaderTextFields();

// item_file, weapon_file, chat_file, chat_name of a skill block.
struct BlockTextField {
    std::string_view name;
    std::size_t width;
    char* (*ref)(SkillBlock&);
};
std::span<const BlockTextField> BlockTextFields();

// A chat line: situation 0..27, response 0..9.
char* ChatLine(SkillBlock& block, int chatType, int response);

// Converts a UTF-8 text to Latin-1 and stores it. Empty on success, else the
// reason it was refused ("longer than 19 characters", ...); the field is then
// untouched.
std::string StoreUtf8Text(char* field, std::size_t width, std::string_view utf8);

// Reading through the tables on a record that is not to be changed.
inline std::string_view HeaderText(const BotRecord& bot, const HeaderTextField& field) {
    return FieldText(field.ref(const_cast<BotRecord&>(bot)), field.width);
}
inline std::string_view BlockText(const SkillBlock& block, const BlockTextField& field) {
    return FieldText(field.ref(const_cast<SkillBlock&>(block)), field.width);
}
inline std::string_view ChatLineText(const SkillBlock& block, int chatType, int response) {
    return FieldText(block.chat.chat_lines[chatType][response], kChatLineSize);
}

}  // namespace zelk::cli
