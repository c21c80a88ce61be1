/*
 * Turns a folder into a map from entry name to a text giving its kind and content, so two states
 * compare with a plain ==.
 */
#include "robustness/folder_snapshot.h"

#include "support/temp_dir.h"

namespace zelk::test {

namespace fs = std::filesystem;

std::map<std::string, std::string> FolderSnapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Asks about the entry itself, not a link's target, so a link that points to itself is
        // still described.
        const fs::file_status status = entry.symlink_status();
        std::string& what = entries[entry.path().filename().string()];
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

}  // namespace zelk::test
