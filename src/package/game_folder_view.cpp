#include "package/game_folder_view.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "read/ascii_case.h"
#include "read/game_file_bytes.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kScripts = "scripts/";
constexpr std::string_view kBotsTxt = "scripts/bots.txt";

// The members a bot is read from.
bool IsBotMember(std::string_view path) {
    return StartsWithIgnoringCase(path, "botfiles/") || StartsWithIgnoringCase(path, kScripts);
}

// A bot entry file: scripts/bots.txt or scripts/NAME.bot, no deeper.
bool IsEntryFile(std::string_view path) {
    if (!StartsWithIgnoringCase(path, kScripts)) return false;
    const std::string_view name = path.substr(kScripts.size());
    if (name.empty() || name.find('/') != std::string_view::npos) return false;
    return EqualsIgnoringCase(path, kBotsTxt) || (name.size() > 4 && EndsWithIgnoringCase(name, ".bot"));
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

std::unique_ptr<GameFolderView> GameFolderView::OfFolder(const std::string& folder, std::string& problem) {
    if (!IsFolder(folder)) {
        problem = folder + " is not a folder";
        return nullptr;
    }
    auto view = std::unique_ptr<GameFolderView>(new GameFolderView());
    view->loose_.emplace(folder);
    const LooseGameView& loose = *view->loose_;

    std::vector<std::pair<std::string, std::string>> packages;  // lower-case name, path
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsPackageName(name)) continue;
        const std::string path = it->path().string();
        if (!loose.Confines(path)) {
            view->leftOut_.push_back(name + " leads outside the game folder, left out");
            continue;
        }
        packages.emplace_back(LowerAscii(name), path);
    }
    if (error) view->leftOut_.push_back("the folder " + folder + " could not be listed whole: " + error.message());
    // The game's order: by name without regard to case.
    std::sort(packages.begin(), packages.end());
    for (const auto& [lower, path] : packages) {
        const std::string name = FileName(path);
        if (std::string problem = view->AddPackage(path, name); !problem.empty()) {
            view->leftOut_.push_back(problem + ", left out");
        }
    }

    const std::string scripts = loose.DiskPath(std::string(kScripts.substr(0, kScripts.size() - 1)));
    for (fs::directory_iterator it(scripts, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        const std::string path = std::string(kScripts) + it->path().filename().string();
        if (IsEntryFile(path)) view->looseEntryFiles_.push_back(path);
    }
    return view;
}

std::unique_ptr<GameFolderView> GameFolderView::OfPackage(const std::string& package, std::string& problem) {
    auto view = std::unique_ptr<GameFolderView>(new GameFolderView());
    problem = view->AddPackage(package, FileName(package));
    return problem.empty() ? std::move(view) : nullptr;
}

std::unique_ptr<GameFolderView> GameFolderView::Of(const std::string& path, std::string& problem) {
    return IsFolder(path) ? OfFolder(path, problem) : OfPackage(path, problem);
}

std::string GameFolderView::AddPackage(const std::string& path, const std::string& shownName) {
    PackageListing listing = ListPackage(path, IsBotMember);
    if (!listing.opened) return shownName + ": " + listing.problem;
    for (const std::string& line : listing.refused) leftOut_.push_back(shownName + ": " + line);
    const std::size_t package = packages_.size();
    packages_.push_back(path);
    packageNames_.push_back(shownName);
    for (PackageMember& member : listing.members) {
        // A later package overrides an earlier one.
        std::string key = LowerAscii(member.path);
        members_.insert_or_assign(std::move(key), Indexed{package, std::move(member)});
    }
    return {};
}

ViewFile GameFolderView::Read(const std::string& path) const {
    if (loose_) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(loose_->DiskPath(path), error))) {
            ViewFile file = loose_->Read(path);
            if (!file.bytes && file.refusal.empty()) file.refusal = path + " in the game folder cannot be read";
            return file;
        }
    }
    ViewFile file;
    auto found = members_.find(LowerAscii(path));
    if (found == members_.end()) return file;
    const std::size_t package = found->second.package;
    if (!opened_ || openedPackage_ != package) {
        opened_.reset();  // one package open at a time
        std::string problem;
        opened_ = OpenedPackage::Open(packages_[package], problem);
        openedPackage_ = package;
        if (!opened_) {
            file.refusal = packageNames_[package] + ": " + problem;
            return file;
        }
    }
    PackageRead read = opened_->Read(found->second.member, kMaxGameFileSize);
    file.bytes = std::move(read.bytes);
    if (!file.bytes) file.refusal = packageNames_[package] + ": " + read.problem;
    return file;
}

std::string GameFolderView::Origin(const std::string& path) const {
    if (loose_) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(loose_->DiskPath(path), error))) return "the game folder";
    }
    auto found = members_.find(LowerAscii(path));
    return found == members_.end() ? std::string() : packageNames_[found->second.package];
}

std::vector<std::string> GameFolderView::EntryFiles() const {
    std::map<std::string, std::string> byLower;  // the loose name wins over a member's
    for (const std::string& path : looseEntryFiles_) byLower.emplace(LowerAscii(path), path);
    for (const auto& [lower, indexed] : members_) {
        if (IsEntryFile(indexed.member.path)) byLower.emplace(lower, indexed.member.path);
    }
    std::vector<std::string> files;
    if (auto bots = byLower.find(std::string(kBotsTxt)); bots != byLower.end()) {
        files.push_back(bots->second);
        byLower.erase(bots);
    }
    for (auto& [lower, path] : byLower) files.push_back(std::move(path));
    return files;
}

}  // namespace zelk
