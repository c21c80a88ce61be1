#include "support/game_fixture.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

std::string FixtureTree(const std::string& tree) { return std::string(ZELK_FIXTURES) + "/game/" + tree; }

}  // namespace

void WriteRawZip(const std::string& path, const ZipMembers& members) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << path;
    for (const auto& [name, bytes] : members) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0) << path;
}

ZipMembers TreeMembers(const std::string& tree) {
    ZipMembers members;
    const fs::path root = FixtureTree(tree);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        members.emplace_back(fs::relative(entry.path(), root).generic_string(), ReadFileBytes(entry.path()));
    }
    return members;
}

GameFixture::GameFixture() {
    fs::copy(FixtureTree("loose"), dir_.path(), fs::copy_options::recursive);
    // The bytes must outlive the archive until it is closed.
    const ZipMembers first = TreeMembers("pak0");
    const ZipMembers second = TreeMembers("Pak1");
    WriteRawZip(Path("pak0.pk3"), first);
    WriteRawZip(Path("Pak1.pk3"), second);
}

}  // namespace zelk::test
