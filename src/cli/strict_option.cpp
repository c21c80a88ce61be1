#include "cli/strict_option.h"

#include "cli/cli_support.h"
#include "cli/latin1.h"
#include "generate/chat_line_warnings.h"

namespace zelk::cli {

void AddStrictOption(CLI::App& command, bool& strict) {
    command.add_flag("--strict", strict, "Refuse a bot that has warnings, and write nothing");
}

bool RefusedAsStrict(bool strict, const BotRecord& bot, const AppSettings& settings) {
    if (!strict) return false;
    const std::vector<std::string> warnings = GenerationWarnings(bot, settings.TabSkill);
    if (warnings.empty()) return false;
    ReportWarnings(warnings);
    ReportFailure("Nothing written: --strict refuses a bot with warnings");
    return true;
}

void ReportWarnings(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) ReportFailure(Latin1ToUtf8(warning));
}

}  // namespace zelk::cli
