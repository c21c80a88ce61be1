// The script files a bot is made of: its characteristic file and its
// weapon-weight, item-weight and chat files (once for all levels, or once
// per level). Each kind's facts live here once: the letter of its derived
// name ("tester_w4.c"), the field that names it, the fields it holds and
// the folder below botfiles that the files go to.
#pragma once

#include <span>
#include <string_view>

#include "core/record_fields.h"

namespace zelk {

enum class GameFileKind { Characteristic, WeaponWeights, ItemWeights, Chat };

struct GameFileKindFacts {
    GameFileKind kind;
    char letter;        // of the derived name: "_c", "_w", "_i", "_t"
    FieldId nameField;  // main_file, weapon_file, item_file, chat_file
    FieldGroup group;   // the skill-block fields written in it
};

// The folder below botfiles that holds the script files, and that the bot
// entry file's aifile names the characteristic file in.
inline constexpr std::string_view kBotsFolder = "bots";

// Every kind, in the order above.
std::span<const GameFileKindFacts> GameFileKinds();

inline const GameFileKindFacts& FactsOf(GameFileKind kind) { return GameFileKinds()[static_cast<std::size_t>(kind)]; }

// The kind a field names the file of (main_file, weapon_file, item_file,
// chat_file); nullptr for every other field.
const GameFileKindFacts* KindNamedBy(FieldId field);

}  // namespace zelk
