// A game's base folder of loose files only, as the game reads it on a
// system whose file names have case: each path names exactly one file.
#pragma once

#include <string>

#include "read/game_view.h"

namespace zelk {

class LooseGameView : public GameView {
public:
    // folder: the game's base folder, with or without a closing separator.
    explicit LooseGameView(std::string folder);

    // The file at the path below the folder; a file whose real place (after
    // its links) lies outside the folder is refused, so that a stranger's
    // folder cannot make the reader take files from elsewhere.
    ViewFile Read(const std::string& path) const override;

    // The file's path on disk.
    std::string DiskPath(const std::string& path) const;
    // True when the path, after its links, lies inside the folder. A path
    // that does not exist is inside when its folder is.
    bool Confines(const std::string& diskPath) const;

private:
    std::string folder_;      // with its closing separator
    std::string realFolder_;  // the folder after its links, with its closing separator
};

}  // namespace zelk
