#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/output_file.h"
#include "support/ended_process.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// Sorted because directory_iterator promises no order. Only direct children are listed, and links
// by their own names, so a dangling link counts too.
std::vector<std::string> FolderEntries(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Nothing looks at Write by itself, so a failed write has to surface in Commit's result. False
// does not tell a refused Open from a failed Commit. The object is destroyed on return, so its
// cleanup is done before the caller lists the folder.
bool WriteWhole(const std::string& path, OutputFile::Mode mode, std::string_view bytes) {
    OutputFile file;
    if (!file.Open(path, mode)) return false;
    file.Write(bytes);
    return file.Commit();
}

TEST(OutputFile, LineEndsAndBytes) {
    TempDir dir;
    // Each \n gets its own \r, also in the empty line: 6 bytes go in and 9 come out.
    ASSERT_TRUE(WriteWhole(dir.file("text.c"), OutputFile::Mode::CrLf, "a\nb\n\nc"));
    EXPECT_EQ(ReadFileBytes(dir.file("text.c")), "a\r\nb\r\n\r\nc");

    // The length 7 keeps the bytes behind the embedded null; without it the string would end after
    // y. A bare \n and a \r\n are both present, so a line-end conversion in either direction would
    // show.
    const std::string binary("x\ny\0z\r\n", 7);
    ASSERT_TRUE(WriteWhole(dir.file("image.zlk"), OutputFile::Mode::Binary, binary));
    EXPECT_EQ(ReadFileBytes(dir.file("image.zlk")), binary);
    EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"image.zlk", "text.c"}));
}

TEST(OutputFile, ReplacesAnExistingFileKeepingItsMode) {
    TempDir dir;
    const std::string path = dir.file("zelk.ini");
    // The 28 old bytes outlast the 5 new ones, so writing over them without truncation would leave
    // a tail.
    WriteFileBytes(path, "old contents that are longer");
    // 0640 is neither the usual 0644 of a new file nor an owner-only 0600, so finding it
    // afterwards means it was carried over from the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteWhole(path, OutputFile::Mode::CrLf, "new\n"));
    EXPECT_EQ(ReadFileBytes(path), "new\r\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(OutputFile, SymlinkReplacesItsTargetNotTheLink) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    WriteFileBytes(dir.file("real/bot.zlk"), "old");
    // The relative target counts from the link's folder, not from the current folder, and the
    // writer has to resolve it that way.
    fs::create_symlink("real/bot.zlk", dir.file("link.zlk"));
    ASSERT_TRUE(WriteWhole(dir.file("link.zlk"), OutputFile::Mode::Binary, "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.zlk")));
    EXPECT_EQ(ReadFileBytes(dir.file("real/bot.zlk")), "new");

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("real/later.zlk", dir.file("dangling.zlk"));
    ASSERT_TRUE(WriteWhole(dir.file("dangling.zlk"), OutputFile::Mode::Binary, "made"));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.zlk")));
    EXPECT_EQ(ReadFileBytes(dir.file("real/later.zlk")), "made");
}

TEST(OutputFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("defbot.ini");
    WriteFileBytes(path, "previous bot");

    // A file-size limit makes the writes fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the oversized write return an error
    // that the code can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops. The hard limit stays, so the old value can be set again without
    // privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and judged only after the limit and the handler are restored, because
    // both apply to the whole process, test output included.
    const bool committed = WriteWhole(path, OutputFile::Mode::Binary, std::string(100000, 'b'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(committed);
    EXPECT_EQ(ReadFileBytes(path), "previous bot");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"defbot.ini"});
}

TEST(OutputFile, UncommittedFileIsAbandoned) {
    TempDir dir;
    const std::string path = dir.file("bot.zlk");
    WriteFileBytes(path, "keep");
    {
        // The block ends the object's life without Commit, so its destructor has to discard the
        // half-written data before the folder is checked.
        OutputFile file;
        ASSERT_TRUE(file.Open(path, OutputFile::Mode::Binary));
        file.Write("half");
    }
    EXPECT_EQ(ReadFileBytes(path), "keep");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"bot.zlk"});
}

