#include "package/archive_path.h"

#include "core/relative_path.h"

namespace zelk {

ArchivePathRefusal CheckArchivePath(std::string_view path) {
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return ArchivePathRefusal::ControlCharacter;
        if (c == '\\') return ArchivePathRefusal::Backslash;
    }
    switch (CheckRelativePath(path, PathSeparators::Slash)) {
        case RelativePathFault::None: return ArchivePathRefusal::None;
        case RelativePathFault::Empty: return ArchivePathRefusal::Empty;
        case RelativePathFault::Absolute: return ArchivePathRefusal::Absolute;
        case RelativePathFault::EmptyComponent: return ArchivePathRefusal::EmptyComponent;
        case RelativePathFault::ParentComponent: return ArchivePathRefusal::ParentComponent;
    }
    return ArchivePathRefusal::None;
}

}  // namespace zelk
