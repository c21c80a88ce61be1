// The project file (.zlk) and the default bot (defbot.ini): the raw 68532-byte
// image of a BotRecord.
#pragma once

#include <optional>
#include <string>

#include "core/bot_record.h"

namespace zelk {

enum class [[nodiscard]] ProjectFileResult{
    Ok,
    CannotOpen,      // not created / not opened
    Short,           // not all bytes written / read
    NotProjectFile,  // read, but no project file (ReadCheckedProjectFile)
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

// Why a record image cannot be a project file, or nothing when it can: a
// text that has no terminator inside its field ("skill 4 chat_name has no end
// inside its 20 bytes"). Every text of a record the program writes ends
// inside its field, while a file of notes or of random bytes of the same size
// almost never does. The integers say nothing: every 32-bit value is one the
// program stores (the reader, set and the editors all take the full range).
std::optional<std::string> FindProjectFileFault(const BotRecord& image);

// As ReadProjectFile, for the commands that rewrite or print a file: an
// image with a fault gives NotProjectFile and leaves the record as it was;
// the fault goes to *fault when given.
ProjectFileResult ReadCheckedProjectFile(BotRecord& bot, const std::string& path, std::string* fault = nullptr);

// What the user is told after a project file was saved, loaded or written as
// the default bot: "File saved:" and the path, "File not loaded, error
// opening file", "Default bot not set, error writing file", "File not
// loaded, not a project file (WHY): PATH", ... A failure with a reason names
// the path and the reason on the next line; for NotProjectFile the reason is
// the fault found in the file.
enum class ProjectFileAction { Save, Load, MakeDefault };
std::string ProjectFileMessage(ProjectFileAction action, ProjectFileResult result, const std::string& path,
                               const std::string& reason = {});

}  // namespace zelk
