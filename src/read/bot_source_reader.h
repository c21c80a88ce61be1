// Reading a bot back from the game's files: the bot entry file leads to the
// characteristic file, whose three skill sections name the weight and chat
// files of each level. Everything is read into a fresh default bot, which
// replaces the target only when the whole set was read.
#pragma once

#include <string>

#include "core/bot_record.h"

namespace zelk {

inline constexpr int kSourceRead = 0;
inline constexpr int kSourceMainFileNotOpened = 10;
inline constexpr int kSourceSkillNotFound = 11;
inline constexpr int kSourceSkillBraceNotFound = 12;
inline constexpr int kSourceBotFileNotOpened = 110;

// The codes of the files of block 0, 1, 2 (skill 1, 4, 5).
constexpr int ItemWeightsNotOpened(int block) { return 20 + 10 * block; }    // 20, 30, 40
constexpr int WeaponWeightsNotOpened(int block) { return 50 + 10 * block; }  // 50, 60, 70
constexpr int ChatFileNotOpened(int block) { return 80 + 10 * block; }       // 80, 90, 100
// A chat situation with more than ten response lines in the chat file.
constexpr int TooManyResponses(int block) { return 1 + 81 * block; }         // 1, 82, 163

// The block whose chat file has too many responses, or -1 for other codes.
int TooManyResponsesBlock(int code);

// Reads the bot whose bot entry file is botPath. On 0 the target holds the
// bot read; on any other code it is unchanged. For the too-many-responses
// codes, overfullChatType (when given) receives the chat situation's number.
int ReadBotSource(BotRecord& target, const std::string& botPath, int* overfullChatType = nullptr);

}  // namespace zelk
