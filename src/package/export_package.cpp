#include "package/export_package.h"

#include <string_view>
#include <utility>

#include "core/bot_defaults.h"
#include "package/archive_path.h"
#include "package/bot_package.h"
#include "package/package_file.h"

namespace zelk {
namespace {

constexpr std::string_view kSourcePrefix = "Source not created, ";
constexpr std::string_view kPackagePrefix = "Package not created, ";

// Create source's refusals, said of the package: "Package not created, name
// holds a double quote".
std::string OfThePackage(const std::string& refusal) {
    if (!refusal.starts_with(kSourcePrefix)) return refusal;
    return std::string(kPackagePrefix) + refusal.substr(kSourcePrefix.size());
}

const char* FailureText(PackageResult result) {
    switch (result) {
        case PackageResult::OpenFailed: return "Package not created, error opening file:\n";
        case PackageResult::WriteFailed: return "Package not created, error writing file:\n";
        case PackageResult::ArchiveFailed: return "Package not created, the archive could not be built:\n";
        default: return "Package not created, the game's files cannot make a package:\n";
    }
}

// A generated file whose name no archive entry may carry, named.
bool ReportRefusedEntry(const std::vector<PackageEntry>& entries, Prompter& prompter) {
    for (const PackageEntry& entry : entries) {
        if (CheckArchivePath(entry.path) != ArchivePathRefusal::None) {
            prompter.Message("Package not created, the file name " + entry.path + " cannot be stored in a package");
            return true;
        }
    }
    return false;
}

}  // namespace

bool ExportPackage(const BotRecord& bot, const AppSettings& settings, const std::string& path, Prompter& prompter) {
    BotPackageEntries collected = CollectBotEntries(bot, settings);
    if (!collected.refusal.empty()) {
        for (const std::string& text : collected.refusal) prompter.Message(OfThePackage(text));
        return false;
    }
    if (ReportRefusedEntry(collected.entries, prompter)) return false;
    std::string reason;
    if (const PackageResult result = WritePackage(path, collected.entries, &reason); result != PackageResult::Done) {
        prompter.Message(FailureText(result) + prompter.PathText(path) + (reason.empty() ? "" : ": " + reason));
        return false;
    }
    prompter.Message("Package created:\n" + path + "\n" + PackageContentsLine(collected.entries));
    for (std::string& text : collected.warnings) prompter.Warning(std::move(text));
    return true;
}

bool ExportPackageCommand(const BotRecord& bot, const AppSettings& settings, Prompter& prompter) {
    FileDialogOptions options;
    options.title = "Export Package";
    options.filter = "Packages (*.pk3)|*.pk3||";
    options.defaultSuffix = "pk3";
    options.suggestedName = CleanedBotName(bot) + ".pk3";
    // ExportPackage replaces an existing file without asking, so the question has to come from the
    // dialog.
    options.askBeforeOverwrite = true;
    const std::optional<std::string> path = prompter.SaveFileName(options);
    if (!path) return false;
    return ExportPackage(bot, settings, *path, prompter);
}

}  // namespace zelk
