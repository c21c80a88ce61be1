/*
 * Calls the writers of one bot's files in turn and carries a single result code through them. A
 * step runs only while that code is kGenerationOk, so the first failure is what the caller gets.
 */
#include "generate/run_generation.h"

#include "core/text_paths.h"
#include "generate/bot_entry_file.h"
#include "generate/characteristic_file.h"
#include "generate/chat_file.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"
#include "generate/weight_files.h"

namespace zelk {

GenerationResult RunGeneration(const std::string& folder, const BotRecord& bot, const GenerationTexts& texts,
                               const AppSettings& settings) {
    std::string mainPath = folder;
    GenerationResult code = WriteCharacteristicFile(mainPath, bot, texts, settings);

    const int passes = settings.TabSkill ? kSkillLevels : 1;
    // The test of the code keeps the loop from starting after a failed characteristic file, and
    // ends it after a failed chat file, which has no break of its own.
    for (int block = 0; block < passes && code == kGenerationOk; ++block) {
        const SkillBlock& skill = bot.skills[block];
        const LevelTexts& level = texts.levels[block];
        // The weight writers append to the path they are given, so each starts from a fresh copy
        // of the folder.
        std::string weaponPath = folder;
        code = WriteWeaponWeightFile(weaponPath, skill, level.weapon, texts.name);
        if (code != kGenerationOk) break;
        std::string itemPath = folder;
        code = WriteItemWeightFile(itemPath, skill, level.item, texts.name);
        if (code != kGenerationOk) break;
        std::string chatPath = folder;
        code = WriteChatFile(chatPath, skill.chat, level.chat, level.chatName, texts.name);
    }

    // The bot entry file goes one folder up: with BuildFold next to "botfiles".
    std::string entryPath = folder;
    CutLastComponent(entryPath.data());
    // The cut is made in the character buffer, which leaves the string's size unchanged. Without
    // this resize, later appends would land behind the terminator.
    entryPath.resize(std::char_traits<char>::length(entryPath.c_str()));
    if (code == kGenerationOk) code = WriteBotEntryFile(entryPath, texts, settings);
    return code;
}

}  // namespace zelk
