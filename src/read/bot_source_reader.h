// Reading a bot back from the game's files: the bot entry file leads to the
// characteristic file, whose three skill sections name the weight and chat
// files of each level. Everything is read into a fresh default bot, which
// replaces the target only when the whole set was read.
#pragma once

#include <string>

#include "core/bot_record.h"

namespace zelk {

// The outcome of reading a bot back. The codes of a level's files are
// computed from the block (below), so not every value has a name.
enum class [[nodiscard]] SourceReadResult : int {
    Read = 0,
    MainFileNotOpened = 10,
    SkillNotFound = 11,
    SkillBraceNotFound = 12,
    BotFileNotOpened = 110,
};
inline constexpr SourceReadResult kSourceRead = SourceReadResult::Read;
inline constexpr SourceReadResult kSourceMainFileNotOpened = SourceReadResult::MainFileNotOpened;
inline constexpr SourceReadResult kSourceSkillNotFound = SourceReadResult::SkillNotFound;
inline constexpr SourceReadResult kSourceSkillBraceNotFound = SourceReadResult::SkillBraceNotFound;
inline constexpr SourceReadResult kSourceBotFileNotOpened = SourceReadResult::BotFileNotOpened;

// The codes of the files of block 0, 1, 2 (skill 1, 4, 5).
constexpr SourceReadResult ItemWeightsNotOpened(int block) { return SourceReadResult(20 + 10 * block); }    // 20, 30, 40
constexpr SourceReadResult WeaponWeightsNotOpened(int block) { return SourceReadResult(50 + 10 * block); }  // 50, 60, 70
constexpr SourceReadResult ChatFileNotOpened(int block) { return SourceReadResult(80 + 10 * block); }       // 80, 90, 100
// A chat situation with more than ten response lines in the chat file.
constexpr SourceReadResult TooManyResponses(int block) { return SourceReadResult(1 + 81 * block); }         // 1, 82, 163

// The block whose chat file has too many responses, or -1 for other codes.
int TooManyResponsesBlock(SourceReadResult code);

// Reads the bot whose bot entry file is botPath. On Read the target holds the
// bot read; on any other code it is unchanged. For the too-many-responses
// codes, overfullChatType (when given) receives the chat situation's number.
SourceReadResult ReadBotSource(BotRecord& target, const std::string& botPath, int* overfullChatType = nullptr);

}  // namespace zelk
