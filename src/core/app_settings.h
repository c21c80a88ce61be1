// The program-wide settings and state that are not part of the bot.
#pragma once

#include <cstdint>

namespace zelk {

inline constexpr int kBaseDirSize = 80;
inline constexpr int kBotFoldSize = 32;
inline constexpr int kZelkDirSize = 80;

// "EMPTY" in BotFold: no bot folder chosen, the cleaned bot name is used.
inline constexpr const char kBotFoldEmpty[] = "EMPTY";

struct AppSettings {
    std::int32_t CurrentSkill;        // game skill 1, 4 or 5 of the characteristic editors
    std::int32_t CurrentWeightSkill;  // game skill of the weight and chat-convo editors
    char BaseDir[kBaseDirSize];       // generation base folder (saved)
    char BotFold[kBotFoldSize];       // bot folder below BaseDir, "EMPTY" = cleaned name
    char ZelkDir[kZelkDirSize];       // folder of the project-file dialogs (saved)
    bool TabSkill;                    // weights, chat and their files per skill level (saved)
    bool BothTabs;                    // second skill tab for the weight editors (saved)
    bool FineTune;                    // sliders move freely instead of snapping (saved)
    bool ApplyAll;                    // editors offer "Apply to All" (saved)
    bool OkCancel;                    // confirmation messages (saved)
    bool BuildFold;                   // generation builds botfiles/bots/scripts (saved)
    bool UseBotFold;                  // generation uses the bot's own folder (saved)
    std::int32_t BotFoldSet;          // 1 after the user confirmed a changed bot folder
};

// Sets every field to its default.
void SetSettingsDefaults(AppSettings& settings);

// The block the weight editors and the chat convos editor edit: the level of
// CurrentWeightSkill when weights are per level (TabSkill), otherwise skill
// 1's block, the only one the game's files are written from.
int WeightEditBlock(const AppSettings& settings);

}  // namespace zelk
