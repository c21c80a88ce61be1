#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "package/package_entries.h"
#include "package/package_env.h"
#include "package/package_file.h"
#include "package/shell_command.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

const std::string kOldArchive = "the package the user shipped last week";

// A folder's entries, not descending: each file with its bytes, each link
// with where it points.
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string& what = entries[entry.path().filename().string()];
        // Links are tested first because is_directory follows them. A link to /dev/full would
        // otherwise end up in the last branch, where reading the device would never reach an end.
        if (entry.is_symlink()) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            what = "folder";
        } else {
            what = "file: " + ReadFileBytes(entry.path());
        }
    }
    return entries;
}

TEST(PackageFile, ReplacesTheOldArchiveWithTheOneBuilt) {
    ScopedEnvironment environment;
    // WritePackage and BuildPackage each build an archive here. Without a fixed time the two
    // builds could fall into different seconds and differ.
    environment.Set("SOURCE_DATE_EPOCH", "1700000000");
    TempDir dir;
    WriteFileBytes(dir.file("tester.pk3"), kOldArchive);

    ASSERT_EQ(WritePackage(dir.file("tester.pk3"), BotEntries()), PackageResult::Done);
    std::string built;
    ASSERT_EQ(BuildPackage(BotEntries(), built), PackageResult::Done);
    // Comparing the whole listing also shows that no other file was left beside the package.
    EXPECT_EQ(Entries(dir.path()), (std::map<std::string, std::string>{{"tester.pk3", "file: " + built}}));
}

struct RefusalCase {
    const char* label;
    std::vector<PackageEntry> entries;
    PackageResult expected;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.label; }

class PackageFileRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PackageFileRefusalTest, WritesNothing) {
    TempDir dir;
    WriteFileBytes(dir.file("old.pk3"), kOldArchive);
    const auto before = Entries(dir.path());
    // The same entries go to a path that holds an old archive and to one that does not exist: the
    // first must keep its bytes, the second must not appear.
    EXPECT_EQ(WritePackage(dir.file("old.pk3"), GetParam().entries), GetParam().expected);
    EXPECT_EQ(WritePackage(dir.file("new.pk3"), GetParam().entries), GetParam().expected);
    EXPECT_EQ(Entries(dir.path()), before);
}

// The extra entry goes last, so the refusal has to come after a run of acceptable entries and
// still leave nothing written.
std::vector<PackageEntry> WithEntry(PackageEntry extra) {
    std::vector<PackageEntry> entries = BotEntries();
    entries.push_back(std::move(extra));
    return entries;
}

INSTANTIATE_TEST_SUITE_P(Entries, PackageFileRefusalTest,
                         ::testing::Values(RefusalCase{"ParentFolder", WithEntry({"botfiles/../../tester.bot", "x"}),
                                                       PackageResult::RefusedPath},
                                           RefusalCase{"ControlCharacter", WithEntry({"scripts/tester\r.bot", "x"}),
                                                       PackageResult::RefusedPath},
                                           RefusalCase{"Twice", WithEntry({"scripts/tester.bot", "x"}),
                                                       PackageResult::DuplicatePath},
                                           RefusalCase{"Nothing", {}, PackageResult::NoEntries}),
                         [](const auto& info) { return std::string(info.param.label); });

enum class Fault { FileSizeLimit, MissingFolder, LinkToFullDevice };

// The names serve both as printed parameters and as test names, so they must stay unique and
// without spaces or punctuation.
const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::FileSizeLimit: return "FileSizeLimit";
        case Fault::MissingFolder: return "MissingFolder";
        default: return "LinkToFullDevice";
    }
}

void PrintTo(Fault fault, std::ostream* out) { *out << FaultName(fault); }

// Runs the write with the files it makes limited to a few bytes, so that
// it fails part way through, as on a full disk.
PackageResult WriteWithinFileSizeLimit(const std::string& path) {
    rlimit saved{};
    // Done is the answer the calling test does not accept, so a limit that cannot be read fails
    // the test instead of passing unnoticed.
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return PackageResult::Done;
    // By default SIGXFSZ ends the process; with the signal ignored, the write beyond the limit
    // returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. The noise entry alone has 4096 bytes that do not compress, so the archive is sure
    // to pass 1024.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const PackageResult result = WritePackage(path, BotEntries());
    // The limit holds for the whole process, so it is lifted before the signal gets its old
    // handling back and before the test writes any other file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

class PackageFileFaultTest : public ::testing::TestWithParam<Fault> {};

// Each fault stops root as well, so it runs under any user.
TEST_P(PackageFileFaultTest, ReportsTheFailureAndLeavesTheFolderAsItWas) {
    if (GetParam() == Fault::LinkToFullDevice && !fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full";
    TempDir dir;
    fs::path target = dir.path() / "tester.pk3";
    switch (GetParam()) {
        case Fault::FileSizeLimit: WriteFileBytes(target, kOldArchive); break;
        case Fault::MissingFolder:
            WriteFileBytes(dir.path() / "packages", "the user's file, where the folder would be");
            target = dir.path() / "packages" / "tester.pk3";
            break;
        case Fault::LinkToFullDevice: fs::create_symlink("/dev/full", target); break;
    }
    const auto before = Entries(dir.path());

    const PackageResult result = GetParam() == Fault::FileSizeLimit ? WriteWithinFileSizeLimit(target.string())
                                                                    : WritePackage(target.string(), BotEntries());
    EXPECT_EQ(result, GetParam() == Fault::MissingFolder ? PackageResult::OpenFailed : PackageResult::WriteFailed);
    EXPECT_EQ(Entries(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Faults, PackageFileFaultTest,
                         ::testing::Values(Fault::FileSizeLimit, Fault::MissingFolder, Fault::LinkToFullDevice),
                         [](const auto& info) { return std::string(FaultName(info.param)); });

// An independent unpacker checks every entry and lists them as given.
TEST(PackageFile, UnzipTestsAndListsTheWrittenArchive) {
    std::string ignored;
    if (!RunCommand("command -v unzip", ignored)) GTEST_SKIP() << "no unzip command here";
    TempDir dir;
    ASSERT_EQ(WritePackage(dir.file("tester.pk3"), BotEntries()), PackageResult::Done);

    std::string tested;
    // RunCommand captures standard output only; the redirection brings unzip's error messages into
    // the text shown on failure.
    EXPECT_TRUE(RunCommand("unzip -t '" + dir.file("tester.pk3") + "' 2>&1", tested)) << tested;
    std::string listed;
    // The option -Z1 prints bare names, one to a line in archive order, so the text can be
    // compared with the joined paths.
    ASSERT_TRUE(RunCommand("unzip -Z1 '" + dir.file("tester.pk3") + "'", listed));
    std::string expected;
    for (const std::string& path : PathsOf(BotEntries())) expected += path + "\n";
    EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace zelk::test
