#include "core/project_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/record_fields.h"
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
    // For NotProjectFile the reason is the fault found in the file.
    if (result == ProjectFileResult::NotProjectFile) {
        return std::string(texts.notDone) + ", not a project file" + (reason.empty() ? "" : " (" + reason + ")") +
               ": " + path;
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

namespace {

// The file's first 68532 bytes, or why they could not be read.
ProjectFileResult ReadImage(BotRecord& image, const std::string& path) {
    std::FILE* file = OpenRegularFileForReading(path);  // a FIFO or a device is no project file
    if (file == nullptr) return ProjectFileResult::CannotOpen;
    // Bytes after the record's size are not looked at.
    const std::size_t read = std::fread(&image, 1, sizeof(BotRecord), file);
    std::fclose(file);
    return read == sizeof(BotRecord) ? ProjectFileResult::Ok : ProjectFileResult::Short;
}

// "name", "skill 4 chat_name", "skill 1 chat line game_enter 3".
std::string TextName(const RecordField& field, int block, int slot) {
    if (!InSkillBlock(field)) return std::string(field.name);
    std::string name = "skill " + std::to_string(SkillNumberOfBlock(block)) + " ";
    if (field.id != FieldId::chat_lines) return name + std::string(field.name);
    return name + "chat line " + std::string(ChatTypes()[slot / kChatResponses].identifier) + " " +
           std::to_string(slot % kChatResponses + 1);
}

}  // namespace

std::optional<std::string> FindProjectFileFault(const BotRecord& image) {
    std::optional<std::string> fault;
    ForEachRecordText([&](const RecordField& field, int block, int slot) {
        const char* text = field.constText(image, block, slot);
        if (fault || std::memchr(text, '\0', static_cast<std::size_t>(field.width)) != nullptr) return;
        fault = TextName(field, block, slot) + " has no end inside its " + std::to_string(field.width) + " bytes";
    });
    return fault;
}

ProjectFileResult ReadProjectFile(BotRecord& bot, const std::string& path) {
    // Read aside, so that a short file leaves the bot as it was.
    auto loaded = std::make_unique<BotRecord>();
    if (const ProjectFileResult result = ReadImage(*loaded, path); result != ProjectFileResult::Ok) return result;
    TerminateRecordTexts(*loaded);
    bot = *loaded;
    return ProjectFileResult::Ok;
}

ProjectFileResult ReadCheckedProjectFile(BotRecord& bot, const std::string& path, std::string* fault) {
    auto loaded = std::make_unique<BotRecord>();
    if (const ProjectFileResult result = ReadImage(*loaded, path); result != ProjectFileResult::Ok) return result;
    if (auto found = FindProjectFileFault(*loaded)) {
        if (fault) *fault = std::move(*found);
        return ProjectFileResult::NotProjectFile;
    }
    bot = *loaded;
    return ProjectFileResult::Ok;
}

}  // namespace zelk
