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
    switch (ReadProjectFile(bot, path)) {
        case kProjectFileOk: return true;
        case kProjectFileCannotOpen: ReportFailure("File not loaded, error opening file"); return false;
        default: ReportFailure("File not loaded, error reading file"); return false;
    }
}

bool SaveBotOrReport(const BotRecord& bot, const std::string& path) {
    switch (WriteProjectFile(bot, path)) {
        case kProjectFileOk: return ReportSuccess("File saved:\n" + path);
        case kProjectFileCannotOpen: ReportFailure("File not saved, error opening file"); return false;
        default: ReportFailure("File not saved, error writing file"); return false;
    }
}

}  // namespace zelk::cli
