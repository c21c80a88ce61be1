#include "generate/source_check.h"

#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_placeholders.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"
#include "core/text_rules.h"
#include "generate/written_chat_lines.h"

namespace zelk {
namespace {

constexpr std::string_view kPrefix = "Source not created, ";

// "attack_skill" is shown as "attack skill".
std::string Spoken(std::string_view recordName) {
    std::string words(recordName);
    for (char& ch : words) {
        if (ch == '_') ch = ' ';
    }
    return words;
}

std::string OfSkill(int block) { return " of skill " + std::to_string(SkillNumberOfBlock(block)); }

std::optional<std::string> CheckText(FieldId field, std::string_view text, const std::string& what) {
    const TextFault fault = WrittenTextFault(field, text);
    if (fault == TextFault::None) return std::nullopt;
    return std::string(kPrefix) + what + " " + std::string(DescribeTextFault(fault));
}

// The bot's own texts, each under the name the user knows it by.
struct IdentityText {
    FieldId field;
    std::string_view label;
    std::string GenerationTexts::*text;
};

constexpr IdentityText kIdentityTexts[] = {
    {FieldId::name, "name", &GenerationTexts::name},
    {FieldId::funname, "fun name", &GenerationTexts::funname},
    {FieldId::gender, "gender", &GenerationTexts::gender},
    {FieldId::model, "model", &GenerationTexts::model},
    {FieldId::skin, "skin", &GenerationTexts::skin},
    {FieldId::main_file, "main file", &GenerationTexts::mainFile},
};

// A file-name field that is stored; an empty one is derived from the main
// file, which is checked on its own.
std::optional<std::string> CheckFileField(FieldId field, const GameFileName& file, int block) {
    return CheckText(field, file.stored, Spoken(Field(field).name) + OfSkill(block));
}

std::optional<std::string> CheckChatLines(const ChatBlock& chat, int block) {
    for (const ChatType& type : ChatTypes()) {
        for (int response = 0; response < kChatResponses; ++response) {
            const std::string what = "response " + std::to_string(response + 1) + " of " +
                                     std::string(type.displayName) + OfSkill(block);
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
    for (const SkillIntField& field : SkillIntFields()) {
        const bool written = field.group == FieldGroup::Characteristic || filesWritten;
        if (written && FieldValue(skill, field) < 0) {
            return std::string(kPrefix) + Spoken(field.name) + OfSkill(block) + " is negative";
        }
    }
    if (!filesWritten) return std::nullopt;
    // A derived chat name is a cleaned name, which passes.
    const LevelTexts& level = texts.levels[block];
    if (auto found = CheckText(FieldId::chat_name, level.chatName, "chat name" + OfSkill(block))) return found;
    if (auto found = CheckFileField(FieldId::item_file, level.item, block)) return found;
    if (auto found = CheckFileField(FieldId::weapon_file, level.weapon, block)) return found;
    if (auto found = CheckFileField(FieldId::chat_file, level.chat, block)) return found;
    return CheckChatLines(skill.chat, block);
}

}  // namespace

std::optional<std::string> FindUnreadableValue(const BotRecord& bot, const GenerationTexts& texts,
                                               bool perSkill) {
    for (const IdentityText& identity : kIdentityTexts) {
        if (auto found = CheckText(identity.field, texts.*identity.text, std::string(identity.label))) return found;
    }
    // An empty name has a message of its own from the characteristic writer.
    if (!texts.name.empty() && !CanNameFiles(texts.cleanName)) {
        return std::string(kPrefix) + "name holds no letter or digit to name the bot's files by";
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        // Without per-skill files only block 0's weights, file names, chat
        // name and chat lines are written, and every level names them.
        if (auto found = CheckBlock(bot, texts, block, perSkill || block == 0)) return found;
    }
    return std::nullopt;
}

std::vector<std::string> FindUnfilledPlaceholders(const BotRecord& bot, bool perSkill) {
    std::vector<std::string> lines;
    ForEachWrittenChatLine(bot, perSkill, [&](const WrittenChatLine& written) {
        for (auto found = FindPlaceholderIn(written.line, 0); found;
             found = FindPlaceholderIn(written.line, found->at + found->placeholder->name.size())) {
            if (IsPlaceholderFilled(written.type, *found->placeholder)) continue;
            lines.push_back(ChatLinePlace(written) + ": " + std::string(found->placeholder->name));
        }
    });
    return lines;
}

}  // namespace zelk
