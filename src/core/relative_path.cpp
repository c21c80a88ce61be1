#include "core/relative_path.h"

#include <cctype>

namespace zelk {

RelativePathFault CheckRelativePath(std::string_view path, PathSeparators separators) {
    const std::string_view separator = separators == PathSeparators::Slash ? "/" : "/\\";
    if (path.empty()) return RelativePathFault::Empty;
    if (separator.find(path.front()) != std::string_view::npos) return RelativePathFault::Absolute;
    if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
        return RelativePathFault::Absolute;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find_first_of(separator, start);
        const std::string_view component = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (component.empty()) return RelativePathFault::EmptyComponent;
        if (component == "..") return RelativePathFault::ParentComponent;
        if (end == std::string_view::npos) return RelativePathFault::None;
        start = end + 1;
    }
}

}  // namespace zelk
