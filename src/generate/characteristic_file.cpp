/*
 * Builds the whole text in memory and only then hands it to WriteGameFile, so a missing name,
 * gender or main file is found before a file is opened. A fixed table sets the order and spacing
 * of the lines, and AppendSection walks it once per skill level, taking integers from the bot
 * record and texts from the GenerationTexts read beforehand. The shorter overload reads those
 * texts itself, the longer one serves a caller that already has them, and both extend the caller's
 * path.
 */
#include "generate/characteristic_file.h"

#include <string_view>

#include "core/skill_fields.h"
#include "generate/game_file_text.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"

namespace zelk {
namespace {

// A line of a skill section: an optional blank line before it, the field
// (its game identifier and value come from the field catalogue) and the
// tabs between the identifier and the value.
struct SectionLine {
    bool blankLineBefore;
    FieldId field;
    // Fewer tabs go with a longer identifier, so that the values line up: FieldId::name has seven,
    // FieldId::aim_accuracy_grenadelauncher one.
    std::string_view padding;
};

// The order of the file, which is not the order of the record.
constexpr SectionLine kSectionLines[] = {
    {false, FieldId::name, "\t\t\t\t\t\t\t"},
    {false, FieldId::gender, "\t\t\t\t\t\t"},
    {false, FieldId::attack_skill, "\t\t\t\t\t"},
    {false, FieldId::weapon_file, "\t\t\t\t"},
    {false, FieldId::aim_skill, "\t\t\t\t\t"},
    {false, FieldId::aim_accuracy, "\t\t\t\t\t"},
    {false, FieldId::view_factor, "\t\t\t\t\t"},
    {false, FieldId::view_maxchange, "\t\t\t\t"},
    {false, FieldId::reactiontime, "\t\t\t\t\t"},
    {true, FieldId::chat_file, "\t\t\t\t\t"},
    {false, FieldId::chat_name, "\t\t\t\t\t"},
    {false, FieldId::chat_cpm, "\t\t\t\t\t\t"},
    {false, FieldId::chat_insult, "\t\t\t\t\t"},
    {false, FieldId::chat_misc, "\t\t\t\t\t"},
    {false, FieldId::chat_startendlevel, "\t\t\t"},
    {false, FieldId::chat_enterexitgame, "\t\t\t"},
    {false, FieldId::chat_kill, "\t\t\t\t\t"},
    {false, FieldId::chat_death, "\t\t\t\t\t"},
    {false, FieldId::chat_enemysuicide, "\t\t\t"},
    {false, FieldId::chat_hittalking, "\t\t\t\t"},
    {false, FieldId::chat_hitnodeath, "\t\t\t\t"},
    {false, FieldId::chat_hitnokill, "\t\t\t\t"},
    {false, FieldId::chat_random, "\t\t\t\t\t"},
    {false, FieldId::chat_reply, "\t\t\t\t\t"},
    {true, FieldId::croucher, "\t\t\t\t\t\t"},
    {false, FieldId::jumper, "\t\t\t\t\t\t"},
    {false, FieldId::walker, "\t\t\t\t\t\t"},
    {false, FieldId::weaponjumping, "\t\t\t\t"},
    {false, FieldId::grapple_user, "\t\t\t\t\t"},
    {true, FieldId::item_file, "\t\t\t\t\t"},
    {false, FieldId::aggression, "\t\t\t\t\t"},
    {false, FieldId::selfpreservation, "\t\t\t\t"},
    {false, FieldId::vengefulness, "\t\t\t\t\t"},
    {false, FieldId::camper, "\t\t\t\t\t\t"},
    {true, FieldId::easy_fragger, "\t\t\t\t\t"},
    {false, FieldId::alertness, "\t\t\t\t\t"},
    {true, FieldId::aim_accuracy_machinegun, "\t\t"},
    {false, FieldId::aim_accuracy_shotgun, "\t\t\t"},
    {false, FieldId::aim_accuracy_rocketlauncher, "\t"},
    {false, FieldId::aim_accuracy_grenadelauncher, "\t"},
    {false, FieldId::aim_accuracy_lightning, "\t\t"},
    {false, FieldId::aim_accuracy_plasmagun, "\t\t"},
    {false, FieldId::aim_accuracy_railgun, "\t\t\t"},
    {false, FieldId::aim_accuracy_bfg10k, "\t\t\t"},
    {false, FieldId::aim_skill_rocketlauncher, "\t\t"},
    {false, FieldId::aim_skill_grenadelauncher, "\t"},
    {false, FieldId::aim_skill_plasmagun, "\t\t\t"},
    {false, FieldId::aim_skill_bfg10k, "\t\t\t\t"},
    {true, FieldId::firethrottle, "\t\t\t\t\t"},
};

// The text a text line writes: the bot's own, or the level's resolved names.
std::string_view SectionText(FieldId field, const GenerationTexts& texts, const LevelTexts& level) {
    // A text field in kSectionLines needs a case here; without one it falls to the default and is
    // written as empty quotes. The views point into texts and level, so both must outlive the
    // result.
    switch (field) {
        case FieldId::name: return texts.name;
        case FieldId::gender: return texts.gender;
        case FieldId::weapon_file: return level.weapon.relative;
        case FieldId::chat_file: return level.chat.relative;
        case FieldId::chat_name: return level.chatName;
        case FieldId::item_file: return level.item.relative;
        default: return {};
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

// The same block index picks the integers in bot.skills and the file names in texts.levels, so the
// two must be numbered alike.
void AppendSection(std::string& out, const BotRecord& bot, const GenerationTexts& texts, int block) {
    const SkillBlock& skill = bot.skills[block];
    out += "skill ";
    // The heading carries the skill number that belongs to the block, not the zero-based index
    // itself.
    out += std::to_string(SkillNumberOfBlock(block));
    out += "\n{\n";
    for (const SectionLine& line : kSectionLines) {
        const RecordField& field = Field(line.field);
        if (line.blankLineBefore) out += '\n';
        out += '\t';
        out += field.identifier;
        out += line.padding;
        // Integers are stored scaled and written unquoted with the field's own scale, so 1750 in
        // thousandths becomes 1.750. Any other kind is treated as text and goes in quotes.
        if (field.kind == FieldKind::Integer) {
            AppendScaled(out, FieldValue(skill, field), field.scale);
        } else {
            AppendQuoted(out, SectionText(line.field, texts, texts.levels[block]));
        }
        out += '\n';
    }
    out += "}\n\n";
}

}  // namespace

GenerationResult WriteCharacteristicFile(std::string& path, const BotRecord& bot, const AppSettings& settings) {
    return WriteCharacteristicFile(path, bot, ReadGenerationTexts(bot, settings.TabSkill), settings);
}

GenerationResult WriteCharacteristicFile(std::string& path, const BotRecord& bot, const GenerationTexts& texts,
                            const AppSettings& settings) {
    // This runs before the checks below, so with BuildFold path already ends in "bots" and a
    // separator, and the folder has been asked for, even when a missing name, gender or main file
    // stops the writing.
    if (settings.BuildFold) {
        AppendFolder(path, "bots");
        MakeFoldersOf(path);
    }
    if (texts.name.empty()) return kNoBotName;
    if (texts.gender.empty()) return kNoBotGender;
    if (texts.mainFile.empty()) return kNoMainFile;

    // From here on path names the file itself, whether or not the write succeeds.
    path += texts.mainFileName;
    MakeSeparatorsNative(path);

    std::string content;
    content.reserve(8192);
    content += "// Generated by Zelk\n\n#include \"chars.h\"\n\n\n";
    for (int block = 0; block < kSkillLevels; ++block) AppendSection(content, bot, texts, block);
    // The text built above uses plain line feeds; WriteGameFile turns them into CR LF.
    return WriteGameFile(path, content, kMainFileOpenFailed, kMainFileWriteFailed);
}

}  // namespace zelk
