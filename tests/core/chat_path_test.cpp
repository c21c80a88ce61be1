// What the players see of a chat line: the variables as the game fills them
// in each situation, then the changes of the game's command path. The lines
// of the command path are what the maintained engine's server printed when
// bots said them.
#include "core/chat_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

using Kind = ChatChangeKind;

const ChatType& Situation(const char* identifier) {
    const ChatType* type = FindChatTypeByIdentifier(identifier);
    EXPECT_NE(type, nullptr) << identifier;
    return type != nullptr ? *type : ChatTypes().front();
}

std::vector<Kind> KindsOf(const SaidChatLine& said) {
    std::vector<Kind> kinds;
    for (const ChatChange& change : said.changes) kinds.push_back(change.kind);
    return kinds;
}

// One placeholder of each variable 0 to 5, so that the line shows what the
// game prints for every variable of the situation: a person, a title, a
// weapon, "[invalid var]" for a variable not given, nothing after the last.
constexpr const char* kEveryVariable =
    "#BOT_NAME#|#RANDOM_PLAYER#|#FIRST_PLACE#|#LAST_PLACE#|#LEVEL_NAME#|#RANDOM_WEAPON#";

struct VariablesCase {
    const char* situation;
    const char* said;
};

TEST(ChatPath, EachSituationFillsItsVariablesAsTheGameDoes) {
    const VariablesCase cases[] = {
        {"game_enter", "Sarge|Visor|[invalid var]|[invalid var]|Dark Fortress|"},
        {"game_exit", "Sarge|Visor|[invalid var]|[invalid var]|Dark Fortress|"},
        {"level_start", "Sarge|||||"},
        {"level_end", "Sarge|Visor|Visor|Visor|Dark Fortress|"},
        {"level_end_victory", "Sarge|Visor|[invalid var]|Visor|Dark Fortress|"},
        {"level_end_lose", "Sarge|Visor|Visor|[invalid var]|Dark Fortress|"},
        {"hit_talking", "Visor|Railgun||||"},
        {"hit_nodeath", "Visor|Railgun||||"},
        {"hit_nokill", "Visor|Railgun||||"},
        {"death_telefrag", "Visor|||||"},
        {"death_cratered", "Visor|||||"},
        {"death_drown", "Visor|||||"},
        {"death_suicide", "Visor|||||"},
        {"death_rail", "Visor|Railgun||||"},
        {"death_praise", "Visor|Railgun||||"},
        {"kill_rail", "Visor|||||"},
        {"kill_suicide", "Visor|||||"},  // asked for as enemy_suicide
        {"kill_praise", "Visor|||||"},
        {"random_insult", "Visor|Visor|[invalid var]|[invalid var]|Dark Fortress|Railgun"},
        {"random_misc", "Visor|Visor|[invalid var]|[invalid var]|Dark Fortress|Railgun"},
    };
    for (const VariablesCase& test : cases) {
        EXPECT_EQ(SayChatLine(kEveryVariable, Situation(test.situation), GameEngine::Maintained).text, test.said)
            << test.situation;
    }
}

struct LineCase {
    const char* line;
    const char* situation;
    GameEngine engine;
    const char* said;
    std::vector<Kind> changes;
};

TEST(ChatPath, LinesAsThePlayersSeeThemWithTheReasons) {
    const auto original = GameEngine::Original;
    const auto maintained = GameEngine::Maintained;
    const LineCase cases[] = {
        // Said as typed, the placeholders filled in.
        {"Hi #RANDOM_PLAYER#, I am #BOT_NAME#", "game_enter", maintained, "Hi Visor, I am Sarge", {}},
        {"Nice #WEAPON_NAME#, #KILLER_NAME#", "death_rail", maintained, "Nice Railgun, Visor", {}},
        {"#BOT_NAME2# again", "random_misc", maintained, "Visor again", {}},  // older name of #LAST_VICTIM#
        {"#NOT_ONE# stays", "game_enter", maintained, "#NOT_ONE# stays", {}},
        {"", "game_enter", maintained, "", {}},
        // The tokenizer reads bytes as signed: what is above ASCII separates words, like a blank.
        {"Zo\xEB \xF1 \xFF \xDF", "game_enter", maintained, "Zo", {Kind::HighBytes}},
        {"caf\xE9 time", "game_enter", maintained, "caf time", {Kind::HighBytes}},
        {"caf\xE9x end", "game_enter", original, "caf x end", {Kind::HighBytes}},
        // Blanks squeezed and trimmed; a tab is a blank.
        {"  see   you  ", "game_enter", maintained, "see you", {Kind::BlankRuns, Kind::OuterBlanks}},
        {"see\tyou", "game_enter", maintained, "see you", {Kind::BlankRuns}},
        {" ok", "game_enter", maintained, "ok", {Kind::OuterBlanks}},
        // "//" cuts the rest, the blanks before it with it; "/* */" is left out.
        {"see // you", "game_enter", maintained, "see", {Kind::Comment}},
        {"x//y", "game_enter", maintained, "x", {Kind::Comment}},
        {"http://x.org go", "game_enter", maintained, "http:", {Kind::Comment}},
        {"see /* you */ soon", "game_enter", original, "see soon", {Kind::Comment}},
        {"a/*x*/b", "game_enter", maintained, "a b", {Kind::Comment}},
        {"a /* open", "game_enter", maintained, "a", {Kind::Comment}},
        // The maintained engine alone turns ';' into a blank, after the blanks were squeezed.
        {"wait;go", "game_enter", maintained, "wait go", {Kind::Semicolon}},
        {"semi ; colon", "game_enter", maintained, "semi   colon", {Kind::Semicolon}},
        {"x ;  y;", "game_enter", maintained, "x   y ", {Kind::BlankRuns, Kind::Semicolon}},
        {"wait; go", "game_enter", original, "wait; go", {}},
        // Placeholders the situation does not fill as they mean.
        {"GG #FIRST_PLACE#", "game_exit", maintained, "GG [invalid var]", {Kind::InvalidVariable}},
        // The blanks an empty variable leaves go with it; those typed are the command path's.
        {"on #LEVEL_NAME# now", "level_start", maintained, "on now", {Kind::EmptyVariable}},
        {"#LEVEL_NAME# rocks", "kill_rail", maintained, "rocks", {Kind::EmptyVariable}},
        {"#LEVEL_NAME#  rocks ",
         "kill_rail",
         maintained,
         "rocks",
         {Kind::EmptyVariable, Kind::BlankRuns, Kind::OuterBlanks}},
        {"I am #BOT_NAME#", "kill_rail", maintained, "I am Visor", {Kind::OtherPerson}},
        {"#WEAPON_NAME#", "game_enter", maintained, "Visor", {Kind::OtherPerson}},
        // Both at once: placeholders first, in line order, then the tokenizer.
        {"#FIRST_PLACE#  #BOT_NAME# \xE9//x",
         "game_exit",
         maintained,
         "[invalid var] Sarge",
         {Kind::InvalidVariable, Kind::HighBytes, Kind::BlankRuns, Kind::Comment}},
    };
    for (const LineCase& test : cases) {
        const SaidChatLine said = SayChatLine(test.line, Situation(test.situation), test.engine);
        EXPECT_EQ(said.text, test.said) << test.line;
        EXPECT_EQ(KindsOf(said), test.changes) << test.line;
    }
}

