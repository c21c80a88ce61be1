/*
 * Checks FileLock between holders in one process: how long a second one waits, what it holds when
 * the file is replaced meanwhile, and paths with nothing to lock. A thread releases the first lock
 * after 100ms, well within the 5s the waiting holder allows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/file_lock.h"
#include "platform/output_file.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::TempDir;
using test::WriteFileBytes;

TEST(FileLock, SecondHolderGivesUpAfterItsPatienceAndGetsTheLockOnceItIsFree) {
    TempDir dir;
    WriteFileBytes(dir.file("bot.zlk"), "bot");
    // The optional lets the thread end the lock's lifetime with reset while the variable itself
    // stays in scope.
    std::optional<FileLock> first(std::in_place, dir.file("bot.zlk"));
    ASSERT_TRUE(first->Obtained());
    EXPECT_FALSE(FileLock(dir.file("bot.zlk"), 50ms).Obtained());

    std::thread release([&] {
        std::this_thread::sleep_for(100ms);
        first.reset();
    });
    EXPECT_TRUE(FileLock(dir.file("bot.zlk"), 5s).Obtained());
    // The thread refers to first, so it has to finish before the test's locals go away.
    release.join();
}

TEST(FileLock, FollowsAFileThatWasReplacedWhileItWaited) {
    TempDir dir;
    const std::string path = dir.file("bot.zlk");
    WriteFileBytes(path, "old");
    std::optional<FileLock> first(std::in_place, path);
    std::thread replaceThenRelease([&] {
        std::this_thread::sleep_for(100ms);
        OutputFile file;  // a writer renames its new file over the old one
        ASSERT_TRUE(file.Open(path, OutputFile::Mode::Binary));
        file.Write("new");
        // The replacement is committed before the lock is released, so a waiter on the old file
        // would wake up holding a file the path no longer names.
        ASSERT_TRUE(file.Commit());
        first.reset();
    });
    const FileLock second(path, 5s);
    replaceThenRelease.join();
    ASSERT_TRUE(second.Obtained());
    // The lock is on the file the path names now: a third holder must wait.
    EXPECT_FALSE(FileLock(path, 50ms).Obtained());
}

TEST(FileLock, NothingToLockIsNoObstacle) {
    TempDir dir;
    EXPECT_TRUE(FileLock(dir.file("missing.zlk"), 50ms).Obtained());
    EXPECT_TRUE(FileLock(dir.str(), 50ms).Obtained());  // a folder
}

}  // namespace
}  // namespace zelk
