// How the game's dedicated server is started for a trial: its arguments
// (a private home folder, no network, the bot library's chat test), and the
// commands it runs from a file in that home: the map, then the bot once per
// skill. The bot's name goes into the file inside double quotes, never onto
// the command line, so that no name can turn into other commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

inline constexpr std::string_view kGameServerProgram = "openarena-server";
inline constexpr std::string_view kGameServerPackage = "openarena-server";  // the Debian package holding it
inline constexpr std::string_view kDefaultTrialMap = "oa_dm1";
inline constexpr std::string_view kTrialGameFolder = "baseoa";  // the game's folder below its home
inline constexpr std::string_view kTrialPackageName = "zelk-try.pk3";
inline constexpr std::string_view kTrialCommandsName = "zelk-try.cfg";

// Why a map name cannot be given to the server, or nothing: a map is named
// by letters, digits, '_', '-' and '.' (and '/' between folder names).
std::optional<std::string> MapNameRefusal(std::string_view map);

// Why a bot cannot be added by this name, or nothing: the game reads no
// double quote, semicolon, backslash or control character in a command.
std::optional<std::string> BotNameRefusal(std::string_view name);

// The file of commands: the map, then "addbot NAME SKILL" for each skill.
std::string TrialCommands(std::string_view map, std::string_view botName, const std::vector<int>& skills);

// The server's arguments, home being the private home folder (absolute).
std::vector<std::string> TrialServerArguments(const std::string& home);

}  // namespace zelk
