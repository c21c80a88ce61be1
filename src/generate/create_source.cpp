#include "generate/create_source.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/text_paths.h"
#include "generate/chat_line_warnings.h"
#include "generate/game_file_text.h"
#include "generate/game_files.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"
#include "generate/source_check.h"
#include "platform/file_lock.h"
#include "platform/file_set.h"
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

// The folder path without its last name (the path ends in a separator).
std::string ParentFolder(std::string folder) {
    CutLastComponent(folder.data());
    folder.resize(std::strlen(folder.c_str()));
    return folder;
}

std::string FailureMessage(const FileSetFailure& failure, std::optional<GameFileKind> kind, Prompter& prompter) {
    std::string first;
    switch (failure.stage) {
        case FileSetStage::MakeFolder: first = "Source not created, error making a folder"; break;
        case FileSetStage::Open: first = GenerationFailureMessage(FileFailureCode(kind, true)); break;
        case FileSetStage::Write:
        case FileSetStage::Replace: first = GenerationFailureMessage(FileFailureCode(kind, false)); break;
    }
    std::string message = first + "\n" + prompter.PathText(failure.path) + ": " + failure.reason;
    if (failure.stage == FileSetStage::Replace && failure.index > 0) {
        message += "\nThe files before it were replaced; create the source again once the cause is mended.";
    }
    return message;
}

// Builds the bot's files and writes them below the folder under the base's
// lock; the folder the script files went to, or nothing after a message
// saying why not. The files' bytes and the lock are let go before the
// warnings are found, which for a full bot are as big as the files again.
std::optional<std::string> WriteGameFiles(const BotRecord& bot, const GenerationTexts& texts,
                                          const AppSettings& settings, const std::string& folder, Prompter& prompter) {
    const GameFiles built = BuildGameFiles(bot, texts, settings);
    if (built.code != GenerationResult::Ok) {
        prompter.Message(GenerationFailureMessage(built.code));
        return std::nullopt;
    }

    std::string scriptFolder = folder;
    if (settings.BuildFold) AppendFolder(scriptFolder, "botfiles");
    // The bot entry file goes one folder up: with BuildFold next to "botfiles".
    const std::string entryFolder = ParentFolder(scriptFolder);
    std::vector<FileSetEntry> targets;
    targets.reserve(built.files.size());
    for (const GameFile& file : built.files) {
        std::string path = (IsBotEntry(file) ? entryFolder : scriptFolder) + file.path;
        MakeSeparatorsNative(path);
        targets.push_back({std::move(path), file.bytes});
    }

    // Two generations into one base take turns, so neither leaves a mix of both bots' files.
    const std::string baseDir(FieldText(settings.BaseDir));
    std::error_code ignored;  // a base that cannot be made is reported by the write below
    std::filesystem::create_directories(baseDir, ignored);
    const FileLock lock(baseDir);
    if (!lock.Obtained()) {
        prompter.Message("Source not created, another program is writing the game's files in\n" +
                         prompter.PathText(baseDir));
        return std::nullopt;
    }
    if (const auto failure = WriteFileSet(targets)) {
        prompter.Message(FailureMessage(*failure, built.files[failure->index].kind, prompter));
        return std::nullopt;
    }
    return scriptFolder;
}

}  // namespace

std::optional<std::string> FindUnusableBotFolder(const AppSettings& settings) {
    if (!settings.UseBotFold) return std::nullopt;
    const std::string_view botFolder = FieldText(settings.BotFold);
    bool usable = botFolder != "." && botFolder != "..";
    for (char ch : botFolder) {
        if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) usable = false;
    }
    if (usable) return std::nullopt;
    return "Source not created, the bot folder must be one folder name below the base folder "
           "(Base Model Dir setting, or --bot-folder): \"" +
           std::string(botFolder) + "\"";
}

bool CreateSource(const BotRecord& bot, AppSettings& settings, Prompter& prompter, std::string* botFolder) {
    settings.BaseDir[kBaseDirSize - 1] = '\0';
    const GenerationTexts texts = ReadGenerationTexts(bot, settings.TabSkill);
    if (auto unusable = FindUnusableBotFolder(settings)) {
        prompter.Message(*unusable);
        return false;
    }
    const std::string baseDir(FieldText(settings.BaseDir));
    const std::string folder = GenerationFolder(texts.cleanName, settings);
    if (!IsGenerationFolder(baseDir, folder)) {
        prompter.Message("No directory given for source generation (Base Model Dir setting)");
        return false;
    }
    if (auto unreadable = FindUnreadableValue(bot, texts, settings.TabSkill)) {
        prompter.Message(*unreadable);
        return false;
    }
    const std::optional<std::string> scriptFolder = WriteGameFiles(bot, texts, settings, folder, prompter);
    if (!scriptFolder) return false;

    // The message names the bot's folder (without BuildFold's "botfiles"),
    // as the system finds it: "base/x/../y/" is "base/y/".
    const std::string folderMade = std::filesystem::path(ParentFolder(*scriptFolder)).lexically_normal().string();
    prompter.Message("Sourced created succesfully in\n" + prompter.PathText(folderMade));
    if (botFolder != nullptr) *botFolder = folderMade;
    const std::string& model = texts.model.empty() ? texts.cleanName : texts.model;
    prompter.Message("If your model files are NOT named:\t" + model +
                     "\nthen make sure you change the name of the model in the .bot file");
    for (std::string& warning : GenerationWarnings(bot, settings.TabSkill)) prompter.Warning(std::move(warning));
    return true;
}

}  // namespace zelk
