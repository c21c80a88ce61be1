#include "core/project_file.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "core/bot_defaults.h"
#include "platform/output_file.h"
#include "platform/regular_file.h"

namespace zelk {
namespace {

struct ActionTexts {
    ProjectFileAction action;
    const char* done;      // success; Save adds the path
    const char* notDone;   // failure, before ", error ..."
    const char* transfer;  // "writing" or "reading"
};

constexpr ActionTexts kActionTexts[] = {
    {ProjectFileAction::Save, "File saved:\n", "File not saved", "writing"},
    {ProjectFileAction::Load, "File loaded", "File not loaded", "reading"},
    {ProjectFileAction::MakeDefault, "Default bot set", "Default bot not set", "writing"},
};

}  // namespace

std::string ProjectFileMessage(ProjectFileAction action, ProjectFileResult result, const std::string& path,
                               const std::string& reason) {
    const ActionTexts* found = kActionTexts;
    while (found->action != action) ++found;
    const ActionTexts& texts = *found;
    if (result == ProjectFileResult::Ok) {
        return action == ProjectFileAction::Save ? texts.done + path : std::string(texts.done);
    }
    std::string message = std::string(texts.notDone) + ", error " +
                          (result == ProjectFileResult::CannotOpen ? "opening" : texts.transfer) + " file";
    if (!reason.empty()) message += "\n" + path + ": " + reason;
    return message;
}

ProjectFileResult WriteProjectFile(const BotRecord& bot, const std::string& path, std::string* reason) {
    OutputFile file;
    ProjectFileResult result = ProjectFileResult::Ok;
    if (!file.Open(path, OutputFile::Mode::Binary)) {
        result = ProjectFileResult::CannotOpen;
    } else {
        file.Write(std::string_view(reinterpret_cast<const char*>(&bot), sizeof bot));
        if (!file.Commit()) result = ProjectFileResult::Short;
    }
    if (reason != nullptr) *reason = file.FailureReason();
    return result;
}

ProjectFileResult ReadProjectFile(BotRecord& bot, const std::string& path) {
    std::FILE* file = OpenRegularFileForReading(path);  // a FIFO or a device is no project file
    if (file == nullptr) return ProjectFileResult::CannotOpen;
    // Read aside, so that a short file leaves the bot as it was. Bytes after
    // the record's size are not looked at.
    auto loaded = std::make_unique<BotRecord>();
    const std::size_t read = std::fread(loaded.get(), 1, sizeof(BotRecord), file);
    std::fclose(file);
    if (read != sizeof(BotRecord)) return ProjectFileResult::Short;
    TerminateRecordTexts(*loaded);
    bot = *loaded;
    return ProjectFileResult::Ok;
}

}  // namespace zelk
