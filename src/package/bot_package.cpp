/*
 * Generates a bot into a temporary folder and reads the files back into memory as package entries.
 * CollectBotEntries checks the values, then the folder, then runs CreateSource and collects what
 * it wrote. Every failure leaves with a refusal and no entries, so callers can tell the outcome
 * from the refusal list.
 */
#include "package/bot_package.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/field_text.h"
#include "core/text.h"
#include "generate/create_source.h"
#include "generate/generation_texts.h"
#include "generate/source_check.h"
#include "platform/console_prompter.h"
#include "platform/temporary_folder.h"

namespace zelk {
namespace {

constexpr std::string_view kRefused = "Package not created, ";

BotPackageEntries Refused(std::string message) {
    return {{}, {std::move(message)}, {}};
}

// Why the folder cannot be the base of a generation: Create source removes
// ".c" from its base folder and keeps it within BaseDir's size.
std::optional<std::string> FindUnusableBase(const TemporaryFolder& folder) {
    if (!folder.Created()) return std::string(kRefused) + "no temporary folder could be made";
    const std::string& path = folder.Path();
    // The size test is ">=" because the terminator needs a place in BaseDir too. The ".c" is
    // looked for anywhere in the path, so a folder such as "/tmp/x.cache" is refused as well.
    if (path.size() >= static_cast<std::size_t>(kBaseDirSize) || path.find(".c") != std::string::npos) {
        return std::string(kRefused) + "the temporary folder cannot hold the game's files: " + path;
    }
    return std::nullopt;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
    // Binary mode keeps line ends as they are on disk. An empty file gives empty bytes and still
    // counts as read; reaching the end does not set the bad state tested below.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Every regular file below the base, by its path relative to the base.
BotPackageEntries ReadGeneratedFiles(const std::filesystem::path& base) {
    namespace fs = std::filesystem;
    BotPackageEntries collected;
    std::error_code error;
    for (fs::recursive_directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // The generic form uses '/' on every platform, as archive paths need: a file in the base's
        // botfiles/bots folder becomes "botfiles/bots/x_c.c".
        PackageEntry entry{it->path().lexically_relative(base).generic_string(), {}};
        if (!ReadWholeFile(it->path(), entry.bytes)) {
            return Refused(std::string(kRefused) + "the generated file " + entry.path + " could not be read");
        }
        collected.entries.push_back(std::move(entry));
    }
    // An error ends the loop just as the last file does, so without this test a partial list would
    // pass for a complete one.
    if (error) return Refused(std::string(kRefused) + "the generated files could not be listed");
    // Directory iteration has no specified order; sorting makes the order of entries repeatable.
    std::sort(collected.entries.begin(), collected.entries.end(),
              [](const PackageEntry& a, const PackageEntry& b) { return a.path < b.path; });
    return collected;
}

}  // namespace

BotPackageEntries CollectBotEntries(const BotRecord& bot, const AppSettings& settings) {
    const GenerationTexts texts = ReadGenerationTexts(bot, settings.TabSkill);
    // Create source's own check first, so that its refusals come first and read the same.
    if (auto unreadable = FindUnreadableValue(bot, texts, settings.TabSkill)) return Refused(*unreadable);

    // Has to stay alive until the files have been read, since the folder goes away with this
    // object. The entries own their bytes and outlast it.
    const TemporaryFolder folder("zelk-pack-");
    if (auto unusable = FindUnusableBase(folder)) return Refused(*unusable);
    // Works on a copy so that the caller's folder settings stay unchanged. TabSkill is carried
    // over, so the generation uses the same mode as the check above.
    AppSettings layout = settings;
    static_cast<void>(TextCopy(layout.BaseDir, folder.Path().c_str(), kBaseDirSize));  // fits: checked above
    layout.BuildFold = true;
    layout.UseBotFold = false;

    ConsolePrompter prompter;
    if (!CreateSource(bot, layout, prompter)) {
        BotPackageEntries refused;
        refused.refusal = prompter.Messages();
        // An empty refusal list means success to the caller, so a failure without messages gets a
        // general one.
        if (refused.refusal.empty())
            refused.refusal.push_back(std::string(kRefused) + "the game's files were not written");
        return refused;
    }
    BotPackageEntries collected = ReadGeneratedFiles(folder.Path());
    collected.warnings = prompter.Warnings();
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
