// Whether a 68532-byte image is plausibly a project file: every text ends
// inside its field, as in every file the program writes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

struct FaultCase {
    const char* label;
    std::function<void(BotRecord&)> change;
    std::optional<std::string> fault;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

class ProjectFileFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ProjectFileFaultTest, NamesTheFirstTextWithoutItsEnd) {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    GetParam().change(*bot);
    EXPECT_EQ(FindProjectFileFault(*bot), GetParam().fault);

    // The checked read refuses such a file and leaves the open bot alone.
    TempDir dir;
    WriteFileBytes(dir.path() / "bot.zlk", std::string(reinterpret_cast<const char*>(bot.get()), sizeof *bot));
    auto open = std::make_unique<BotRecord>();
    std::memset(open.get(), 0x3C, sizeof *open);
    const auto before = std::make_unique<BotRecord>(*open);
    std::string why;
    const ProjectFileResult result = ReadCheckedProjectFile(*open, dir.file("bot.zlk"), &why);
    EXPECT_EQ(result, GetParam().fault ? ProjectFileResult::NotProjectFile : ProjectFileResult::Ok);
    EXPECT_EQ(why, GetParam().fault.value_or(""));
    EXPECT_EQ(std::memcmp(open.get(), GetParam().fault ? before.get() : bot.get(), sizeof *open), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Images, ProjectFileFaultTest,
    testing::Values(
        FaultCase{"DefaultBot", [](BotRecord&) {}, std::nullopt},
        FaultCase{"TextsFullToTheirLastCharacter",
                  [](BotRecord& bot) { std::memset(bot.name, 'n', sizeof bot.name - 1); }, std::nullopt},
        FaultCase{"Name", [](BotRecord& bot) { std::memset(bot.name, 'n', sizeof bot.name); },
                  "name has no end inside its 20 bytes"},
        FaultCase{
            "ChatNameOfSkill4",
            [](BotRecord& bot) { std::memset(bot.skills[1].chat.chat_name, 'c', sizeof bot.skills[1].chat.chat_name); },
            "skill 4 chat_name has no end inside its " + std::to_string(kFileFieldSize) + " bytes"},
        FaultCase{"ChatLineOfSkill5",
                  [](BotRecord& bot) { std::memset(bot.skills[2].chat.chat_lines[1][2], 'x', kChatLineSize); },
                  "skill 5 chat line game_exit 3 has no end inside its " + std::to_string(kChatLineSize) + " bytes"},
        FaultCase{"NotesOfTheSize", [](BotRecord& bot) { std::memset(&bot, 'n', sizeof bot); },
                  "name has no end inside its 20 bytes"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zelk::test
