// The editor's start on a settings file far larger than any settings file:
// it is not read, the editor says so and starts with the default settings.
#include "app_fixture.h"
#include "core/app_settings.h"
#include "core/bot_commands.h"
#include "settings/settings_file.h"

namespace zelk::test {
namespace {

TEST_F(MainWindowTest, ATooLargeSettingsFileIsNamedAndTheDefaultsAreUsed) {
    const std::string path = StartFolderFile(start.str(), "zelk.ini");
    WriteFileBytes(path, "TabSkill = true\r\n" + std::string(2 << 20, '\n'));
    Start();
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{SettingsFileMessage(prompter.PathText(path))});
    EXPECT_NE(prompter.MessageTexts().front().find(prompter.PathText(path)), std::string::npos);
    EXPECT_FALSE(settings.TabSkill);
    EXPECT_TRUE(settings.UseBotFold);
}

}  // namespace
}  // namespace zelk::test
