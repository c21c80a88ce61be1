// The private folder of one job: made in the system's temporary folder,
// readable by its owner only, gone with everything in it afterwards.
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/paths.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// Points TMPDIR elsewhere for one test.
class TmpDirVariable {
public:
    explicit TmpDirVariable(const std::string& value) {
        // Copied into a string before setenv runs, since changing the variable can invalidate the
        // pointer getenv returned. With TMPDIR unset, saved_ stays empty.
        if (const char* old = std::getenv("TMPDIR")) saved_ = old;
        ::setenv("TMPDIR", value.c_str(), 1);
    }
    // An unset variable is removed again rather than set to an empty value.
    ~TmpDirVariable() {
        if (saved_) {
            ::setenv("TMPDIR", saved_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST(TemporaryFolder, IsPrivateAndRemovedWithItsContents) {
    TempDir parent;
    // Must be set before a TemporaryFolder is made, so that the folder lands inside parent.
    const TmpDirVariable variable(parent.str());
    std::string path;
    {
        // The inner block lets both folders be destroyed while parent still exists to be
        // inspected.
        const TemporaryFolder folder("job-");
        ASSERT_TRUE(folder.Created());
        path = folder.Path();
        EXPECT_EQ(path.back(), kPathSep);
        // The path ends in a separator, so the first parent_path() strips only that and the second
        // reaches the parent: /p/job-x/ gives /p/job-x, then /p.
        EXPECT_EQ(fs::path(path).parent_path().parent_path(), parent.path());
        EXPECT_EQ(fs::path(path).parent_path().filename().string().rfind("job-", 0), 0u);
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all);
        fs::create_directories(path + "botfiles/bots");
        WriteFileBytes(path + "botfiles/bots/x_c.c", "bytes");

        // Same prefix while the first folder still exists, so the names must differ in the rest.
        const TemporaryFolder other("job-");
        EXPECT_NE(other.Path(), path);
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(fs::is_empty(parent.path()));
}

TEST(TemporaryFolder, MissingSystemFolderGivesNone) {
    TempDir parent;
    const TmpDirVariable variable((parent.path() / "missing").string());
    const TemporaryFolder folder("job-");
    EXPECT_FALSE(folder.Created());
    EXPECT_EQ(folder.Path(), "");
    EXPECT_TRUE(fs::is_empty(parent.path()));
}

}  // namespace
}  // namespace zelk::test
