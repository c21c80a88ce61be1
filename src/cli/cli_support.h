// What every zelk-cli command shares: exit statuses, reporting to the
// console (success on stdout, failure on stderr) and loading or saving a
// project file with the editor's own messages.
#pragma once

#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/project_file.h"

namespace zelk::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// One message and a line end. ReportSuccess is false when stdout could not
// be written (a full disk, a closed pipe); the command then fails.
bool ReportSuccess(std::string_view text);
void ReportFailure(std::string_view text);

// Reads a project file into the record, as Load Bot does, but refuses a
// file that is no project file (FindProjectFileFault) instead of printing
// or rewriting garbage. On failure the editor's message goes to stderr
// ("File not loaded, error reading file"; a file that is none: "File not
// loaded, not a project file (WHY): PATH", or "File not saved, ..." for
// refusedAs Save), the record is unchanged and the result is false.
bool LoadBotOrReport(BotRecord& bot, const std::string& path, ProjectFileAction refusedAs = ProjectFileAction::Load);

// "File not saved, not a project file (WHY): PATH", and what a project file is.
void ReportNotProjectFile(ProjectFileAction action, const std::string& why, const std::string& path);

// Writes the record as Save Bot does (the old file is replaced only when the
// whole new one was written) and reports "File saved:" and the path on
// stdout, or the editor's failure message on stderr.
bool SaveBotOrReport(const BotRecord& bot, const std::string& path);

}  // namespace zelk::cli
