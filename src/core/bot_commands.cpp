#include "core/bot_commands.h"

#include <cstring>

#include "core/bot_defaults.h"
#include "core/field_text.h"
#include "platform/path_display.h"
#include "core/project_file.h"
#include "platform/file_lock.h"
#include "platform/paths.h"

namespace zelk {
namespace {

constexpr const char kDefaultBotFile[] = "defbot.ini";

// The options both project-file dialogs share; the suggested name is the
// cleaned bot name with ".zlk", as a file name.
FileDialogOptions ProjectDialog(const BotRecord& bot, const AppSettings& settings, const char* title) {
    FileDialogOptions options;
    options.title = title;
    options.filter = "Zelk Bot Files (*.zlk)|*.zlk||";
    options.defaultSuffix = "zlk";
    // A nameless bot would suggest the hidden file ".zlk".
    const std::string name = CleanedBotName(bot);
    options.suggestedName = RecordTextAsPath(name.empty() ? "bot" : name) + ".zlk";
    options.initialFolder = FieldText(settings.ZelkDir);
    options.askBeforeOverwrite = true;
    return options;
}

}  // namespace

bool SaveBot(const BotRecord& bot, const AppSettings& settings, Prompter& prompter, std::string* savedPath) {
    std::optional<std::string> path = prompter.SaveFileName(ProjectDialog(bot, settings, "Save Your Zelk Bot"));
    if (!path || !SaveBotFile(bot, *path, prompter)) return false;
    if (savedPath) *savedPath = *path;
    return true;
}

bool SaveBotFile(const BotRecord& bot, const std::string& path, Prompter& prompter) {
    const FileLock lock(path);  // a program changing the file finishes first
    if (!lock.Obtained()) {
        prompter.Message(kProjectFileBusyMessage);
        return false;
    }
    std::string reason;
    const ProjectFileResult result = WriteProjectFile(bot, path, &reason);
    prompter.Message(ProjectFileMessage(ProjectFileAction::Save, result, prompter.PathText(path), reason));
    return result == ProjectFileResult::Ok;
}

bool LoadBot(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
             const std::function<void()>& showLoadedBot, std::string* loadedPath) {
    std::optional<std::string> path = prompter.OpenFileName(ProjectDialog(bot, settings, "Load Your Zelk Bot"));
    if (!path || !LoadBotFile(bot, *path, prompter, showLoadedBot)) return false;
    if (loadedPath) *loadedPath = *path;
    return true;
}

bool LoadBotFile(BotRecord& bot, const std::string& path, Prompter& prompter,
                 const std::function<void()>& showLoadedBot) {
    const ProjectFileResult result = ReadProjectFile(bot, path);
    if (result == ProjectFileResult::Ok && showLoadedBot) showLoadedBot();
    prompter.Message(ProjectFileMessage(ProjectFileAction::Load, result, path));
    return result == ProjectFileResult::Ok;
}

bool MakeDefaultBot(BotRecord& bot, const std::string& startFolder, Prompter& prompter) {
    // The default bot has no identity of its own: these four are written
    // empty and then put back byte for byte.
    char name[kNameSize], funname[kFunNameSize], model[kModelSize], skin[kSkinSize];
    std::memcpy(name, bot.name, sizeof name);
    std::memcpy(funname, bot.funname, sizeof funname);
    std::memcpy(model, bot.model, sizeof model);
    std::memcpy(skin, bot.skin, sizeof skin);
    bot.name[0] = bot.funname[0] = bot.model[0] = bot.skin[0] = '\0';

    const std::string path = StartFolderFile(startFolder, kDefaultBotFile);
    const ProjectFileResult result = WriteProjectFile(bot, path);

    std::memcpy(bot.name, name, sizeof name);
    std::memcpy(bot.funname, funname, sizeof funname);
    std::memcpy(bot.model, model, sizeof model);
    std::memcpy(bot.skin, skin, sizeof skin);

    prompter.Message(ProjectFileMessage(ProjectFileAction::MakeDefault, result, path));
    return result == ProjectFileResult::Ok;
}

bool LoadStartupBot(BotRecord& bot, const std::string& startFolder, const std::string& cmdLineFile,
                    Prompter* prompter) {
    const std::string path = cmdLineFile.empty() ? StartFolderFile(startFolder, kDefaultBotFile) : cmdLineFile;
    const ProjectFileResult result = ReadProjectFile(bot, path);
    if (result == ProjectFileResult::Ok) return true;
    if (!cmdLineFile.empty() && prompter) prompter->Message(StartupLoadMessage(result, prompter->PathText(path)));
    SetBotDefaults(bot);
    return false;
}

std::string StartupLoadMessage(ProjectFileResult result, const std::string& shownPath) {
    return ProjectFileMessage(ProjectFileAction::Load, result, shownPath) + "\n" + shownPath +
           "\nThe default bot is shown instead";
}

std::string StartFolderFile(const std::string& startFolder, const char* name) {
    // An unknown start folder means the current one; a folder that already
    // ends in a separator (the root) gets no second one.
    if (startFolder.empty()) return name;
    if (startFolder.back() == kPathSep) return startFolder + name;
    return startFolder + kPathSep + name;
}

}  // namespace zelk
