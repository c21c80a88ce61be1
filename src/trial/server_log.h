// What the game's dedicated server says while it adds a bot, read line by
// line: the files the bot library loaded for each skill, the chat lines it
// holds per situation (printed when bot_testichat is set), the game's
// errors, and whether the bot entered the game.
//
// The server adds the bots one after the other, in the order asked, and
// prints for each:
//   loaded skill 4 from bots/x_c.c
//   loaded bots/x_i.c                      the item and the weapon weights
//   loaded x from bots/x_t.c               the chat of that name
//   game_enter has 2 chat lines            then a line of dashes and the lines
//   ClientUserinfoChanged: 1 n\...\skill\ 4.00\...
//   ClientBegin: 1
// or an "Error: ..." and "Fatal: ..." and "BotAISetupClient failed".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

struct HeldChat {
    std::string type;                  // the game's identifier, "game_enter"
    int count = 0;                     // "has N chat lines"
    std::vector<std::string> printed;  // the lines as the game built them
};

struct SkillLog {
    int skill = 0;
    bool started = false;      // the bot's characteristic file was loaded at this skill
    bool setupFailed = false;  // the game gave up on the bot
    bool entered = false;      // the bot entered the game
    // The game added a bot of this name and skill without loading this
    // bot's characteristic file: one of the game's own bots has the name.
    bool otherBot = false;
    int client = -1;                                               // its client number, once the game gave one
    std::vector<std::string> loadedFiles;                          // "loaded PATH": the weight files
    std::vector<std::pair<std::string, std::string>> loadedChats;  // "loaded NAME from PATH"
    std::vector<HeldChat> chats;
    std::vector<std::string> errors;  // the game's error lines, colour codes removed

    bool Decided() const { return setupFailed || entered || otherBot; }
};

class ServerLog {
public:
    // characteristicFile as the bot entry names it ("bots/x_c.c"); the
    // skills in the order the bots are added.
    ServerLog(std::string characteristicFile, const std::vector<int>& skills);

    // Any piece of the output; lines are taken as they complete.
    void Feed(std::string_view output);
    // The last line, when the output ended without a line end.
    void Finish();

    const std::vector<SkillLog>& Skills() const { return skills_; }
    // Error lines that belong to no skill (the map, the bot entry file).
    const std::vector<std::string>& OtherErrors() const { return otherErrors_; }
    // The game's bot library was started: the output is the game server's.
    bool BotLibraryStarted() const { return botLibrary_; }
    bool AllDecided() const;
    // The game said something after which no bot will come (the map is not
    // there): waiting on is pointless.
    bool GaveUp() const { return gaveUp_; }
    // The last lines read, for a report of output that was not expected.
    std::vector<std::string> LastLines() const;

private:
    void TakeLine(std::string line);
    bool TakeChatLine(const std::string& raw);
    void KeepChatLine(std::string raw);
    bool StartChatList(const std::string& line);
    void TakeSkillStart(int skill);
    SkillLog* Current();
    SkillLog* NextUnstarted();
    SkillLog* OfClient(int client);
    bool KnownClient(int client) const;

    std::string characteristicFile_;
    std::vector<SkillLog> skills_;
    int current_ = -1;
    std::vector<std::string> otherErrors_;
    bool botLibrary_ = false;
    bool gaveUp_ = false;
    std::string partial_;
    std::vector<std::string> lastLines_;  // a ring of the last lines
    std::size_t lastNext_ = 0;
    // Reading the lines of one situation: first the dashes, then the lines.
    bool awaitingDashes_ = false;
    int chatLinesLeft_ = 0;
    // A line among them that reads like the next situation's count: the
    // game sometimes prints fewer lines than it counted, so the dashes
    // after it tell whether it was the count or a line of the bot's.
    std::optional<std::string> maybeCount_;
};

// Two names of files or chats the same for the game, which finds them in a
// package without regard to case.
bool SameGameName(std::string_view a, std::string_view b);

// The line without the game's colour codes ("^1Error" is "Error").
std::string WithoutColourCodes(std::string_view line);

}  // namespace zelk
