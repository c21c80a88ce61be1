#include "package/game_layout.h"

#include <gtest/gtest.h>

#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "support/scripted_prompter.h"

namespace zelk::test {

Files GeneratedWithGameLayout(const BotRecord& bot, bool perSkill, const std::filesystem::path& base) {
    std::filesystem::create_directories(base);
    AppSettings settings = SettingsWithBase(base.string());
    settings.BuildFold = true;
    settings.UseBotFold = false;
    settings.TabSkill = perSkill;
    ScriptedPrompter prompter;
    EXPECT_TRUE(CreateSource(bot, settings, prompter)) << testing::PrintToString(prompter.MessageTexts());
    return ReadTree(base);
}

Files FilesOf(const std::vector<ZipEntry>& entries) {
    Files files;
    // A path that occurs twice keeps only its last bytes, so comparing the maps shows neither
    // duplicates nor entry order.
    for (const ZipEntry& entry : entries) files[entry.path] = entry.bytes;
    return files;
}

}  // namespace zelk::test
