#include "generate/characteristic_file.h"

#include <array>
#include <string_view>

#include "core/bot_defaults.h"
#include "generate/game_file_text.h"
#include "generate/generation_codes.h"

namespace zelk {
namespace {

// Where a line of a skill section takes its value from.
enum class Source { Name, Gender, WeaponFile, ChatFile, ChatName, ItemFile, Field };

struct SectionLine {
    std::string_view lead;  // everything before the value, tabs included
    Source source;
    std::string_view field;  // record name of the integer, for Source::Field
};

// The order of the file, which is not the order of the record.
constexpr SectionLine kSectionLines[] = {
    {"\tCHARACTERISTIC_NAME\t\t\t\t\t\t\t", Source::Name, {}},
    {"\tCHARACTERISTIC_GENDER\t\t\t\t\t\t", Source::Gender, {}},
    {"\tCHARACTERISTIC_ATTACK_SKILL\t\t\t\t\t", Source::Field, "attack_skill"},
    {"\tCHARACTERISTIC_WEAPONWEIGHTS\t\t\t\t", Source::WeaponFile, {}},
    {"\tCHARACTERISTIC_AIM_SKILL\t\t\t\t\t", Source::Field, "aim_skill"},
    {"\tCHARACTERISTIC_AIM_ACCURACY\t\t\t\t\t", Source::Field, "aim_accuracy"},
    {"\tCHARACTERISTIC_VIEW_FACTOR\t\t\t\t\t", Source::Field, "view_factor"},
    {"\tCHARACTERISTIC_VIEW_MAXCHANGE\t\t\t\t", Source::Field, "view_maxchange"},
    {"\tCHARACTERISTIC_REACTIONTIME\t\t\t\t\t", Source::Field, "reactiontime"},
    {"\n\tCHARACTERISTIC_CHAT_FILE\t\t\t\t\t", Source::ChatFile, {}},
    {"\tCHARACTERISTIC_CHAT_NAME\t\t\t\t\t", Source::ChatName, {}},
    {"\tCHARACTERISTIC_CHAT_CPM\t\t\t\t\t\t", Source::Field, "chat_cpm"},
    {"\tCHARACTERISTIC_CHAT_INSULT\t\t\t\t\t", Source::Field, "chat_insult"},
    {"\tCHARACTERISTIC_CHAT_MISC\t\t\t\t\t", Source::Field, "chat_misc"},
    {"\tCHARACTERISTIC_CHAT_STARTENDLEVEL\t\t\t", Source::Field, "chat_startendlevel"},
    {"\tCHARACTERISTIC_CHAT_ENTEREXITGAME\t\t\t", Source::Field, "chat_enterexitgame"},
    {"\tCHARACTERISTIC_CHAT_KILL\t\t\t\t\t", Source::Field, "chat_kill"},
    {"\tCHARACTERISTIC_CHAT_DEATH\t\t\t\t\t", Source::Field, "chat_death"},
    {"\tCHARACTERISTIC_CHAT_ENEMYSUICIDE\t\t\t", Source::Field, "chat_enemysuicide"},
    {"\tCHARACTERISTIC_CHAT_HITTALKING\t\t\t\t", Source::Field, "chat_hittalking"},
    {"\tCHARACTERISTIC_CHAT_HITNODEATH\t\t\t\t", Source::Field, "chat_hitnodeath"},
    {"\tCHARACTERISTIC_CHAT_HITNOKILL\t\t\t\t", Source::Field, "chat_hitnokill"},
    {"\tCHARACTERISTIC_CHAT_RANDOM\t\t\t\t\t", Source::Field, "chat_random"},
    {"\tCHARACTERISTIC_CHAT_REPLY\t\t\t\t\t", Source::Field, "chat_reply"},
    {"\n\tCHARACTERISTIC_CROUCHER\t\t\t\t\t\t", Source::Field, "croucher"},
    {"\tCHARACTERISTIC_JUMPER\t\t\t\t\t\t", Source::Field, "jumper"},
    {"\tCHARACTERISTIC_WALKER\t\t\t\t\t\t", Source::Field, "walker"},
    {"\tCHARACTERISTIC_WEAPONJUMPING\t\t\t\t", Source::Field, "weaponjumping"},
    {"\tCHARACTERISTIC_GRAPPLE_USER\t\t\t\t\t", Source::Field, "grapple_user"},
    {"\n\tCHARACTERISTIC_ITEMWEIGHTS\t\t\t\t\t", Source::ItemFile, {}},
    {"\tCHARACTERISTIC_AGGRESSION\t\t\t\t\t", Source::Field, "aggression"},
    {"\tCHARACTERISTIC_SELFPRESERVATION\t\t\t\t", Source::Field, "selfpreservation"},
    {"\tCHARACTERISTIC_VENGEFULNESS\t\t\t\t\t", Source::Field, "vengefulness"},
    {"\tCHARACTERISTIC_CAMPER\t\t\t\t\t\t", Source::Field, "camper"},
    {"\n\tCHARACTERISTIC_EASY_FRAGGER\t\t\t\t\t", Source::Field, "easy_fragger"},
    {"\tCHARACTERISTIC_ALERTNESS\t\t\t\t\t", Source::Field, "alertness"},
    {"\n\tCHARACTERISTIC_AIM_ACCURACY_MACHINEGUN\t\t", Source::Field, "aim_accuracy_machinegun"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_SHOTGUN\t\t\t", Source::Field, "aim_accuracy_shotgun"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_ROCKETLAUNCHER\t", Source::Field, "aim_accuracy_rocketlauncher"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_GRENADELAUNCHER\t", Source::Field, "aim_accuracy_grenadelauncher"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_LIGHTNING\t\t", Source::Field, "aim_accuracy_lightning"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_PLASMAGUN\t\t", Source::Field, "aim_accuracy_plasmagun"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_RAILGUN\t\t\t", Source::Field, "aim_accuracy_railgun"},
    {"\tCHARACTERISTIC_AIM_ACCURACY_BFG10K\t\t\t", Source::Field, "aim_accuracy_bfg10k"},
    {"\tCHARACTERISTIC_AIM_SKILL_ROCKETLAUNCHER\t\t", Source::Field, "aim_skill_rocketlauncher"},
    {"\tCHARACTERISTIC_AIM_SKILL_GRENADELAUNCHER\t", Source::Field, "aim_skill_grenadelauncher"},
    {"\tCHARACTERISTIC_AIM_SKILL_PLASMAGUN\t\t\t", Source::Field, "aim_skill_plasmagun"},
    {"\tCHARACTERISTIC_AIM_SKILL_BFG10K\t\t\t\t", Source::Field, "aim_skill_bfg10k"},
    {"\n\tCHARACTERISTIC_FIRETHROTTLE\t\t\t\t\t", Source::Field, "firethrottle"},
};

constexpr std::size_t kLineCount = std::size(kSectionLines);

// The integer field of each line, looked up once.
const std::array<const SkillIntField*, kLineCount>& LineFields() {
    static const std::array<const SkillIntField*, kLineCount> fields = [] {
        std::array<const SkillIntField*, kLineCount> found{};
        for (std::size_t i = 0; i < kLineCount; ++i) {
            if (kSectionLines[i].source == Source::Field) found[i] = FindSkillIntField(kSectionLines[i].field);
        }
        return found;
    }();
    return fields;
}

// The texts a section names: with TabSkill each level its own files, else
// block 0's files for every level. The chat name is always the block's own.
struct SectionTexts {
    std::string weaponFile;
    std::string chatFile;
    std::string chatName;
    std::string itemFile;
};

SectionTexts TextsOfBlock(const BotRecord& bot, int block, bool perSkill) {
    const std::string mainFile = FieldText(bot.main_file);
    const int fileBlock = perSkill ? block : 0;
    const int variant = perSkill ? block + 1 : 0;
    const SkillBlock& files = bot.skills[fileBlock];
    SectionTexts texts;
    texts.weaponFile = ResolveFileName(FieldText(files.weapons.weapon_file).c_str(), 'w', variant, mainFile.c_str());
    texts.chatFile = ResolveFileName(FieldText(files.chat.chat_file).c_str(), 't', variant, mainFile.c_str());
    texts.itemFile = ResolveFileName(FieldText(files.items.item_file).c_str(), 'i', variant, mainFile.c_str());
    texts.chatName = FieldText(bot.skills[block].chat.chat_name);
    if (texts.chatName.empty()) {
        texts.chatName = CleanedBotName(bot);
        if (perSkill) texts.chatName += VariantDigit(block + 1);
    }
    return texts;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

void AppendSection(std::string& out, const BotRecord& bot, int block, bool perSkill) {
    const SkillBlock& skill = bot.skills[block];
    const SectionTexts texts = TextsOfBlock(bot, block, perSkill);
    const auto& fields = LineFields();
    out += "skill ";
    out += std::to_string(SkillNumberOfBlock(block));
    out += "\n{\n";
    for (std::size_t i = 0; i < kLineCount; ++i) {
        const SectionLine& line = kSectionLines[i];
        out += line.lead;
        switch (line.source) {
            case Source::Name: AppendQuoted(out, FieldText(bot.name)); break;
            case Source::Gender: AppendQuoted(out, FieldText(bot.gender)); break;
            case Source::WeaponFile: AppendQuoted(out, texts.weaponFile); break;
            case Source::ChatFile: AppendQuoted(out, texts.chatFile); break;
            case Source::ChatName: AppendQuoted(out, texts.chatName); break;
            case Source::ItemFile: AppendQuoted(out, texts.itemFile); break;
            case Source::Field: AppendScaled(out, FieldValue(skill, *fields[i]), fields[i]->scale); break;
        }
        out += '\n';
    }
    out += "}\n\n";
}

}  // namespace

int WriteCharacteristicFile(std::string& path, const BotRecord& bot, const AppSettings& settings) {
    if (settings.BuildFold) {
        AppendFolder(path, "bots");
        MakeFoldersOf(path);
    }
    if (bot.name[0] == '\0') return kNoBotName;
    if (bot.gender[0] == '\0') return kNoBotGender;
    if (bot.main_file[0] == '\0') return kNoMainFile;

    path += WithDotC(FieldText(bot.main_file));
    MakeSeparatorsNative(path);

    std::string content;
    content.reserve(8192);
    content += "// Generated by Zelk\n\n#include \"chars.h\"\n\n\n";
    for (int block = 0; block < kSkillLevels; ++block) AppendSection(content, bot, block, settings.TabSkill);
    return WriteGameFile(path, content, kMainFileOpenFailed, kMainFileWriteFailed);
}

}  // namespace zelk
