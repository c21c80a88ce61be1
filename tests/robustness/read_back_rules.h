// What the reader gives back of a bot whose game files were generated,
// derived from the bot that went in (both as zelk-cli shows them):
//
// - name, funname, gender, skin and main_file as they were; the model too.
//   Without a model the bot entry file names the cleaned bot name, which
//   comes back as the model (the game uses it).
// - Every characteristic of the three levels as it was.
// - chat_name as it was; one that the characteristic file names because the
//   writers derive it (the cleaned bot name, followed by the level's digit
//   when the files are per level) comes back empty.
// - Files per level carry each level's weights, chat lines and file names;
//   one set of files carries level 1's to all three levels, as the game uses
//   it. A file name the writers derive in that way of writing comes back
//   empty; any other as written.
// - A situation's chat lines come back in order without the empty ones
//   between them (the file keeps no gaps), each as ReadBackChatLine says.
//
// These hold for texts within ReadBackConditions.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/chat_types.h"

namespace zelk::test {

// What the reader makes of a typed chat line (Latin-1) of the situation. The
// writer escapes every backslash and double quote, keeps what fits 79
// places, turns the placeholders among it into the game's variable
// references, and keeps what fits 77 places between the quotes without
// parting a backslash from the character it escapes; the reader undoes the
// escapes and turns each reference into the placeholder the situation
// offers for its variable. So the typed text comes back cut where its
// escaped form was cut; nothing when the placeholders read back make it
// longer than 79 characters (the reader leaves such a line out).
std::optional<std::string> ReadBackChatLine(const ChatType& type, std::string_view typed);

// The bot the reader gives back. defaults: the default bot, which the
// reader starts from.
nlohmann::json ExpectedReadBack(const nlohmann::json& bot, const nlohmann::json& defaults, bool perSkill);

// Why a bot's texts are outside what the game's files carry back, or empty
// when they are within: no identity text holds a double quote or a
// backslash, none begins or ends with a blank or a tab, model and main_file
// hold no slash, file names end in ".c", and no identity text holds a brace
// or opens a comment ("//", "/*").
std::string ReadBackConditions(const nlohmann::json& bot);

}  // namespace zelk::test
