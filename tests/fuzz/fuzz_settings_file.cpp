// The settings file zelk.ini as anyone may have left it. Reading it changes
// only the two folders and the seven switches, leaves each folder a text
// that ends inside its field, and what was read is written and read back
// the same (the editor writes at Exit what it read at start).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"

namespace {

using zelk::AppSettings;

// Settings that differ from the defaults in every field the file keeps and
// in every field it does not.
AppSettings StartingSettings() {
    AppSettings settings;
    std::memset(&settings, 0x5A, sizeof settings);
    zelk::SetSettingsDefaults(settings);
    settings.CurrentSkill = 4;
    settings.CurrentWeightSkill = 5;
    std::strcpy(settings.BaseDir, "/games/vorn/");  // a base folder ends in its separator
    std::strcpy(settings.BotFold, "mybot");
    std::strcpy(settings.ZelkDir, "/home/modder/bots");
    settings.BotFoldSet = 1;
    return settings;
}

bool EndsInField(const char (&field)[zelk::kBaseDirSize]) { return std::memchr(field, '\0', sizeof field) != nullptr; }

// What the line reader leaves of a value: no comment marker, no trailing
// blank or tab.
bool IsReadValue(const char* value) {
    std::string_view text(value);
    return text.find("//") == std::string_view::npos && text.find("/*") == std::string_view::npos &&
           (text.empty() || (text.back() != ' ' && text.back() != '\t'));
}

// A key text inside a value is found there first by the next key's search:
// such a file does not read back the same, by the file's own rules.
bool HoldsKeyText(const char* value) {
    static constexpr const char* kKeys[] = {"BaseDir =",  "ZelkDir =",  "TabSkill =",  "BothTabs =",  "ApplyAll =",
                                            "FineTune =", "OkCancel =", "BuildFold =", "UseBotFold ="};
    for (const char* key : kKeys) {
        if (std::strstr(value, key) != nullptr) return true;
    }
    return false;
}

bool SameSettings(const AppSettings& a, const AppSettings& b) {
    return a.CurrentSkill == b.CurrentSkill && a.CurrentWeightSkill == b.CurrentWeightSkill &&
           std::strcmp(a.BaseDir, b.BaseDir) == 0 && std::strcmp(a.BotFold, b.BotFold) == 0 &&
           std::strcmp(a.ZelkDir, b.ZelkDir) == 0 && a.TabSkill == b.TabSkill && a.BothTabs == b.BothTabs &&
           a.FineTune == b.FineTune && a.ApplyAll == b.ApplyAll && a.OkCancel == b.OkCancel &&
           a.BuildFold == b.BuildFold && a.UseBotFold == b.UseBotFold && a.BotFoldSet == b.BotFoldSet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = zelk::fuzz::ScratchFolder::Path();
    const std::string path = (folder / "zelk.ini").string();
    zelk::fuzz::WriteBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));

    const AppSettings before = StartingSettings();
    AppSettings settings = before;
    FUZZ_REQUIRE(zelk::ReadSettingsFile(settings, path) == zelk::SettingsFileResult::Ok);

    // What the file does not keep stays; the rest is well formed.
    FUZZ_REQUIRE(settings.CurrentSkill == before.CurrentSkill);
    FUZZ_REQUIRE(settings.CurrentWeightSkill == before.CurrentWeightSkill);
    FUZZ_REQUIRE(std::memcmp(settings.BotFold, before.BotFold, sizeof before.BotFold) == 0);
    FUZZ_REQUIRE(settings.BotFoldSet == before.BotFoldSet);
    FUZZ_REQUIRE(EndsInField(settings.BaseDir) && EndsInField(settings.ZelkDir));
    if (std::strcmp(settings.BaseDir, before.BaseDir) != 0) FUZZ_REQUIRE(IsReadValue(settings.BaseDir));
    if (std::strcmp(settings.ZelkDir, before.ZelkDir) != 0) FUZZ_REQUIRE(IsReadValue(settings.ZelkDir));

    // Exit writes the settings; the next start reads them back unchanged.
    if (HoldsKeyText(settings.BaseDir) || HoldsKeyText(settings.ZelkDir)) return 0;
    FUZZ_REQUIRE(zelk::WriteSettingsFile(settings, path) == zelk::SettingsFileResult::Ok);
    AppSettings again = StartingSettings();
    FUZZ_REQUIRE(zelk::ReadSettingsFile(again, path) == zelk::SettingsFileResult::Ok);
    FUZZ_REQUIRE(SameSettings(again, settings));
    return 0;
}
