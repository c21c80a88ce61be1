/*
 * Makes a new folder with a random name under the system's temporary folder and deletes it with
 * its contents on destruction. The only state is path_: it stays empty after any failed step, and
 * the destructor then removes nothing.
 */
#include "platform/temporary_folder.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "platform/paths.h"

namespace zelk {
namespace {

std::string RandomSuffix(std::mt19937_64& random) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // sizeof counts the terminating zero (37 in all) and the range includes both ends, so the last
    // index is 37 - 2 = 35, the 'z'.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kDigits) - 2);
    std::string suffix(12, '0');
    for (char& ch : suffix) ch = kDigits[pick(random)];
    return suffix;
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    if (error) return;
    std::mt19937_64 random(std::random_device{}());
    // create_directory fails on a name that is taken, so the folder found is
    // one this object made.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::absolute(parent / (prefix + RandomSuffix(random)), error);
        if (error) return;
        if (!fs::create_directory(candidate, error)) {
            // A taken name gets another try; other errors, such as no right to write, end the
            // search.
            if (error && error != std::errc::file_exists) return;
            continue;
        }
        fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
        path_ = candidate.string();
        // A folder whose permissions could not be narrowed is given up, and Created() then reports
        // false.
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
