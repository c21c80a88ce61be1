#include "robustness/folder_snapshot.h"

#include "support/temp_dir.h"

namespace zelk::test {

namespace fs = std::filesystem;

namespace {

template <typename Iterator>
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string& what = entries[entry.path().lexically_relative(folder).string()];
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            what = "folder";
        } else if (fs::is_regular_file(status)) {
            what = "file: " + ReadFileBytes(entry.path());
        } else {
            what = "special file";
        }
    }
    return entries;
}

}  // namespace

std::map<std::string, std::string> FolderSnapshot(const fs::path& folder) {
    return Snapshot<fs::directory_iterator>(folder);
}

std::map<std::string, std::string> TreeSnapshot(const fs::path& folder) {
    return Snapshot<fs::recursive_directory_iterator>(folder);
}

}  // namespace zelk::test
