#include "support/bot_builders.h"

#include "core/bot_defaults.h"
#include "platform/paths.h"

namespace zelk::test {

std::unique_ptr<BotRecord> TesterBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    SetText(bot->name, "Tester");
    SetText(bot->main_file, "tester_c.c");
    return bot;
}

std::unique_ptr<BotRecord> FixtureBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    SetText(bot->name, "Sgt. Rock");
    SetText(bot->funname, "The Rock 100% o/");
    SetText(bot->skin, "red");
    SetText(bot->main_file, "sgtrock_c.c");

    SkillBlock& skill1 = bot->skills[0];
    skill1.attack_skill = 5;
    SetText(skill1.items.item_file, "bots/my_items");
    skill1.weapons.ww_shotgun = 0;
    auto& lines = skill1.chat.chat_lines;
    SetText(lines[0][0], "Hi #RANDOM_PLAYER#, I am #BOT_NAME#");
    SetText(lines[0][2], "He said gg");
    SetText(lines[2][0], "#BOT_NAME#");
    SetText(lines[11][0], "#LEVEL_NAME# is hot");
    SetText(lines[20][9], "C:\\temp 100% #ab#VICTIM_NAME#");
    SetText(lines[26][0], "#bot_name# # lone");
    SetText(lines[27][0], std::string(76, 'x') + "\\x\\");
    SetText(lines[27][1], "\xe9l\xe8ve 50% #");
    SetText(lines[27][2], "%s %i %n 100%");

    SkillBlock& skill4 = bot->skills[1];
    skill4.reactiontime = 1;
    SetText(skill4.chat.chat_name, "rocky");
    skill4.items.pw_quad = 1000;
    SetText(skill4.chat.chat_lines[1][0], "GG #FIRST_PLACE#, #LAST_PLACE# lost");

    SkillBlock& skill5 = bot->skills[2];
    skill5.view_maxchange = 0;
    skill5.aim_skill = 999;
    SetText(skill5.weapons.weapon_file, "bots\\heavy_w.c");
    skill5.items.flag_weight = 7;
    return bot;
}

AppSettings SettingsWithBase(const std::string& folder) {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    SetText(settings.BaseDir, folder + kPathSep);
    return settings;
}

}  // namespace zelk::test
