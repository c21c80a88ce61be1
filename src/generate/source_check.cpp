#include "generate/source_check.h"

#include <algorithm>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"
#include "core/text_rules.h"
#include "generate/written_chat_lines.h"

namespace zelk {
namespace {

constexpr std::string_view kPrefix = "Source not created, ";

// A field as messages name it: its label, and its key as well where another
// field has the same label (the weapons of the aim and weight tables).
std::string Named(const RecordField& field) {
    int sharing = 0;
    for (const RecordField& other : RecordFields()) sharing += other.label == field.label;
    std::string named(field.label);
    if (sharing > 1) named += " (" + std::string(field.name) + ")";
    return named;
}

std::string OfSkill(int block) { return " of skill " + std::to_string(SkillNumberOfBlock(block)); }

// what() names the text; it is asked only for a text that fails.
template <typename What>
std::optional<std::string> CheckText(FieldId field, std::string_view text, What what) {
    const TextFault fault = WrittenTextFault(field, text);
    if (fault == TextFault::None) return std::nullopt;
    return std::string(kPrefix) + what() + " " + std::string(DescribeTextFault(fault));
}

// A file-name field that is stored; an empty one is derived from the main
// file, which is checked on its own.
std::optional<std::string> CheckFileField(FieldId field, const GameFileName& file, int block) {
    return CheckText(field, file.stored, [&] { return Named(Field(field)) + OfSkill(block); });
}

std::optional<std::string> CheckChatLines(const ChatBlock& chat, int block) {
    for (const ChatType& type : ChatTypes()) {
        for (int response = 0; response < kChatResponses; ++response) {
            auto what = [&] {
                return Named(Field(FieldId::chat_lines)) + " " + std::to_string(response + 1) + " of " +
                       std::string(type.displayName) + OfSkill(block);
            };
            if (auto found = CheckText(FieldId::chat_lines, FieldText(chat.chat_lines[type.number][response]), what)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckBlock(const BotRecord& bot, const GenerationTexts& texts, int block,
                                      bool filesWritten) {
    const SkillBlock& skill = bot.skills[block];
    for (const RecordField& field : SkillIntFields()) {
        const bool written = field.group == FieldGroup::Characteristic || filesWritten;
        if (written && FieldValue(skill, field) < 0) {
            return std::string(kPrefix) + Named(field) + OfSkill(block) + " is negative";
        }
    }
    if (!filesWritten) return std::nullopt;
    // A derived chat name is a cleaned name, which passes.
    const LevelTexts& level = texts.levels[block];
    auto chatName = [&] { return Named(Field(FieldId::chat_name)) + OfSkill(block); };
    if (auto found = CheckText(FieldId::chat_name, level.chatName, chatName)) return found;
    if (auto found = CheckFileField(FieldId::item_file, level.item, block)) return found;
    if (auto found = CheckFileField(FieldId::weapon_file, level.weapon, block)) return found;
    if (auto found = CheckFileField(FieldId::chat_file, level.chat, block)) return found;
    return CheckChatLines(skill.chat, block);
}

}  // namespace

std::optional<std::string> FindUnreadableValue(const BotRecord& bot, const GenerationTexts& texts, bool perSkill) {
    for (const RecordField& field : RecordFields()) {
        if (field.group != FieldGroup::Identity) continue;
        if (auto found = CheckText(field.id, TextOf(bot, field), [&] { return Named(field); })) return found;
    }
    // An empty name has a message of its own from the characteristic writer.
    if (!texts.name.empty() && !CanNameFiles(texts.cleanName)) {
        return std::string(kPrefix) + Named(Field(FieldId::name)) + " " + std::string(kNothingToNameFilesBy);
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        // Without per-skill files only block 0's weights, file names, chat
        // name and chat lines are written, and every level names them.
        if (auto found = CheckBlock(bot, texts, block, perSkill || block == 0)) return found;
    }
    return std::nullopt;
}

}  // namespace zelk