TEST(ChatPath, ReasonsNameThePlaceholderAndWhatTheGameSaysInstead) {
    const SaidChatLine victim = SayChatLine("bye #BOT_NAME#", Situation("kill_rail"), GameEngine::Maintained);
    ASSERT_EQ(victim.changes.size(), 1u);
    EXPECT_EQ(DescribeChatChange(victim.changes[0]), "#BOT_NAME# says the player who died here");
    const SaidChatLine invalid = SayChatLine("#LAST_PLACE#", Situation("level_end_lose"), GameEngine::Original);
    ASSERT_EQ(invalid.changes.size(), 1u);
    EXPECT_EQ(DescribeChatChange(invalid.changes[0]),
              "#LAST_PLACE# is not filled in here: the game prints \"[invalid var]\"");
    EXPECT_FALSE(IsCommandPathChange(Kind::OtherPerson));
    EXPECT_TRUE(IsCommandPathChange(Kind::Comment));
}

TEST(ChatPath, OtherNamesAreFilledInAndPassTheCommandPathToo) {
    const ChatSampleNames names{"Zo\xEB", "Neo", "Q", "Gun"};
    const SaidChatLine said = SayChatLine("I am #BOT_NAME#", Situation("game_enter"), GameEngine::Maintained, names);
    EXPECT_EQ(said.text, "I am Zo");
    EXPECT_EQ(KindsOf(said), std::vector<Kind>{Kind::HighBytes});
}

bool HasCommandPathChange(const SaidChatLine& said) {
    for (const ChatChange& change : said.changes) {
        if (IsCommandPathChange(change.kind)) return true;
    }
    return false;
}

// The quick answer for plain lines must be the one the whole path gives,
// also where a placeholder stands next to what the path changes, and for
// names that are no plain text themselves.
TEST(ChatPath, TellsChangedLinesAsTheWholePathDoes) {
    const char* lines[] = {
        "Hi #RANDOM_PLAYER#, I am #BOT_NAME#",
        "#BOT_NAME# said \\hi\\ to #RANDOM_PLAYER# at C:\\maps - 100% sure",
        "",
        "x",
        "on #LEVEL_NAME# now",
        "#LEVEL_NAME#  rocks",
        " #BOT_NAME#",
        "#BOT_NAME# ",
        "/#BOT_NAME#/",
        "#LEVEL_NAME#/#LEVEL_NAME#",
        "a/b",
        "wait;go",
        "caf\xE9",
        "see\tyou",
        "#FIRST_PLACE# #LAST_PLACE#",
        "#NOT_ONE#//x",
    };
    const ChatSampleNames plainNames{};
    const ChatSampleNames otherNames[] = {
        {"Zo\xEB", "Neo", "Q", "Gun"}, {"", "Neo", "Q", "Gun"},      {"A  B", "Neo", "Q", "Gun"},
        {"Sarge", "/", "Q", "Gun"},    {"Sarge", "Neo", "*", "Gun"}, {"Sarge", "Neo", "Q", " Gun"},
    };
    std::vector<ChatSampleNames> names{plainNames};
    names.insert(names.end(), std::begin(otherNames), std::end(otherNames));
    for (const char* line : lines) {
        for (const ChatType& type : ChatTypes()) {
            for (const GameEngine engine : {GameEngine::Original, GameEngine::Maintained}) {
                for (const ChatSampleNames& sample : names) {
                    EXPECT_EQ(ChangedOnCommandPath(line, type, engine, sample),
                              HasCommandPathChange(SayChatLine(line, type, engine, sample)))
                        << line << " in " << type.identifier << " with " << sample.bot << "/" << sample.player;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zelk
