#include "platform/temporary_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/unique_name.h"

namespace zelk {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    if (error) return;
    // create_directory fails on a name that is taken, so the folder found is
    // one this object made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::absolute(parent / (prefix + UniqueNameCharacters(12)), error);
        if (error) return;
        if (!fs::create_directory(candidate, error)) {
            if (error && error != std::errc::file_exists) return;
            continue;
        }
        fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
        path_ = candidate.string();
        if (error) {
            fs::remove(candidate, error);
            path_.clear();
            return;
        }
        path_ += kPathSep;
        return;
    }
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace zelk
