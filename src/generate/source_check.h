// What the game cannot read, found before anything is generated: a double
// quote inside a text that the files put between quotes breaks the game's
// parse of the whole file (the bot silently becomes the default character),
// a negative characteristic makes the game drop the skill level, and a
// negative weight loses its sign.
#pragma once

#include <optional>
#include <string>

#include "core/bot_record.h"
#include "generate/generation_texts.h"

namespace zelk {

// The message for the first value the files would carry that the game
// cannot read ("Source not created, attack skill of skill 4 is negative"),
// or nothing. Only what is written counts: with perSkill clear the weights
// and file names of blocks 1 and 2 are not written and not checked.
// The texts are those read for the generation with the same perSkill.
std::optional<std::string> FindUnreadableValue(const BotRecord& bot, const GenerationTexts& texts,
                                               bool perSkill);

}  // namespace zelk
