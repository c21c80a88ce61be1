/*
 * Runs MakeFolders in fresh temporary folders and checks both its return value and what is on disk
 * afterwards. Zero means the folders were made, a positive number that the routine gave up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/make_folders.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// The separator goes in front of each part, so base must not end in one.
std::string Join(const std::string& base, std::initializer_list<std::string> parts) {
    std::string path = base;
    for (const std::string& part : parts) path += kPathSep + part;
    return path;
}

TEST(MakeFolders, CreatesTheMissingFoldersAbove) {
    test::TempDir dir;
    const std::string deep = Join(dir.str(), {"base", "mrbot", "botfiles", "bots"});
    EXPECT_EQ(MakeFolders(deep.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(deep));

    // A separator at the end must not count as one more folder with an empty name.
    const std::string trailing = Join(dir.str(), {"other", "scripts"}) + kPathSep;
    EXPECT_EQ(MakeFolders(trailing.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(trailing));

    // An existing folder cannot be created again: the routine climbs and
    // reports a positive number, and the folder is still there.
    EXPECT_GT(MakeFolders(deep.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(deep));
}

TEST(MakeFolders, LongPathsHaveNoFixedLimit) {
    test::TempDir dir;
    const std::string name(60, 'n');
    const std::string deep = Join(dir.str(), {name, name, name, name, name});
    // Five names of 60 characters with their separators add 305 to the temporary folder's own
    // path.
    ASSERT_GT(deep.size(), 300u);
    EXPECT_EQ(MakeFolders(deep.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(deep));
}

TEST(MakeFolders, GivesUpAfterFifteenMissingFolders) {
    test::TempDir dir;
    std::string deep = dir.str();
    for (int level = 0; level < 17; ++level) deep += kPathSep + std::string("d");
    // With 17 folders missing the climb stops at 15, before it reaches one that exists, so not
    // even the topmost "d" is made.
    EXPECT_EQ(MakeFolders(deep.c_str()), 15);
    EXPECT_FALSE(fs::exists(deep));
    EXPECT_FALSE(fs::exists(dir.file("d")));
}

}  // namespace
}  // namespace zelk
