#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "package/package_archive.h"
#include "package/package_entries.h"
#include "package/package_env.h"
#include "package/zip_contents.h"

namespace zelk::test {
namespace {

std::string Build(const std::vector<PackageEntry>& entries) {
    // The string starts with old text, so a build that appended to it instead of replacing it
    // would spoil what the tests read.
    std::string archive = "stale";
    EXPECT_EQ(BuildPackage(entries, archive), PackageResult::Done);
    return archive;
}

TEST(PackageArchive, HoldsExactlyTheEntriesInOrderEachDeflated) {
    const std::vector<PackageEntry> entries = BotEntries();
    const std::vector<ZipEntry> read = ReadZip(Build(entries));

    std::vector<std::string> readPaths;
    for (const ZipEntry& entry : read) readPaths.push_back(entry.path);
    // This has to stop the test on a mismatch: the loop below indexes read by the positions of
    // entries and would run past its end if entries were missing.
    ASSERT_EQ(readPaths, PathsOf(entries));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].path);
        EXPECT_EQ(read[i].bytes, entries[i].bytes);
        EXPECT_EQ(read[i].method, ZIP_CM_DEFLATE);
        EXPECT_EQ(read[i].extraFields, 0);  // nothing that could vary from one run to the next
    }
}

// Whatever the time zone and the moment of the build, a fixed
// SOURCE_DATE_EPOCH gives the same bytes; another instant gives other ones,
// since it is stored.
TEST(PackageArchive, FixedEpochGivesTheSameBytesInEveryTimeZone) {
    ScopedEnvironment environment;
    environment.Set("SOURCE_DATE_EPOCH", "1700000000");
    environment.Set("TZ", "UTC0");
    const std::string first = Build(BotEntries());
    // A zip entry's basic time field carries no zone, so a build that used local time would store
    // other bytes here. In POSIX notation JST-9 is nine hours ahead of UTC.
    environment.Set("TZ", "JST-9");
    const std::string second = Build(BotEntries());
    EXPECT_FALSE(first.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary archives.
    EXPECT_TRUE(first == second) << "the two builds differ";

    environment.Set("SOURCE_DATE_EPOCH", "1800000000");
    EXPECT_FALSE(Build(BotEntries()) == first);
}

struct EpochCase {
    const char* epoch;
    std::time_t stored;  // zip times hold even seconds from 1980 to 2107
};

void PrintTo(const EpochCase& epoch, std::ostream* out) { *out << "SOURCE_DATE_EPOCH=" << epoch.epoch; }

class PackageTimeTest : public ::testing::TestWithParam<EpochCase> {};

TEST_P(PackageTimeTest, EveryEntryHasTheFixedInstant) {
    ScopedEnvironment environment;
    environment.Set("SOURCE_DATE_EPOCH", GetParam().epoch);
    environment.Set("TZ", "UTC0");  // libzip reads the time back as local time
    for (const ZipEntry& entry : ReadZip(Build(BotEntries()))) {
        EXPECT_EQ(entry.time, GetParam().stored) << entry.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Epochs, PackageTimeTest,
                         ::testing::Values(EpochCase{"946684800", 946684800},      // 2000-01-01 00:00:00
                                           EpochCase{"1700000001", 1700000000},    // an odd second
                                           EpochCase{"0", 315532800},              // 1980-01-01 00:00:00
                                           EpochCase{"5000000000", 4354819198}));  // 2107-12-31 23:59:58

TEST(PackageArchive, WithoutEpochEntriesHaveTheCurrentTime) {
    ScopedEnvironment environment;
    environment.Unset("SOURCE_DATE_EPOCH");
    environment.Set("TZ", "UTC0");
    const std::time_t before = std::time(nullptr);
    const std::string archive = Build(BotEntries());
    const std::time_t after = std::time(nullptr);
    for (const ZipEntry& entry : ReadZip(archive)) {
        // Times are stored in steps of two seconds, rounded down: a build at 1700000001 is stored
        // as 1700000000, one less than before.
        EXPECT_GE(entry.time, before - 1) << entry.path;
        EXPECT_LE(entry.time, after) << entry.path;
    }
}

struct RefusalCase {
    const char* label;
    std::vector<PackageEntry> entries;
    PackageResult expected;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.label; }

class PackageRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PackageRefusalTest, GivesNoArchive) {
    // The old text has to be gone after a refusal, so a caller cannot take leftover bytes for an
    // archive.
    std::string archive = "stale";
    EXPECT_EQ(BuildPackage(GetParam().entries, archive), GetParam().expected);
    EXPECT_EQ(archive, "");
}

// One bad entry refuses the whole package, as in ParentFolder, where the first path is acceptable.
// The labels become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, PackageRefusalTest,
    ::testing::Values(
        RefusalCase{"Nothing", {}, PackageResult::NoEntries},
        RefusalCase{"ParentFolder", {{"scripts/tester.bot", "x"}, {"../tester_c.c", "y"}}, PackageResult::RefusedPath},
        RefusalCase{"Absolute", {{"/etc/tester.bot", "x"}}, PackageResult::RefusedPath},
        RefusalCase{"Backslash", {{"botfiles\\bots\\tester_c.c", "x"}}, PackageResult::RefusedPath},
        RefusalCase{"Twice", {{"scripts/tester.bot", "x"}, {"scripts/tester.bot", "y"}}, PackageResult::DuplicatePath}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zelk::test
