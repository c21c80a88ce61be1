// What the game cannot read, found before anything is generated: a text
// with a character its place in the files cannot carry (text_rules.h), a
// file name that would leave the chosen folder, a name with nothing to name
// the files by, a negative characteristic (the game drops the skill level)
// and a negative weight (it loses its sign).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bot_record.h"
#include "generate/generation_texts.h"

namespace zelk {

// The message for the first value the files would carry that the game
// cannot read ("Source not created, attack skill of skill 4 is negative"),
// or nothing. Only what is written counts: with perSkill clear the weights,
// file names, chat name and chat lines of blocks 1 and 2 are not written and
// not checked. The texts are those read for the generation with the same
// perSkill.
std::optional<std::string> FindUnreadableValue(const BotRecord& bot, const GenerationTexts& texts, bool perSkill);

}  // namespace zelk
