#include "support/golden_tree.h"

#include <cstdlib>

#include "support/temp_dir.h"

namespace zelk::test {

std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files[std::filesystem::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path());
    }
    return files;
}

void GenerationTest::SetUp() { ::setenv("SOURCE_DATE_EPOCH", kGoldenEpoch, 1); }

void GenerationTest::TearDown() { ::unsetenv("SOURCE_DATE_EPOCH"); }

}  // namespace zelk::test
