// Writing a project file while no other program changes it: the commands
// that write a file without reading it first (new, import, read) take the
// same lock as set's read-modify-write and the editor's Save Bot, so that
// neither overwrites the other's update half-way.
#pragma once

#include <string>

#include "cli/cli_support.h"
#include "core/project_file.h"
#include "platform/file_lock.h"

namespace zelk::cli {

// SaveBotOrReport under the file's lock; when another program keeps the
// lock past the wait, says so and writes nothing.
inline bool SaveLockedOrReport(const BotRecord& bot, const std::string& path) {
    const FileLock lock(path);
    if (!lock.Obtained()) {
        ReportFailure(kProjectFileBusyMessage);
        return false;
    }
    return SaveBotOrReport(bot, path);
}

}  // namespace zelk::cli
