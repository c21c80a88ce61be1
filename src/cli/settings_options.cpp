#include "cli/settings_options.h"

#include "cli/cli_support.h"
#include "core/bot_commands.h"
#include "platform/paths.h"
#include "settings/settings_file.h"

namespace zelk::cli {

void SwitchOptions::Add(CLI::App& command, std::span<const SwitchOption> rows) {
    for (const SwitchOption& row : rows) {
        CLI::Option* on = command.add_flag(row.on)->description(row.help);
        CLI::Option* off = command.add_flag(row.off)->description(std::string("do not ") + row.help);
        on->excludes(off);
        // Keeps a pointer to the row, not a copy, so the rows must outlive this object.
        added_.push_back({&row, on, off});
    }
}

// A pair with neither option given leaves the setting as the file or the defaults had it.
void SwitchOptions::Apply(AppSettings& settings) const {
    for (const Added& added : added_) {
        if (added.on->count() > 0) settings.*added.row->field = true;
        if (added.off->count() > 0) settings.*added.row->field = false;
    }
}

AppSettings StartSettings() {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    const std::string path = StartFolderFile(CurrentFolder(), "zelk.ini");
    // A missing file keeps the defaults silently, as in the editor; one too
    // large to be a settings file is named, and the run goes on with them.
    if (ReadSettingsFile(settings, path) == SettingsFileResult::TooLarge) ReportFailure(SettingsFileMessage(path));
    return settings;
}

bool ReportMessages(const std::vector<std::string>& messages, bool succeeded) {
    bool reported = true;
    for (const std::string& text : messages) {
        if (succeeded) {
            // ReportSuccess stands first so that one failed write does not skip the messages after
            // it.
            reported = ReportSuccess(text) && reported;
        } else {
            ReportFailure(text);
        }
    }
    return succeeded && reported;
}

}  // namespace zelk::cli
