// The game's files as the game sees them below its base folder: paths are
// relative to that folder, with '/' between folders ("botfiles/bots/x_c.c",
// "scripts/x.bot"). A view may be a loose folder or a folder with its
// packages; the reader asks it for each file it needs.
#pragma once

#include <optional>
#include <string>

namespace zelk {

// One file asked of a view: its bytes, or why there are none.
struct ViewFile {
    std::optional<std::string> bytes;
    std::string refusal;  // empty when the file is simply missing or unreadable; else names the file and why
    // Without a refusal, for a loose file: where it was looked for on disk,
    // and the system's reason it could not be read.
    std::string where;
    std::string reason;
};

class GameView {
public:
    virtual ~GameView() = default;
    // The file the game would read at the path.
    virtual ViewFile Read(const std::string& path) const = 0;
};

}  // namespace zelk
