// What the reader gives back of a bot whose game files were generated,
// derived from the bot that went in (both as zelk-cli shows them):
//
// - name, funname, gender, model, skin and main_file as they were. An empty
//   model comes back as the model the bot entry file names instead: the
//   cleaned bot name, cut to the field.
// - Every characteristic of the three levels as it was.
// - chat_name as it was; an empty one comes back as the name the
//   characteristic file gives instead: the cleaned bot name, followed by the
//   level's digit when the files are per level.
// - Files per level carry each level's weights, chat lines and file names;
//   one set of files carries level 1's alone: levels 4 and 5 keep the
//   default weights and chat lines, and their file names come back as level
//   1's. A file name the writers would derive anyway comes back empty.
// - A situation's chat lines come back in order without the empty ones
//   between them (the file keeps no gaps), each as ReadBackChatLine says.
//
// These hold for texts within ReadBackConditions.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zelk::test {

// What the reader makes of a typed chat line (Latin-1). The writer escapes
// every backslash and double quote, keeps what fits 79 places, turns the
// placeholders among it into the game's variable references, and keeps
// what fits 77 places between the quotes without parting a backslash from
// the character it escapes; the reader undoes the escapes. So the typed
// text comes back cut where its escaped form was cut, with the references
// in place of the placeholders.
std::string ReadBackChatLine(std::string_view typed);

// The bot the reader gives back. defaults: the default bot, which the
// reader starts from.
nlohmann::json ExpectedReadBack(const nlohmann::json& bot, const nlohmann::json& defaults, bool perSkill);

// Why a bot's texts are outside what the game's files carry back, or empty
// when they are within: no identity text holds a double quote or a
// backslash, none begins or ends with a blank or a tab, model and main_file
// hold no slash, file names end in ".c"; no text holds a brace or opens a
// comment ("//", "/*").
std::string ReadBackConditions(const nlohmann::json& bot);

}  // namespace zelk::test
