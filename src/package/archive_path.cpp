/*
 * Tests a path in two passes, first its bytes and then its components between slashes. The first
 * refusal is returned, so the order of the tests decides which reason is given.
 */
#include "package/archive_path.h"

namespace zelk {

ArchivePathRefusal CheckArchivePath(std::string_view path) {
    if (path.empty()) return ArchivePathRefusal::Empty;
    if (path.front() == '/') return ArchivePathRefusal::Absolute;
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20,
        // refusing UTF-8 names.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return ArchivePathRefusal::ControlCharacter;
        if (c == '\\') return ArchivePathRefusal::Backslash;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view component =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (component.empty()) return ArchivePathRefusal::EmptyComponent;
        if (component == "..") return ArchivePathRefusal::ParentComponent;
        if (slash == std::string_view::npos) return ArchivePathRefusal::None;
        // In "a/../b" the second component starts at 2 and is refused.
        start = slash + 1;
    }
}

}  // namespace zelk
