// The placeholders offered in each situation are exactly those whose variable
// the game gives there, as measured on the game's own loaders.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/chat_placeholders.h"

namespace zelk {
namespace {

// Placeholders are held as a set, so the order in which a situation offers them is not part of the
// check.
struct Given {
    const char* situation;
    std::set<std::string> placeholders;
};

// One row for each situation, written out by hand so that the expectation does not depend on the
// table under test. A new situation needs a row here, or the size check in the first test fails.
const Given kGiven[] = {
    {"game_enter", {"#BOT_NAME#", "#RANDOM_PLAYER#", "#LEVEL_NAME#"}},
    {"game_exit", {"#BOT_NAME#", "#RANDOM_PLAYER#", "#LEVEL_NAME#"}},
    {"level_start", {"#BOT_NAME#"}},
    {"level_end", {"#BOT_NAME#", "#RANDOM_PLAYER#", "#FIRST_PLACE#", "#LAST_PLACE#", "#LEVEL_NAME#"}},
    {"level_end_victory", {"#BOT_NAME#", "#RANDOM_PLAYER#", "#LAST_PLACE#", "#LEVEL_NAME#"}},
    {"level_end_lose", {"#BOT_NAME#", "#RANDOM_PLAYER#", "#FIRST_PLACE#", "#LEVEL_NAME#"}},
    {"hit_talking", {"#SHOOTER_NAME#", "#WEAPON_NAME#"}},
    {"hit_nodeath", {"#SHOOTER_NAME#", "#WEAPON_NAME#"}},
    {"hit_nokill", {"#TARGET_NAME#", "#WEAPON_NAME#"}},
    {"death_telefrag", {"#KILLER_NAME#"}},
    {"death_cratered", {"#RANDOM_PLAYER2#"}},
    {"death_lava", {"#RANDOM_PLAYER2#"}},
    {"death_slime", {"#RANDOM_PLAYER2#"}},
    {"death_drown", {"#RANDOM_PLAYER2#"}},
    {"death_suicide", {"#RANDOM_PLAYER2#"}},
    {"death_gauntlet", {"#KILLER_NAME#", "#WEAPON_NAME#"}},
    {"death_rail", {"#KILLER_NAME#", "#WEAPON_NAME#"}},
    {"death_bfg", {"#KILLER_NAME#", "#WEAPON_NAME#"}},
    {"death_insult", {"#KILLER_NAME#", "#WEAPON_NAME#"}},
    {"death_praise", {"#KILLER_NAME#", "#WEAPON_NAME#"}},
    {"kill_rail", {"#VICTIM_NAME#"}},
    {"kill_gauntlet", {"#VICTIM_NAME#"}},
    {"kill_telefrag", {"#VICTIM_NAME#"}},
    {"kill_suicide", {"#VICTIM_NAME#"}},
    {"kill_insult", {"#VICTIM_NAME#"}},
    {"kill_praise", {"#VICTIM_NAME#"}},
    {"random_insult", {"#RANDOM_PLAYER2#", "#LAST_VICTIM#", "#LEVEL_NAME#", "#RANDOM_WEAPON#"}},
    {"random_misc", {"#RANDOM_PLAYER2#", "#LAST_VICTIM#", "#LEVEL_NAME#", "#RANDOM_WEAPON#"}},
};

TEST(ChatPlaceholders, EachSituationOffersWhatTheGameGivesOnceAVariable) {
    // Together with the lookup of each row, equal sizes mean that no situation goes unchecked, as
    // long as no row appears twice.
    ASSERT_EQ(std::size(kGiven), ChatTypes().size());
    for (const Given& expected : kGiven) {
        SCOPED_TRACE(expected.situation);
        const ChatType* type = FindChatTypeByIdentifier(expected.situation);
        // Must stop the test here, because the pointer is dereferenced in the loop below.
        ASSERT_NE(type, nullptr);
        std::set<std::string> offered;
        std::set<int> variables;
        for (const ChatPlaceholder* placeholder : PlaceholdersGiven(*type)) {
            offered.emplace(placeholder->name);
            // The insertion reports false for a number already present. Two placeholders offered
            // for one variable would make the way back from number to name ambiguous.
            EXPECT_TRUE(variables.insert(placeholder->variable).second) << placeholder->name;
            // The way back must return the very same table entry, so the comparison is between
            // pointers and not names.
            EXPECT_EQ(PlaceholderOfVariable(*type, placeholder->variable), placeholder);
        }
        EXPECT_EQ(offered, expected.placeholders);
    }
}

// A line may hold a variable that its situation does not give, and it still needs a readable name.
// The first placeholder carrying that number is used: game_exit gives no variable 2, yet it reads
// back as #FIRST_PLACE#. A number that no placeholder carries gives null.
TEST(ChatPlaceholders, VariablesNotGivenReadBackAsTheFirstPlaceholderOfTheirNumber) {
    const ChatType& gameExit = *FindChatTypeByIdentifier("game_exit");
    EXPECT_EQ(PlaceholderOfVariable(gameExit, 2)->name, "#FIRST_PLACE#");
    EXPECT_EQ(PlaceholderOfVariable(gameExit, 5)->name, "#RANDOM_WEAPON#");
    const ChatType& killRail = *FindChatTypeByIdentifier("kill_rail");
    EXPECT_EQ(PlaceholderOfVariable(killRail, 1)->name, "#RANDOM_PLAYER#");
    EXPECT_EQ(PlaceholderOfVariable(killRail, 6), nullptr);
    EXPECT_EQ(FindChatPlaceholder("#BOT_NAME2#")->variable, 1);
    // The lookup is case-sensitive, so the lower-case spelling is plain text.
    EXPECT_EQ(FindChatPlaceholder("#bot_name#"), nullptr);
}

// A placeholder is filled in where it is given, and an older name where the
// one it stands for is given; anything else the game cannot say.
TEST(ChatPlaceholders, FilledWhereGivenOrWhereItsNewerNameIs) {
    struct Filled {
        const char* situation;
        const char* placeholder;
        bool filled;
    };
    const Filled cases[] = {
        {"game_exit", "#BOT_NAME#", true},         {"game_exit", "#FIRST_PLACE#", false},
        {"level_start", "#LEVEL_NAME#", false},    {"random_misc", "#BOT_NAME2#", true},
        {"random_insult", "#BOT_NAME2#", true},    {"game_enter", "#BOT_NAME2#", false},
        {"game_enter", "#RANDOM_PLAYER2#", false}, {"death_lava", "#RANDOM_PLAYER2#", true},
        {"death_rail", "#WEAPON_NAME#", true},     {"death_lava", "#WEAPON_NAME#", false},
        {"random_misc", "#RANDOM_WEAPON#", true},  {"kill_suicide", "#VICTIM_NAME#", true},
    };
    for (const Filled& c : cases) {
        SCOPED_TRACE(std::string(c.situation) + " " + c.placeholder);
        const ChatType* type = FindChatTypeByIdentifier(c.situation);
        const ChatPlaceholder* placeholder = FindChatPlaceholder(c.placeholder);
        ASSERT_NE(type, nullptr);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(IsPlaceholderFilled(*type, *placeholder), c.filled);
    }
}

// Where each placeholder of a line stands, scanned as the chat writer
// converts them.
TEST(ChatPlaceholders, PlaceholdersAreFoundInALineInOrder) {
    struct Scan {
        const char* line;
        std::vector<std::pair<std::size_t, std::string>> found;
    };
    const Scan cases[] = {
        {"Hi #RANDOM_PLAYER#, I am #BOT_NAME#", {{3, "#RANDOM_PLAYER#"}, {25, "#BOT_NAME#"}}},
        {"#ab#BOT_NAME#", {{3, "#BOT_NAME#"}}},
        {"#BOT_NAME##LEVEL_NAME#", {{0, "#BOT_NAME#"}, {10, "#LEVEL_NAME#"}}},
        {"#bot_name# # lone", {}},
        {"no hash", {}},
    };
    for (const Scan& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string_view line = c.line;
        std::vector<std::pair<std::size_t, std::string>> found;
        for (auto at = FindPlaceholderIn(line, 0); at;
             at = FindPlaceholderIn(line, at->at + at->placeholder->name.size())) {
            found.emplace_back(at->at, std::string(at->placeholder->name));
        }
        EXPECT_EQ(found, c.found);
    }
}

}  // namespace
}  // namespace zelk
