#include "generate/source_check.h"

#include <string_view>

#include "core/skill_fields.h"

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
                                          const GenerationTexts& texts) {
    if (!field.empty()) {
        if (HoldsQuote(field)) return QuoteMessage(std::string(label) + OfSkill(block));
    } else if (HoldsQuote(texts.mainFile)) {
        return QuoteMessage("main file");
    }
    return std::nullopt;
}

// The chat name checked is the one written: a derived one is a cleaned name,
// which holds no quote.
std::optional<std::string> CheckBlock(const BotRecord& bot, const GenerationTexts& texts, int block,
                                      bool filesWritten) {
    const SkillBlock& skill = bot.skills[block];
    for (const SkillIntField& field : SkillIntFields()) {
        const bool written = field.group == FieldGroup::Characteristic || filesWritten;
        if (written && FieldValue(skill, field) < 0) {
            return std::string(kPrefix) + Spoken(field.name) + OfSkill(block) + " is negative";
        }
    }
    const LevelTexts& level = texts.levels[block];
    if (HoldsQuote(level.chatName)) return QuoteMessage("chat name" + OfSkill(block));
    if (!filesWritten) return std::nullopt;
    if (auto found = CheckFileField(level.item.stored, "item file", block, texts)) return found;
    if (auto found = CheckFileField(level.weapon.stored, "weapon file", block, texts)) return found;
    return CheckFileField(level.chat.stored, "chat file", block, texts);
}

}  // namespace

std::optional<std::string> FindUnreadableValue(const BotRecord& bot, const GenerationTexts& texts,
                                               bool perSkill) {
    if (HoldsQuote(texts.name)) return QuoteMessage("name");
    if (HoldsQuote(texts.funname)) return QuoteMessage("fun name");
    if (HoldsQuote(texts.gender)) return QuoteMessage("gender");
    for (int block = 0; block < kSkillLevels; ++block) {
        // Without per-skill files only block 0's weights and file names are
        // written, and the texts of every level name block 0's files.
        if (auto found = CheckBlock(bot, texts, block, perSkill || block == 0)) return found;
    }
    return std::nullopt;
}

}  // namespace zelk
