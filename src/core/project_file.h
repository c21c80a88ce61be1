// The project file (.zlk) and the default bot (defbot.ini): the raw 68532-byte
// image of a BotRecord.
#pragma once

#include <string>

#include "core/bot_record.h"

namespace zelk {

enum class [[nodiscard]] ProjectFileResult {
    Ok,
    CannotOpen,  // not created / not opened
    Short,       // not all bytes written / read
};

// What a writer that waited in vain for another program's lock on the
// project file says (see platform/file_lock.h).
inline constexpr char kProjectFileBusyMessage[] = "File not saved, the file is in use by another program";

// Replaces the file atomically; on failure the old file stays as it was, and
// reason, when given, says why in the system's words.
ProjectFileResult WriteProjectFile(const BotRecord& bot, const std::string& path, std::string* reason = nullptr);

// Reads the first 68532 bytes of a regular file (or a link to one); anything
// else cannot be opened. On any failure the record is left exactly as
// it was; on success every text of the loaded record ends inside its field.
ProjectFileResult ReadProjectFile(BotRecord& bot, const std::string& path);

// What the user is told after a project file was saved, loaded or written as
// the default bot: "File saved:" and the path, "File not loaded, error
// opening file", "Default bot not set, error writing file", ... A failure
// with a reason names the path and the reason on the next line.
enum class ProjectFileAction { Save, Load, MakeDefault };
std::string ProjectFileMessage(ProjectFileAction action, ProjectFileResult result, const std::string& path,
                               const std::string& reason = {});

}  // namespace zelk
