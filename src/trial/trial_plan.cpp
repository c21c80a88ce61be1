#include "trial/trial_plan.h"

#include "core/game_file_kinds.h"
#include "generate/generation_texts.h"
#include "package/bot_package.h"
#include "read/chat_file_reader.h"

namespace zelk {
namespace {

const PackageEntry* FindEntry(const std::vector<PackageEntry>& entries, const std::string& path) {
    for (const PackageEntry& entry : entries) {
        if (entry.path == path) return &entry;
    }
    return nullptr;
}

// The lines the chat file holds, read back by the game's syntax. Each one
// counts, also one that reading it into a bot would leave out (a line whose
// placeholders read back as longer names no longer fits its slot): the game
// holds it all the same.
void CountWrittenLines(const std::vector<PackageEntry>& entries, SkillPlan& plan) {
    const PackageEntry* file = FindEntry(entries, "botfiles/" + plan.chatFile);
    if (file == nullptr) return;
    const ChatFileRead read = ReadChatFile(file->bytes, plan.chatName);
    for (int type = 0; type < kChatTypeCount; ++type) plan.writtenLines[type] = read.responses[type];
}

}  // namespace

TrialPlan PlanTrial(const BotRecord& bot, const AppSettings& settings, const std::vector<int>& skills) {
    TrialPlan plan;
    BotPackageEntries collected = CollectBotEntries(bot, settings);
    if (!collected.refusal.empty()) {
        plan.refusal = std::move(collected.refusal);
        return plan;
    }
    plan.entries = std::move(collected.entries);
    const GenerationTexts texts = ReadGenerationTexts(bot, settings.TabSkill);
    plan.botName = texts.name;
    plan.characteristicFile = std::string(kBotsFolder) + "/" + texts.mainFileName;
    for (int skill : skills) {
        const LevelTexts& level = texts.levels[EditedBlockOfSkill(skill)];
        SkillPlan skillPlan;
        skillPlan.skill = skill;
        skillPlan.itemFile = level.item.relative;
        skillPlan.weaponFile = level.weapon.relative;
        skillPlan.chatFile = level.chat.relative;
        skillPlan.chatName = level.chatName;
        CountWrittenLines(plan.entries, skillPlan);
        plan.skills.push_back(std::move(skillPlan));
    }
    return plan;
}

}  // namespace zelk
