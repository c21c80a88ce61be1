#include "package/bot_package.h"

#include <algorithm>

#include "generate/chat_line_warnings.h"
#include "generate/game_files.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"
#include "generate/source_check.h"

namespace zelk {
namespace {

BotPackageEntries Refused(std::string message) { return {{}, {std::move(message)}, {}}; }

// Where the game looks a file up from its base folder: the bot's script
// files below "botfiles", the bot entry file as the generation names it.
std::string ArchivePathOf(const GameFile& file) { return IsBotEntry(file) ? file.path : "botfiles/" + file.path; }

}  // namespace

BotPackageEntries CollectBotEntries(const BotRecord& bot, const AppSettings& settings) {
    const GenerationTexts texts = ReadGenerationTexts(bot, settings.TabSkill);
    // Create source's own checks, so that its refusals come first and read the same.
    if (auto unreadable = FindUnreadableValue(bot, texts, settings.TabSkill)) return Refused(*unreadable);
    AppSettings layout = settings;
    layout.BuildFold = true;
    layout.UseBotFold = false;
    GameFiles built = BuildGameFiles(bot, texts, layout);
    if (built.code != GenerationResult::Ok) return Refused(GenerationFailureMessage(built.code));

    BotPackageEntries collected;
    collected.entries.reserve(built.files.size());
    for (GameFile& file : built.files) collected.entries.push_back({ArchivePathOf(file), std::move(file.bytes)});
    std::sort(collected.entries.begin(), collected.entries.end(),
              [](const PackageEntry& a, const PackageEntry& b) { return a.path < b.path; });
    collected.warnings = GenerationWarnings(bot, settings.TabSkill);
    return collected;
}
std::string PackageContentsLine(const std::vector<PackageEntry>& entries) {
    std::string line = "Package contents: ";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) line += ", ";
        line += entries[i].path;
    }
    return line + "; put the package in the game's base folder";
}

}  // namespace zelk