TEST(OutputFile, PlacesThatCannotBeWritten) {
    TempDir dir;
    OutputFile file;
    EXPECT_FALSE(file.Open(dir.file("missing/bot.zlk"), OutputFile::Mode::Binary));
    EXPECT_FALSE(file.Open(dir.str(), OutputFile::Mode::Binary));  // a folder
    // After two refused opens there is nothing to commit, and that must count as failure, not as
    // an empty success.
    EXPECT_FALSE(file.Commit());

    // The skip ends the test here, so root still runs the checks above.
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    WriteFileBytes(dir.file("locked.zlk"), "locked");
    // Renaming a new file over this one needs write permission on the folder only, which is there.
    // The refusal must therefore come from looking at the file's own permission.
    fs::permissions(dir.file("locked.zlk"), fs::perms::owner_read);
    EXPECT_FALSE(file.Open(dir.file("locked.zlk"), OutputFile::Mode::Binary));
    EXPECT_EQ(ReadFileBytes(dir.file("locked.zlk")), "locked");

    fs::create_directory(dir.file("readonly"));
    // Read and execute let the folder be entered and listed, but no new entry can be made in it.
    fs::permissions(dir.file("readonly"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(file.Open(dir.file("readonly/bot.zlk"), OutputFile::Mode::Binary));
}

TEST(OutputFile, DeviceIsWrittenInPlaceAndItsFailureReported) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    fs::create_symlink("/dev/full", dir.file("full.zlk"));
    // /dev/full accepts the open and fails writes for lack of space, so the error can only appear
    // after Open has succeeded.
    EXPECT_FALSE(WriteWhole(dir.file("full.zlk"), OutputFile::Mode::Binary, std::string(70000, 'x')));
    EXPECT_TRUE(fs::is_symlink(dir.file("full.zlk")));
    // A process with enough rights could rename a plain file over the device; this shows that the
    // device is still there.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"full.zlk"});
    EXPECT_TRUE(WriteWhole("/dev/null", OutputFile::Mode::CrLf, "nothing\n"));
}

TEST(OutputFile, RefusesAFifoAndALinkToItselfWithoutWaiting) {
    TempDir dir;
    // Opening a FIFO for writing normally blocks until a reader comes, and none ever does here, so
    // a plain open would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("fifo.zlk").c_str(), 0600), 0);
    // Following this link by hand without a bound would never end.
    fs::create_symlink("loop.zlk", dir.file("loop.zlk"));
    OutputFile file;
    EXPECT_FALSE(file.Open(dir.file("fifo.zlk"), OutputFile::Mode::Binary));
    EXPECT_FALSE(file.Open(dir.file("loop.zlk"), OutputFile::Mode::Binary));
    EXPECT_TRUE(fs::is_fifo(dir.file("fifo.zlk")));
    EXPECT_EQ(fs::read_symlink(dir.file("loop.zlk")), "loop.zlk");
    EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"fifo.zlk", "loop.zlk"}));
}

TEST(OutputFile, RemovesTheTemporaryFilesOfEndedWritersOfTheSameTarget) {
    TempDir dir;
    const std::string ended = std::to_string(test::EndedProcess());
    const std::string running = std::to_string(::getpid());
    for (const std::string& name :
         {"bot.zlk.zelk-tmp-" + ended + "-a1B2c3", "bot.zlk.zelk-tmp-" + running + "-a1B2c3",
          "other.zlk.zelk-tmp-" + ended + "-a1B2c3", "bot.zlk.zelk-tmp-" + ended + "-long-name",
          std::string("bot.zlk.zelk-tmp-notes")}) {
        WriteFileBytes(dir.file(name), "left behind");
    }
    ASSERT_TRUE(WriteWhole(dir.file("bot.zlk"), OutputFile::Mode::Binary, "bot"));
    std::vector<std::string> kept{"bot.zlk", "bot.zlk.zelk-tmp-" + ended + "-long-name",
                                  "bot.zlk.zelk-tmp-" + running + "-a1B2c3", "bot.zlk.zelk-tmp-notes",
                                  "other.zlk.zelk-tmp-" + ended + "-a1B2c3"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(FolderEntries(dir), kept);
}

TEST(OutputFile, TemporaryFileIsNamedAfterItsTargetAndWriter) {
    TempDir dir;
    OutputFile file;
    ASSERT_TRUE(file.Open(dir.file("bot.zlk"), OutputFile::Mode::Binary));
    const std::vector<std::string> entries = FolderEntries(dir);
    // The target does not exist before Commit, so the single entry is the temporary file. The
    // check is fatal because entries[0] is read next.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with("bot.zlk.zelk-tmp-" + std::to_string(::getpid()) + "-")) << entries[0];
}

}  // namespace
}  // namespace zelk
