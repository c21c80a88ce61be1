// A game's base folder as the game sees it: its loose files and the members
// of every package (.pk3) in it. Packages are taken in the game's order (by
// name, without regard to case); a later package overrides an earlier one,
// and a loose file overrides every package. Inside packages names are found
// without regard to case, loose files by their exact name. Only the members
// a bot is read from (below botfiles/ and scripts/) are indexed, so memory
// follows the bots, not the size of the packages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/package_reader.h"
#include "read/game_view.h"
#include "read/loose_game_view.h"

namespace zelk {

class GameFolderView : public GameView {
public:
    // The view of a base folder, or nothing when it is no folder (problem says why).
    static std::unique_ptr<GameFolderView> OfFolder(const std::string& folder, std::string& problem);
    // The view of one package alone, as if it were the only one in its folder.
    static std::unique_ptr<GameFolderView> OfPackage(const std::string& package, std::string& problem);
    // A folder or a package, by what the path names.
    static std::unique_ptr<GameFolderView> Of(const std::string& path, std::string& problem);

    ViewFile Read(const std::string& path) const override;
    // Where the file at the path comes from, for messages ("pak0.pk3", or
    // "the game folder"); empty when the view has no such file.
    std::string Origin(const std::string& path) const;

    // The bot entry files the game reads, in its order: scripts/bots.txt,
    // then every scripts/*.bot by name.
    std::vector<std::string> EntryFiles() const;
    // What the view left out (packages, members, loose files), each naming
    // the file and why.
    const std::vector<std::string>& LeftOut() const { return leftOut_; }

private:
    struct Indexed {
        std::size_t package;
        PackageMember member;
    };

    // Indexes the package's members; why it cannot, naming it, or empty.
    std::string AddPackage(const std::string& path, const std::string& shownName);

    std::optional<LooseGameView> loose_;
    std::vector<std::string> packages_;         // paths, in the game's order
    std::vector<std::string> packageNames_;     // as shown in messages
    std::map<std::string, Indexed> members_;    // by lower-case path: the member the game finds
    std::vector<std::string> looseEntryFiles_;  // scripts/... of the folder
    std::vector<std::string> leftOut_;
    // The package read last, held open for the next member a bot needs.
    mutable std::size_t openedPackage_ = 0;
    mutable std::unique_ptr<OpenedPackage> opened_;
};

}  // namespace zelk
