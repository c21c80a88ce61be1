#include "generate/game_files.h"

#include <cstring>

#include "generate/bot_entry_file.h"
#include "generate/characteristic_file.h"
#include "generate/chat_file.h"
#include "generate/weight_files.h"

namespace zelk {
namespace {

void AddFile(std::vector<GameFile>& files, GameFile file) {
    for (GameFile& earlier : files) {
        if (earlier.path == file.path && IsBotEntry(earlier) == IsBotEntry(file)) {
            earlier = std::move(file);
            return;
        }
    }
    files.push_back(std::move(file));
}

struct KindCodes {
    std::optional<GameFileKind> kind;
    GenerationResult openFailed;
    GenerationResult writeFailed;
};

constexpr KindCodes kKindCodes[] = {
    {GameFileKind::Characteristic, GenerationResult::MainFileOpenFailed, GenerationResult::MainFileWriteFailed},
    {GameFileKind::WeaponWeights, GenerationResult::WeaponFileOpenFailed, GenerationResult::WeaponFileWriteFailed},
    {GameFileKind::ItemWeights, GenerationResult::ItemFileOpenFailed, GenerationResult::ItemFileWriteFailed},
    {GameFileKind::Chat, GenerationResult::ChatFileOpenFailed, GenerationResult::ChatFileWriteFailed},
    {std::nullopt, GenerationResult::BotEntryOpenFailed, GenerationResult::BotEntryWriteFailed},
};

}  // namespace

GameFile MakeGameFile(std::optional<GameFileKind> kind, std::string path, std::string content) {
    // Each "\n" becomes "\r\n" in place: the lines move back from the end.
    std::vector<std::size_t> lineEnds;
    for (std::size_t at = content.find('\n'); at != std::string::npos; at = content.find('\n', at + 1)) {
        lineEnds.push_back(at);
    }
    std::size_t from = content.size();
    content.resize(content.size() + lineEnds.size());
    std::size_t to = content.size();
    for (auto end = lineEnds.rbegin(); end != lineEnds.rend(); ++end) {
        const std::size_t rest = from - (*end + 1);
        to -= rest;
        std::memmove(content.data() + to, content.data() + *end + 1, rest);
        content[--to] = '\n';
        content[--to] = '\r';
        from = *end;
    }
    return GameFile{kind, std::move(path), std::move(content)};
}

GameFiles BuildGameFiles(const BotRecord& bot, const GenerationTexts& texts, const AppSettings& settings) {
    GameFiles result;
    if (texts.name.empty())
        result.code = GenerationResult::NoBotName;
    else if (texts.gender.empty())
        result.code = GenerationResult::NoBotGender;
    else if (texts.mainFile.empty())
        result.code = GenerationResult::NoMainFile;
    if (result.code != GenerationResult::Ok) return result;

    std::vector<GameFile>& files = result.files;
    files.push_back(CharacteristicFile(bot, texts, settings.BuildFold));
    const int passes = settings.TabSkill ? kSkillLevels : 1;
    for (int block = 0; block < passes; ++block) {
        const SkillBlock& skill = bot.skills[block];
        const LevelTexts& level = texts.levels[block];
        AddFile(files, WeaponWeightFile(skill, level.weapon, texts.name));
        AddFile(files, ItemWeightFile(skill, level.item, texts.name));
        AddFile(files, ChatFile(skill.chat, level.chat, level.chatName, texts.name));
    }
    files.push_back(BotEntryFile(texts, settings.BuildFold));
    return result;
}

GenerationResult FileFailureCode(std::optional<GameFileKind> kind, bool opening) {
    for (const KindCodes& codes : kKindCodes) {
        if (codes.kind == kind) return opening ? codes.openFailed : codes.writeFailed;
    }
    return GenerationResult::MainFileWriteFailed;
}

}  // namespace zelk
