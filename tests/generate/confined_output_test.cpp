// A project file made elsewhere cannot make Create source write outside the
// chosen base folder: every file name that would leave it is refused before
// anything is created, and a backslash is a slash inside the base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record_fields.h"
#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// Every kind of name that leaves the botfiles folder or names no file.
const char* const kHostileNames[] = {
    "../../../../../../x",
    "..\\..\\..\\x",
    "bots/../../../x",
    "..",
    "/tmp/x",
    "\\x",
    "C:\\x",
    "c:x",
    "bots//x",
    "bots/",
    "x\n/../y",
};

const FieldId kFileFields[] = {FieldId::main_file, FieldId::item_file, FieldId::weapon_file, FieldId::chat_file};

// Every path below parent that is not base or below it.
std::vector<std::string> OutsideBase(const fs::path& parent, const fs::path& base) {
    std::vector<std::string> outside;
    for (const auto& entry : fs::recursive_directory_iterator(parent)) {
        const std::string path = entry.path().string();
        if (path != base.string() && !path.starts_with(base.string() + "/")) outside.push_back(path);
    }
    return outside;
}

TEST_F(GenerationTest, HostileFileNamesCreateNothingOutsideTheBase) {
    for (const FieldId id : kFileFields) {
        const RecordField& field = Field(id);
        const int blocks = InSkillBlock(field) ? kSkillLevels : 1;
        for (int block = 0; block < blocks; ++block) {
            for (const char* name : kHostileNames) {
                SCOPED_TRACE(std::string(field.name) + " of block " + std::to_string(block) + ": " + name);
                TempDir parent;
                const fs::path base = parent.path() / "base";
                fs::create_directory(base);
                auto bot = TesterBot();
                ASSERT_TRUE(StoreFieldText(field.text(*bot, block, 0), field.width, name));
                AppSettings settings = SettingsWithBase(base.string());
                settings.TabSkill = true;
                ScriptedPrompter prompter;

                EXPECT_FALSE(CreateSource(*bot, settings, prompter));
                ASSERT_EQ(prompter.messages.size(), 1u);
                EXPECT_TRUE(prompter.messages[0].text.starts_with("Source not created, ")) << prompter.messages[0].text;
                EXPECT_EQ(OutsideBase(parent.path(), base), std::vector<std::string>{});
                EXPECT_TRUE(fs::is_empty(base));
            }
        }
    }
}

// Also: a name without ".c" is named with the ".c" of the file written.
TEST_F(GenerationTest, BackslashesInFileNamesAreSlashesInsideTheBase) {
    TempDir parent;
    const fs::path base = parent.path() / "base";
    fs::create_directory(base);
    auto bot = TesterBot();
    SetText(bot->main_file, "tester_c");
    SetText(bot->skills[1].items.item_file, "bots\\myitems");
    AppSettings settings = SettingsWithBase(base.string());
    settings.TabSkill = true;
    ScriptedPrompter prompter;

    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << prompter.MessageTexts().at(0);
    EXPECT_EQ(OutsideBase(parent.path(), base), std::vector<std::string>{});
    const fs::path botfiles = base / "tester/botfiles";
    EXPECT_TRUE(fs::exists(botfiles / "bots/myitems.c"));
    const std::string main = ReadFileBytes(botfiles / "bots/tester_c.c");
    EXPECT_NE(main.find("\tCHARACTERISTIC_ITEMWEIGHTS\t\t\t\t\t\"bots/myitems.c\"\r\n"), std::string::npos);
    const std::string entry = ReadFileBytes(base / "tester/scripts/tester.bot");
    EXPECT_NE(entry.find("aifile\t\tbots/tester_c.c\r\n"), std::string::npos) << entry;
}

// Without per-skill files the one chat file holds skill 1's chat, and every
// skill section names that chat.
TEST_F(GenerationTest, OneChatFileNamesOneChat) {
    TempDir base;
    auto bot = TesterBot();
    SetText(bot->skills[0].chat.chat_name, "first");
    SetText(bot->skills[1].chat.chat_name, "fourth");
    AppSettings settings = SettingsWithBase(base.str());
    settings.TabSkill = false;
    ScriptedPrompter prompter;

    ASSERT_TRUE(CreateSource(*bot, settings, prompter));
    const std::string main = ReadFileBytes(base.path() / "tester/botfiles/bots/tester_c.c");
    std::size_t named = 0;
    for (std::size_t at = main.find("CHARACTERISTIC_CHAT_NAME"); at != std::string::npos;
         at = main.find("CHARACTERISTIC_CHAT_NAME", at + 1)) {
        EXPECT_EQ(main.substr(main.find('"', at), 7), "\"first\"");
        ++named;
    }
    EXPECT_EQ(named, 3u);
    EXPECT_NE(ReadFileBytes(base.path() / "tester/botfiles/bots/tester_t.c").find("chat \"first\"\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace zelk::test
