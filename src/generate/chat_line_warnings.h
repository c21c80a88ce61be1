// The warnings of a generation, given after the files were written: chat
// lines the game fills in with "[invalid var]", nothing or someone else, and
// chat lines the game's command path says differently from how they were
// typed. `--strict` refuses a bot that has any.
#pragma once

#include <string>
#include <vector>

#include "core/bot_record.h"

namespace zelk {

// Every warning of a generation, in the order they are shown: the chat
// lines whose placeholder their situation does not get, then one line for
// each written chat response that the players see changed by the game's
// command path, with each reason ("skill 1, Game Enter, response 2: \"see
// // you\" is said as \"see\": the text from // on, and from /* to */, is
// cut"). The placeholder warning is counted first and made that long at once.
std::vector<std::string> GenerationWarnings(const BotRecord& bot, bool perSkill);

}  // namespace zelk
