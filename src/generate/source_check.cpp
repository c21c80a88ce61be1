#include "generate/source_check.h"

#include <string_view>

#include "core/skill_fields.h"
#include "core/field_text.h"

namespace zelk {
namespace {

constexpr std::string_view kPrefix = "Source not created, ";

bool HoldsQuote(std::string_view text) { return text.find('"') != std::string::npos; }

// "attack_skill" is shown as "attack skill".
std::string Spoken(std::string_view recordName) {
    std::string words(recordName);
    for (char& ch : words) {
        if (ch == '_') ch = ' ';
    }
    return words;
}

std::string OfSkill(int block) { return " of skill " + std::to_string(SkillNumberOfBlock(block)); }

std::string QuoteMessage(std::string_view what) {
    return std::string(kPrefix) + std::string(what) + " holds a double quote";
}

// A file-name field written between quotes: the field itself, or main_file
// when the name is derived from it.
std::optional<std::string> CheckFileField(std::string_view field, std::string_view label, int block,
                                          const BotRecord& bot) {
    if (!field.empty()) {
        if (HoldsQuote(field)) return QuoteMessage(std::string(label) + OfSkill(block));
    } else if (HoldsQuote(FieldText(bot.main_file))) {
        return QuoteMessage("main file");
    }
    return std::nullopt;
}

std::optional<std::string> CheckBlock(const BotRecord& bot, int block, bool filesWritten) {
    const SkillBlock& skill = bot.skills[block];
    for (const SkillIntField& field : SkillIntFields()) {
        const bool written = field.group == FieldGroup::Characteristic || filesWritten;
        if (written && FieldValue(skill, field) < 0) {
            return std::string(kPrefix) + Spoken(field.name) + OfSkill(block) + " is negative";
        }
    }
    if (HoldsQuote(FieldText(skill.chat.chat_name))) return QuoteMessage("chat name" + OfSkill(block));
    if (!filesWritten) return std::nullopt;
    if (auto found = CheckFileField(FieldText(skill.items.item_file), "item file", block, bot)) return found;
    if (auto found = CheckFileField(FieldText(skill.weapons.weapon_file), "weapon file", block, bot)) return found;
    return CheckFileField(FieldText(skill.chat.chat_file), "chat file", block, bot);
}

}  // namespace

std::optional<std::string> FindUnreadableValue(const BotRecord& bot, bool perSkill) {
    if (HoldsQuote(FieldText(bot.name))) return QuoteMessage("name");
    if (HoldsQuote(FieldText(bot.funname))) return QuoteMessage("fun name");
    if (HoldsQuote(FieldText(bot.gender))) return QuoteMessage("gender");
    for (int block = 0; block < kSkillLevels; ++block) {
        // Without per-skill files only block 0's weights and file names are written.
        if (auto found = CheckBlock(bot, block, perSkill || block == 0)) return found;
    }
    return std::nullopt;
}

}  // namespace zelk
