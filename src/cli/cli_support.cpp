#include "cli/cli_support.h"

#include <iostream>

#include "core/project_file.h"

namespace zelk::cli {

bool ReportSuccess(std::string_view text) {
    std::cout << text << '\n';
    std::cout.flush();
    if (std::cout) return true;
    ReportFailure("Error writing to standard output");
    return false;
}

void ReportFailure(std::string_view text) {
    std::cerr << text << '\n';
    std::cerr.flush();
}

bool LoadBotOrReport(BotRecord& bot, const std::string& path) {
    const ProjectFileResult result = ReadProjectFile(bot, path);
    if (result == ProjectFileResult::Ok) return true;
    ReportFailure(ProjectFileMessage(ProjectFileAction::Load, result, path));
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
