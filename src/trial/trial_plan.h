// What a trial in the game expects of a bot: its package, the name the game
// adds it by, and for each skill tried the files its characteristic file
// names and the number of chat lines its chat file holds per situation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "package/package_archive.h"

namespace zelk {

// The skills a trial tries unless told otherwise, in turn.
inline constexpr std::array<int, kSkillLevels> kTrialSkills = {1, 4, 5};

struct SkillPlan {
    int skill = 0;
    std::string itemFile;  // as the characteristic file names them, "bots/x_i.c"
    std::string weaponFile;
    std::string chatFile;
    std::string chatName;
    std::array<int, kChatTypeCount> writtenLines{};  // per situation, in ChatTypes order
};

struct TrialPlan {
    std::vector<std::string> refusal;  // why the bot cannot be packed (Create source's messages); empty when it can
    std::vector<PackageEntry> entries;
    std::string botName;             // as the bot entry file names it: what addbot is given
    std::string characteristicFile;  // as the bot entry file names it, "bots/x_c.c"
    std::vector<SkillPlan> skills;   // in the order tried
};

// The plan for the skills given (each 1, 4 or 5), from the package the
// bot's files make with these settings (see CollectBotEntries).
TrialPlan PlanTrial(const BotRecord& bot, const AppSettings& settings, const std::vector<int>& skills);

}  // namespace zelk
