#include "read/botfiles_names.h"

#include "core/relative_path.h"

namespace zelk {

bool IsNameBelowFolder(std::string_view name) {
    // An empty folder name between two slashes stays below: the game's file
    // system reads "bots//x.c" as "bots/x.c".
    const RelativePathFault fault = CheckRelativePath(name, PathSeparators::SlashOrBackslash);
    return fault == RelativePathFault::None || fault == RelativePathFault::EmptyComponent;
}

}  // namespace zelk
