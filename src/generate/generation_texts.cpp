#include "generate/generation_texts.h"

#include "core/bot_defaults.h"
#include "core/field_text.h"
#include "generate/game_file_text.h"

namespace zelk {

std::string GameFileNameOf(std::string_view stored) {
    std::string name(stored);
    for (char& ch : name) {
        if (ch == '\\') ch = '/';
    }
    return WithDotC(std::move(name));
}

GameFileName ResolveGameFile(std::string_view stored, GameFileKind kind, int variant, const std::string& mainFile) {
    std::string field(stored);
    std::string relative = GameFileNameOf(ResolveFileName(field.c_str(), kind, variant, mainFile.c_str()));
    return {std::move(field), std::move(relative)};
}

std::string ResolveChatName(std::string_view stored, const std::string& cleanName, int variant) {
    if (!stored.empty()) return std::string(stored);
    std::string name = cleanName;
    if (variant != 0) name += VariantDigit(variant);
    return name;
}

GenerationTexts ReadGenerationTexts(const BotRecord& bot, bool perSkill) {
    GenerationTexts texts;
    texts.name = FieldText(bot.name);
    texts.funname = FieldText(bot.funname);
    texts.gender = FieldText(bot.gender);
    texts.model = FieldText(bot.model);
    texts.skin = FieldText(bot.skin);
    texts.mainFile = FieldText(bot.main_file);
    texts.mainFileName = GameFileNameOf(texts.mainFile);
    texts.cleanName = CleanedBotName(bot);
    for (int block = 0; block < kSkillLevels; ++block) {
        const int variant = perSkill ? block + 1 : 0;
        const SkillBlock& files = bot.skills[perSkill ? block : 0];
        LevelTexts& level = texts.levels[block];
        auto resolve = [&](std::string_view stored, GameFileKind kind) {
            return ResolveGameFile(stored, kind, variant, texts.mainFile);
        };
        level.item = resolve(FieldText(files.items.item_file), GameFileKind::ItemWeights);
        level.weapon = resolve(FieldText(files.weapons.weapon_file), GameFileKind::WeaponWeights);
        level.chat = resolve(FieldText(files.chat.chat_file), GameFileKind::Chat);
        level.chatName = ResolveChatName(FieldText(files.chat.chat_name), texts.cleanName, variant);
    }
    return texts;
}

}  // namespace zelk
