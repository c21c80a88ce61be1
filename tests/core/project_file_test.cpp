#include <gtest/gtest.h>

#include <filesystem>

#include "core/project_file.h"
#include "record_fixture.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::DistinctBot;
using test::ReadFileBytes;
using test::RecordBytes;
using test::TempDir;
using test::WriteFileBytes;

TEST(ProjectFile, RoundTripRestoresEveryByte) {
    TempDir dir;
    auto bot = DistinctBot();
    const std::string path = dir.file("mrbot.zlk");
    ASSERT_EQ(WriteProjectFile(*bot, path), ProjectFileResult::Ok);
    EXPECT_EQ(fs::file_size(path), kBotRecordSize);
    EXPECT_EQ(ReadFileBytes(path), RecordBytes(*bot));

    auto loaded = std::make_unique<BotRecord>();
    std::memset(loaded.get(), 0x77, sizeof(BotRecord));
    ASSERT_EQ(ReadProjectFile(*loaded, path), ProjectFileResult::Ok);
    EXPECT_EQ(RecordBytes(*loaded), RecordBytes(*bot));
    EXPECT_STREQ(loaded->skills[2].chat.chat_lines[27][9], "line 2.27.9 says \"hi\" to #BOT_NAME#");
}

TEST(ProjectFile, ShortFileLeavesTheBotAsItWas) {
    TempDir dir;
    auto bot = DistinctBot();
    const std::string before = RecordBytes(*bot);
    for (std::size_t size : {std::size_t{0}, std::size_t{100}, kBotRecordSize - 1}) {
        WriteFileBytes(dir.file("short.zlk"), std::string(size, 'x'));
        EXPECT_EQ(ReadProjectFile(*bot, dir.file("short.zlk")), ProjectFileResult::Short) << size;
        EXPECT_EQ(RecordBytes(*bot), before) << size;
    }
    EXPECT_EQ(ReadProjectFile(*bot, dir.file("missing.zlk")), ProjectFileResult::CannotOpen);
    EXPECT_EQ(ReadProjectFile(*bot, dir.str()), ProjectFileResult::CannotOpen);  // only a regular file is opened
    EXPECT_EQ(RecordBytes(*bot), before);
}

TEST(ProjectFile, LongerFileLoadsItsFirstRecord) {
    TempDir dir;
    auto bot = DistinctBot();
    WriteFileBytes(dir.file("long.zlk"), RecordBytes(*bot) + "trailing bytes");
    auto loaded = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*loaded, dir.file("long.zlk")), ProjectFileResult::Ok);
    EXPECT_EQ(RecordBytes(*loaded), RecordBytes(*bot));
}

TEST(ProjectFile, TextsWithoutTerminatorAreEndedInsideTheirField) {
    TempDir dir;
    WriteFileBytes(dir.file("raw.zlk"), std::string(kBotRecordSize, 'Q'));
    auto loaded = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*loaded, dir.file("raw.zlk")), ProjectFileResult::Ok);
    EXPECT_EQ(std::string(loaded->name), std::string(kNameSize - 1, 'Q'));
    EXPECT_EQ(std::string(loaded->skills[1].chat.chat_lines[3][4]), std::string(kChatLineSize - 1, 'Q'));
    EXPECT_EQ(loaded->skills[0].attack_skill, 0x51515151);
}

TEST(ProjectFile, FailedWritesReportTheirCode) {
    TempDir dir;
    auto bot = DistinctBot();
    EXPECT_EQ(WriteProjectFile(*bot, dir.file("no/such/folder/bot.zlk")), ProjectFileResult::CannotOpen);
    EXPECT_EQ(WriteProjectFile(*bot, dir.str()), ProjectFileResult::CannotOpen);  // a folder

    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string link = dir.file("full.zlk");
    fs::create_symlink("/dev/full", link);
    EXPECT_EQ(WriteProjectFile(*bot, link), ProjectFileResult::Short);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "/dev/full");
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(ProjectFile, WritingThroughASymlinkReplacesItsTarget) {
    TempDir dir;
    auto bot = DistinctBot();
    WriteFileBytes(dir.file("target.zlk"), "old");
    fs::create_symlink("target.zlk", dir.file("link.zlk"));
    ASSERT_EQ(WriteProjectFile(*bot, dir.file("link.zlk")), ProjectFileResult::Ok);
    EXPECT_TRUE(fs::is_symlink(dir.file("link.zlk")));
    EXPECT_EQ(ReadFileBytes(dir.file("target.zlk")), RecordBytes(*bot));
}

}  // namespace
}  // namespace zelk
