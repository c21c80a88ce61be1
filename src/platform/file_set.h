// Writing several files as one: either every target is replaced or none is.
// Each file goes to a temporary file beside its target first (see
// OutputFile); only when every temporary file is complete are they renamed
// over their targets, one after the other. The folders the files go to are
// made first, missing parents included.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelk {

struct FileSetEntry {
    std::string path;        // with native separators
    std::string_view bytes;  // written as they are
};

enum class FileSetStage {
    MakeFolder,  // path is the folder that could not be made
    Open,        // the file could not be opened (nor a temporary file made beside it)
    Write,       // writing, flushing or closing failed
    Replace,     // the rename failed; the files before it were replaced
};

struct FileSetFailure {
    FileSetStage stage;
    std::size_t index;  // of the file that failed
    std::string path;
    std::string reason;  // in the system's words
};

// Nothing when every file was written. On a failure in MakeFolder or Write
// (or Open) no target was touched and no temporary file is left (folders already made
// stay). The files are not synced one by one: they can be written again.
std::optional<FileSetFailure> WriteFileSet(std::span<const FileSetEntry> files);

}  // namespace zelk
