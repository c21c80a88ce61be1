// The folder a desktop start runs in.
#include "platform/user_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

// A null pointer stands for an unset variable, which differs from one set to an empty text.
struct FolderCase {
    const char* xdgConfigHome;
    const char* home;
    const char* folder;
};

class UserConfigFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(UserConfigFolderTest, FollowsTheBaseDirectoryRules) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(UserConfigFolder(c.xdgConfigHome, c.home), c.folder);
}

INSTANTIATE_TEST_SUITE_P(Environments, UserConfigFolderTest,
                         testing::Values(FolderCase{"/cfg", "/home/tom", "/cfg/zelk"},
                                         FolderCase{nullptr, "/home/tom", "/home/tom/.config/zelk"},
                                         FolderCase{"", "/home/tom", "/home/tom/.config/zelk"},
                                         FolderCase{"relative/cfg", "/home/tom", "/home/tom/.config/zelk"},
                                         FolderCase{nullptr, nullptr, ""}, FolderCase{nullptr, "relative", ""}));

// The current folder is process-wide: each test puts it back.
class EnterFolderTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the process has left dir_ by the time
    // that folder is removed.
    ~EnterFolderTest() override { std::filesystem::current_path(start_); }
    std::filesystem::path start_ = std::filesystem::current_path();
    test::TempDir dir_;
};

TEST_F(EnterFolderTest, CreatesMissingFoldersAndMakesTheFolderCurrent) {
    const std::string folder = dir_.file("config/zelk");
    ASSERT_TRUE(EnterFolder(folder));
    // current_path() comes back with links resolved, so the expected path is resolved too, in case
    // the temporary folder lies behind a link.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder));
    ASSERT_TRUE(EnterFolder(folder)) << "an existing folder is entered as it is";
}

TEST_F(EnterFolderTest, AFileInTheWayKeepsTheCurrentFolder) {
    test::WriteFileBytes(dir_.file("zelk"), "not a folder");
    EXPECT_FALSE(EnterFolder(dir_.file("zelk")));
    // The empty text is what UserConfigFolder gives when it finds no usable folder, so it must be
    // refused here.
    EXPECT_FALSE(EnterFolder(""));
    EXPECT_EQ(std::filesystem::current_path(), start_);
}

}  // namespace
}  // namespace zelk
