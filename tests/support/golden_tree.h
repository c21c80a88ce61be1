// Comparing what a generation wrote with the golden files: the tree of a
// folder as bytes, and the fixed instant the golden files were made at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace zelk::test {

// The instant every golden file's "Last update" line was made with:
// Sunday, April 16, 2000 at 20:13:02 UTC.
inline constexpr const char kGoldenEpoch[] = "955915982";

// Every file below the folder, by path relative to it ('/' separators).
std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder);

// Sets SOURCE_DATE_EPOCH to kGoldenEpoch for each test.
class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace zelk::test
