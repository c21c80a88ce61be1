#include "generate/create_source.h"

#include <cstring>
#include <string>

#include "core/text_paths.h"
#include "generate/game_file_text.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"
#include "generate/run_generation.h"
#include "generate/source_check.h"
#include "platform/paths.h"

namespace zelk {
namespace {

// BaseDir, then the bot's own folder: BotFold as chosen (none when empty),
// or the cleaned bot name while BotFold is "EMPTY".
std::string GenerationFolder(const std::string& cleanName, const AppSettings& settings) {
    std::string folder(FieldText(settings.BaseDir));
    if (!settings.UseBotFold) return folder;
    const std::string botFolder(FieldText(settings.BotFold));
    if (botFolder != kBotFoldEmpty) {
        if (!botFolder.empty()) AppendFolder(folder, botFolder);
    } else {
        AppendFolder(folder, cleanName);
    }
    return folder;
}

// An absolute folder, and not below a base folder that is only the root
// (what an empty base folder is stored as).
bool IsGenerationFolder(const std::string& baseDir, const std::string& folder) {
    const bool bareRoot = !baseDir.empty() && baseDir.find_first_not_of("/\\") == std::string::npos;
    return !bareRoot && IsAbsoluteFolder(folder.c_str());
}

}  // namespace

bool CreateSource(const BotRecord& bot, AppSettings& settings, Prompter& prompter) {
    settings.BaseDir[kBaseDirSize - 1] = '\0';
    RemoveDotC(settings.BaseDir);
    const GenerationTexts texts = ReadGenerationTexts(bot, settings.TabSkill);
    std::string folder = GenerationFolder(texts.cleanName, settings);
    if (!IsGenerationFolder(std::string(FieldText(settings.BaseDir)), folder)) {
        prompter.Message("No directory given for source generation (Base Model Dir setting)");
        return false;
    }
    if (auto unreadable = FindUnreadableValue(bot, texts, settings.TabSkill)) {
        prompter.Message(*unreadable);
        return false;
    }
    if (settings.BuildFold) {
        AppendFolder(folder, "botfiles");
        MakeFoldersOf(folder);
    }

    const GenerationResult code = RunGeneration(folder, bot, texts, settings);
    if (const char* failure = GenerationFailureMessage(code)) {
        prompter.Message(failure);
        return false;
    }

    // With BuildFold this drops "botfiles", so the message names the bot's folder.
    CutLastComponent(folder.data());
    folder.resize(std::strlen(folder.c_str()));
    prompter.Message("Sourced created succesfully in\n" + prompter.PathText(folder));
    const std::string& model = texts.model.empty() ? texts.cleanName : texts.model;
    prompter.Message("If your model files are NOT named:\t" + model +
                     "\nthen make sure you change the name of the model in the .bot file");
    if (const auto unfilled = FindUnfilledPlaceholders(bot, settings.TabSkill); !unfilled.empty()) {
        std::string warning =
            "These chat lines use a placeholder that the game does not fill in where they are said "
            "(it shows \"[invalid var]\" or someone else); they were written as they are:";
        for (const std::string& line : unfilled) warning += "\n" + line;
        prompter.Warning(warning);
    }
    return true;
}

}  // namespace zelk
