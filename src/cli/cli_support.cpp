#include "cli/cli_support.h"

#include <iostream>

#include "core/project_file.h"

namespace zelk::cli {

bool ReportSuccess(std::string_view text) {
    std::cout << text << '\n';
    std::cout.flush();
    // Tested after the flush, because buffered output can hide a write error until then.
    if (std::cout) return true;
    ReportFailure("Error writing to standard output");
    return false;
}

void ReportFailure(std::string_view text) {
    std::cerr << text << '\n';
    std::cerr.flush();
}

void ReportNotProjectFile(ProjectFileAction action, const std::string& why, const std::string& path) {
    ReportFailure(ProjectFileMessage(action, ProjectFileResult::NotProjectFile, path, why) +
                  "\nA project file is a bot that Save Bot or zelk-cli new, set, import or read wrote; the file "
                  "was left as it is.");
}

bool LoadBotOrReport(BotRecord& bot, const std::string& path, ProjectFileAction refusedAs) {
    std::string fault;
    const ProjectFileResult result = ReadCheckedProjectFile(bot, path, &fault);
    if (result == ProjectFileResult::Ok) return true;
    if (result == ProjectFileResult::NotProjectFile) {
        ReportNotProjectFile(refusedAs, fault, path);
    } else {
        ReportFailure(ProjectFileMessage(ProjectFileAction::Load, result, path));
    }
    return false;
}

bool SaveBotOrReport(const BotRecord& bot, const std::string& path) {
    std::string reason;
    const ProjectFileResult result = WriteProjectFile(bot, path, &reason);
    const std::string message = ProjectFileMessage(ProjectFileAction::Save, result, path, reason);
    if (result == ProjectFileResult::Ok) return ReportSuccess(message);
    ReportFailure(message);
    return false;
}

}  // namespace zelk::cli
