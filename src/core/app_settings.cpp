/*
 * Sets the start values of the program's settings and picks the skill block that the weight
 * editors work on.
 */
#include "core/app_settings.h"

#include <cstring>

#include "core/bot_record.h"

namespace zelk {

void SetSettingsDefaults(AppSettings& settings) {
    settings.CurrentSkill = 1;
    settings.CurrentWeightSkill = 1;
    settings.BaseDir[0] = '\0';
    // The size includes the terminating NUL, so six bytes are copied into the 32 of BotFold.
    std::memcpy(settings.BotFold, kBotFoldEmpty, sizeof kBotFoldEmpty);
    settings.ZelkDir[0] = '\0';
    settings.TabSkill = false;
    settings.BothTabs = false;
    settings.FineTune = false;
    settings.ApplyAll = true;
    settings.OkCancel = false;
    settings.BuildFold = true;
    settings.UseBotFold = true;
    settings.BotFoldSet = 0;
}

int WeightEditBlock(const AppSettings& settings) {
    return settings.TabSkill ? EditedBlockOfSkill(settings.CurrentWeightSkill) : 0;
}

}  // namespace zelk
