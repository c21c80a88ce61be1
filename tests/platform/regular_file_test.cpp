/*
 * Checks, through Opens, that reading accepts regular files and links to them but no FIFO, folder
 * or endless device, and that writing in place accepts a character device but neither a FIFO nor a
 * regular file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "platform/regular_file.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFileBytes;

// Takes over the stream and closes it, so callers can pass an open call straight in without
// leaking. Null means refused.
bool Opens(std::FILE* file) {
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

// A FIFO nobody has opened would make an ordinary open wait for ever.
TEST(RegularFile, ReadsOnlyRegularFilesAndNeverWaits) {
    TempDir dir;
    WriteFileBytes(dir.file("bot.zlk"), "bot");
    fs::create_symlink("bot.zlk", dir.file("link.zlk"));
    ASSERT_EQ(::mkfifo(dir.file("fifo.zlk").c_str(), 0600), 0);

    EXPECT_TRUE(Opens(OpenRegularFileForReading(dir.file("bot.zlk"))));
    EXPECT_TRUE(Opens(OpenRegularFileForReading(dir.file("link.zlk"))));
    EXPECT_FALSE(Opens(OpenRegularFileForReading(dir.file("fifo.zlk"))));
    EXPECT_FALSE(Opens(OpenRegularFileForReading(dir.file("missing.zlk"))));
    // On Linux a plain read-only open of a folder succeeds and only reading fails, so refusing it
    // takes a look at the file type.
    EXPECT_FALSE(Opens(OpenRegularFileForReading(dir.str())));
    if (fs::exists("/dev/zero")) {
        EXPECT_FALSE(Opens(OpenRegularFileForReading("/dev/zero")));
    }
}

TEST(RegularFile, WritesInPlaceOnlyToDevices) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.zlk").c_str(), 0600), 0);
    EXPECT_FALSE(Opens(OpenCharacterDeviceForWriting(dir.file("fifo.zlk"))));
    WriteFileBytes(dir.file("bot.zlk"), "bot");
    EXPECT_FALSE(Opens(OpenCharacterDeviceForWriting(dir.file("bot.zlk"))));
    // Opening for writing with truncation before checking the type would already have emptied the
    // file.
    EXPECT_EQ(test::ReadFileBytes(dir.file("bot.zlk")), "bot");
    if (fs::exists("/dev/null")) {
        EXPECT_TRUE(Opens(OpenCharacterDeviceForWriting("/dev/null")));
    }
}

}  // namespace
}  // namespace zelk
