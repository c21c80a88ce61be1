#include "trial/server_command.h"

#include <cctype>

namespace zelk {

std::optional<std::string> MapNameRefusal(std::string_view map) {
    if (map.empty()) return "the map name is empty";
    if (map.front() == '/' || map.back() == '/' || map.find("..") != std::string_view::npos ||
        map.find("//") != std::string_view::npos) {
        return "the map name " + std::string(map) + " is not a name inside the game's maps folder";
    }
    for (char ch : map) {
        const auto byte = static_cast<unsigned char>(ch);
        if (!std::isalnum(byte) && ch != '_' && ch != '-' && ch != '.' && ch != '/') {
            return "the map name " + std::string(map) + " holds a character the game does not read in a map name";
        }
    }
    return std::nullopt;
}

std::optional<std::string> BotNameRefusal(std::string_view name) {
    if (name.empty()) return "the bot has no name";
    for (char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == ';' || ch == '\\' || byte < 0x20 || byte == 0x7f) {
            return "the bot's name \"" + std::string(name) + "\" cannot be given to the game in a command";
        }
    }
    return std::nullopt;
}

std::string TrialCommands(std::string_view map, std::string_view botName, const std::vector<int>& skills) {
    std::string commands = "map " + std::string(map) + "\n";
    for (int skill : skills) commands += "addbot \"" + std::string(botName) + "\" " + std::to_string(skill) + "\n";
    return commands;
}

std::vector<std::string> TrialServerArguments(const std::string& home) {
    return {
        "+set",
        "fs_homepath",
        home,
        "+set",
        "net_enabled",
        "0",  // no port is opened
        "+set",
        "dedicated",
        "1",
        "+set",
        "bot_testichat",
        "1",  // the chat lines of each situation are printed
        // Every bot loads its files anew, so that each skill's files are
        // loaded (and printed) even where the levels share them.
        "+set",
        "bot_reloadcharacters",
        "1",
        "+exec",
        std::string(kTrialCommandsName),
    };
}

}  // namespace zelk
