// The names the file-name dialogs propose for fields that are still empty.
// A proposal always fits its field: a stem that is too long is shortened,
// never the ending, so the derived files stay distinct and keep their ".c".
#pragma once

#include <cstddef>
#include <string>

namespace zelk {

// The bot name as a file name: CleanName of a copy.
std::string CleanedName(const char* botName);

// The ending of a derived file of kind 't' (chat), 'w' (weapon weights) or
// 'i' (item weights): "_t.c" for one file for all levels, "_t4.c" for the
// file of skill 4 when the files are per skill level.
std::string DerivedFileEnding(char kind, bool perSkillLevel, int skillNumber);

// File Locations: "bots/" + stem + ending, the stem being the cleaned bot
// name, or "botname" when that is empty.
std::string ProposedFileLocation(const char* botName, const std::string& ending, std::size_t fieldSize);

// Main File Location: the cleaned bot name (of "botname" when the name is
// empty) followed by "_c.c".
std::string ProposedMainFile(const char* botName, std::size_t fieldSize);

// Model Name: the cleaned bot name, cut to the field.
std::string ProposedModel(const char* botName, std::size_t fieldSize);

}  // namespace zelk
