// The game's 28 chat situations, in the order of the record's chat lines and
// of the chat file.
#pragma once

#include <span>
#include <string_view>

namespace zelk {

// The box of the chat convos editor that holds a situation's button; the
// first situation of each group is preceded by a separator in the chat file.
enum class ChatGroup { Level, Hit, Death, Kill, Random };

struct ChatType {
    int number;                    // 0..27, index into chat_lines
    std::string_view displayName;  // "Game Enter"
    std::string_view identifier;   // "game_enter": the key of JSON and `set`
    std::string_view description;  // comment written behind the type line
    ChatGroup group;
    std::string_view fileType = {};  // the type the game asks for, when it is not the identifier
};

// The type identifier the chat file writes and the game asks for: the
// identifier, except "enemy_suicide" for Kill Suicide.
std::string_view ChatFileType(const ChatType& type);

std::span<const ChatType> ChatTypes();

// The situation of a game identifier or of a display name, or nullptr.
const ChatType* FindChatTypeByIdentifier(std::string_view identifier);
const ChatType* FindChatTypeByDisplayName(std::string_view displayName);

// True for the first situation of its group (0, 6, 9, 20, 26).
bool StartsChatGroup(const ChatType& type);

}  // namespace zelk
