#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "package/archive_path.h"

namespace zelk {
namespace {

struct PathCase {
    std::string path;
    ArchivePathRefusal expected;
};

// GoogleTest finds this overload by argument lookup and prints the path as text instead of dumping
// the struct's bytes.
void PrintTo(const PathCase& path, std::ostream* out) { *out << ::testing::PrintToString(path.path); }

class ArchivePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ArchivePathTest, RefusesWhatCannotNameAFileBelowTheBaseFolder) {
    EXPECT_EQ(CheckArchivePath(GetParam().path), GetParam().expected) << GetParam().path;
}

using enum ArchivePathRefusal;

INSTANTIATE_TEST_SUITE_P(
    Paths, ArchivePathTest,
    ::testing::Values(PathCase{"botfiles/bots/tester_c.c", None}, PathCase{"scripts/tester.bot", None},
                      PathCase{"tester.bot", None}, PathCase{"botfiles/..c/x...c", None},
                      PathCase{"botfiles/bots/caf\xE9_c.c", None},  // a Latin-1 name
                      PathCase{"", Empty}, PathCase{"/scripts/tester.bot", Absolute}, PathCase{"/", Absolute},
                      PathCase{"botfiles//tester_c.c", EmptyComponent}, PathCase{"botfiles/", EmptyComponent},
                      PathCase{"..", ParentComponent}, PathCase{"../tester.bot", ParentComponent},
                      PathCase{"botfiles/../../tester.bot", ParentComponent}, PathCase{"scripts/..", ParentComponent},
                      PathCase{"botfiles\\bots\\tester_c.c", Backslash}, PathCase{"..\\tester.bot", Backslash},
                      PathCase{"scripts/tester\n.bot", ControlCharacter},
                      PathCase{"scripts/tester\t.bot", ControlCharacter},
                      PathCase{std::string("scripts/tester\0.bot", 19), ControlCharacter},
                      PathCase{"scripts/tester\x7F.bot", ControlCharacter}));

}  // namespace
}  // namespace zelk
