// set changes fields in place; a refused assignment changes nothing.
#include <climits>

#include "cli/cli_fixture.h"

namespace zelk::test {
namespace {

using nlohmann::json;

struct Assignment {
    std::string argument;  // KEY=VALUE
    std::string pointer;   // where show prints the field
    json expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter, so it must stay in the same namespace as Assignment.
void PrintTo(const Assignment& assignment, std::ostream* out) { *out << ArgsLabel({assignment.argument}); }

class SetTest : public CliTest, public testing::WithParamInterface<Assignment> {};

TEST_P(SetTest, ChangesTheFieldAndReportsTheSave) {
    MakeNewBot("bot.zlk");
    // The argument goes in as a single element, so spaces, quotes and control characters reach the
    // tool without any shell quoting.
    const CliResult result = Run({"set", "bot.zlk", GetParam().argument});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "File saved:\nbot.zlk\n");
    EXPECT_EQ(result.err, "");
    // Reading the field back through Show proves that the value reached the file. The at() call
    // throws when the pointer leads nowhere, so a mistyped pointer fails the test and cannot pass
    // as a null value.
    EXPECT_EQ(Show("bot.zlk").at(json::json_pointer(GetParam().pointer)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SetTest,
    testing::Values(Assignment{"name=Tester", "/name", "Tester"},
                    Assignment{"name=Nineteen chars long", "/name", "Nineteen chars long"},
                    Assignment{"funname=The Tester, Esq.", "/funname", "The Tester, Esq."},
                    Assignment{"gender=Female", "/gender", "Female"}, Assignment{"model=sarge", "/model", "sarge"},
                    Assignment{"skin=red", "/skin", "red"},
                    Assignment{"main_file=tester_c.c", "/main_file", "tester_c.c"},
                    Assignment{"main_file=", "/main_file", ""},
                    Assignment{"skill4.attack_skill=900", "/skills/4/attack_skill", 900},
                    Assignment{"skill1.reactiontime=0", "/skills/1/reactiontime", 0},
                    Assignment{"skill5.ww_grapple=2147483647", "/skills/5/ww_grapple", INT_MAX},
                    Assignment{"skill1.item_file=bots/x_i.c", "/skills/1/item_file", "bots/x_i.c"},
                    Assignment{"skill4.weapon_file=bots/x_w.c", "/skills/4/weapon_file", "bots/x_w.c"},
                    Assignment{"skill5.chat_file=bots/x_t.c", "/skills/5/chat_file", "bots/x_t.c"},
                    Assignment{"skill5.chat_name=x5", "/skills/5/chat_name", "x5"},
                    Assignment{"skill1.chat.game_enter.1=Hello =)", "/skills/1/chat/game_enter/0", "Hello =)"},
                    Assignment{"skill5.chat.random_misc.10=" + std::string(79, 'z'), "/skills/5/chat/random_misc/9",
                               std::string(79, 'z')},
                    Assignment{"name=Ren\xC3\xA9", "/name", "Ren\u00E9"},
                    // The chat writer escapes a backslash, and a semicolon ends nothing there.
                    Assignment{"skill1.chat.game_exit.2=say gg; \\o/", "/skills/1/chat/game_exit/1", "say gg; \\o/"},
                    Assignment{"skill1.chat.game_exit.3=tab\there", "/skills/1/chat/game_exit/2", "tab\there"},
                    Assignment{"skill4.item_file=bots\\mine", "/skills/4/item_file", "bots\\mine"}));

// The expected document is the complete earlier output with two edits, so a change to an unrelated
// field fails the comparison too.
TEST_F(CliTest, SetChangesOnlyTheNamedField) {
    MakeNewBot("bot.zlk");
    json expected = Show("bot.zlk");
    // Both assignments go through one run. The third chat slot is index 2 in the JSON edited
    // below.
    ASSERT_EQ(Run({"set", "bot.zlk", "skill4.camper=123", "skill4.chat.death_lava.3=Hot"}).status, 0);
    expected["skills"]["4"]["camper"] = 123;
    expected["skills"]["4"]["chat"]["death_lava"][2] = "Hot";
    EXPECT_EQ(Show("bot.zlk"), expected);
}

// Chat lines and the fun name keep their blanks (Create source warns of a
// chat line's); only names the game looks up are refused with them.
TEST_F(CliTest, SetKeepsTheBlanksOfChatLinesAndTheFunName) {
    MakeNewBot("bot.zlk");
    ASSERT_EQ(Run({"set", "bot.zlk", "skill1.chat.game_enter.1= hi  there ", "funname= Neo "}).status, 0);
    const json shown = Show("bot.zlk");
    EXPECT_EQ(shown["skills"]["1"]["chat"]["game_enter"][0], " hi  there ");
    EXPECT_EQ(shown["funname"], " Neo ");
}

// The command line is UTF-8 while the file keeps one byte per character: the pair C3 A9 becomes
// the single byte E9.
TEST_F(CliTest, SetStoresLatin1Bytes) {
    MakeNewBot("bot.zlk");
    ASSERT_EQ(Run({"set", "bot.zlk", "name=\xC3\xA9t\xC3\xA9"}).status, 0);
    // The name starts at offset 0 of the file. The explicit length 4 keeps the terminating zero in
    // the expected string, which would otherwise end before it.
    EXPECT_EQ(Bytes("bot.zlk").substr(0, 4), std::string("\xE9t\xE9\0", 4));
}

// A repeated key is not an error. Assignments take effect from left to right, so red replaces
// blue.
TEST_F(CliTest, SetKeepsTheLastValueOfARepeatedKey) {
    MakeNewBot("bot.zlk");
    ASSERT_EQ(Run({"set", "bot.zlk", "skin=blue", "skin=red"}).status, 0);
    EXPECT_EQ(Show("bot.zlk")["skin"], "red");
}

// The assignments of one refused run, with the key that its message has to name. The list may hold
// valid assignments as well, and then key belongs to the refused one.
struct Refusal {
    std::vector<std::string> assignments;
    std::string key;     // named in the message
    std::string reason;  // part of the message
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << ArgsLabel(refusal.assignments); }

class SetRefusalTest : public CliTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SetRefusalTest, NamesTheKeyAndLeavesTheFileByteIdentical) {
    MakeNewBot("bot.zlk");
    // Taken before the run, so that the final comparison covers the raw file and not just the
    // fields that show prints.
    const std::string before = Bytes("bot.zlk");
    std::vector<std::string> args{"set", "bot.zlk"};
    args.insert(args.end(), GetParam().assignments.begin(), GetParam().assignments.end());

    const CliResult result = Run(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The quotes are part of the search, so a longer key that merely contains this one does not
    // match. For the argument "=x" the key is empty and the message must contain a bare pair of
    // quotes.
    EXPECT_NE(result.err.find("\"" + GetParam().key + "\""), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(GetParam().reason), std::string::npos) << result.err;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(Bytes("bot.zlk") == before);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SetRefusalTest,
    testing::Values(
        Refusal{{"name=Twenty characters!!!"}, "name", "longer than 19 characters"},
        Refusal{{"gender=Hermaphrodite"}, "gender", "longer than 9 characters"},
        Refusal{{"main_file=" + std::string(22, 'm')}, "main_file", "longer than 21"},
        Refusal{{"skill1.chat_name=" + std::string(20, 'c')}, "skill1.chat_name", "longer than 19"},
        Refusal{{"skill1.chat.game_exit.2=" + std::string(80, 'z')}, "skill1.chat.game_exit.2", "longer than 79"},
        Refusal{{"name=\xE2\x82\xAC"}, "name", "above U+00FF"}, Refusal{{"skin=\xE9"}, "skin", "not valid UTF-8"},
        Refusal{{"skin=\xC0\xA9"}, "skin", "not valid UTF-8"},
        Refusal{{"skin=\xED\xA0\x80"}, "skin", "not valid UTF-8"}, Refusal{{"nickname=x"}, "nickname", "unknown key"},
        Refusal{{"=x"}, "", "unknown key"}, Refusal{{"skill2.attack_skill=1"}, "skill2.attack_skill", "unknown key"},
        Refusal{{"skill1.attack=1"}, "skill1.attack", "unknown key"}, Refusal{{"skill1=1"}, "skill1", "unknown key"},
        Refusal{{"skills.1.attack_skill=1"}, "skills.1.attack_skill", "unknown key"},
        Refusal{{"skill1.attack_skill=abc"}, "skill1.attack_skill", "not an integer"},
        Refusal{{"skill1.attack_skill=1.5"}, "skill1.attack_skill", "not an integer"},
        Refusal{{"skill1.attack_skill="}, "skill1.attack_skill", "not an integer"},
        Refusal{{"skill1.attack_skill= 7"}, "skill1.attack_skill", "not an integer"},
        Refusal{{"skill1.attack_skill=12abc"}, "skill1.attack_skill", "not an integer"},
        Refusal{{"skill1.attack_skill=2147483648"}, "skill1.attack_skill", "out of 32-bit range"},
        Refusal{{"skill4.chat_cpm=-2147483649"}, "skill4.chat_cpm", "out of 32-bit range"},
        Refusal{{"skill1.chat.game_enter.0=x"}, "skill1.chat.game_enter.0", "chat slot out of range"},
        Refusal{{"skill1.chat.game_enter.11=x"}, "skill1.chat.game_enter.11", "chat slot out of range"},
        Refusal{{"skill1.chat.game_enter.one=x"}, "skill1.chat.game_enter.one", "chat slot out of range"},
        Refusal{{"skill1.chat.game_enter=x"}, "skill1.chat.game_enter", "unknown key"},
        Refusal{{"skill1.chat.Game Enter.1=x"}, "skill1.chat.Game Enter.1", "unknown chat situation"},
        // What Create source refuses is refused here, in its words.
        Refusal{{"skill1.reactiontime=-25"}, "skill1.reactiontime", "is negative"},
        Refusal{{"skill5.fs_health=-2147483648"}, "skill5.fs_health", "is negative"},
        Refusal{{"name=Back\\slash"}, "name", "holds a backslash"},
        Refusal{{"model=sar\"ge"}, "model", "holds a double quote"},
        Refusal{{"funname=a;b"}, "funname", "holds a semicolon"},
        Refusal{{"skill1.chat.game_exit.2=say \"gg\""}, "skill1.chat.game_exit.2", "holds a double quote"},
        // Control characters would inject lines into the game's files.
        Refusal{{"funname=x\naifile\t\tbots/evil_c.c"}, "funname", "holds a control character"},
        Refusal{{"skill5.chat_name=a\rb"}, "skill5.chat_name", "holds a control character"},
        Refusal{{"skill1.chat.game_exit.2=gg\n}"}, "skill1.chat.game_exit.2", "holds a control character"},
        // File names stay below the game's botfiles folder.
        Refusal{{"skill1.item_file=../../../../../../x"}, "skill1.item_file", "names a parent folder (..)"},
        Refusal{{"main_file=..\\..\\x"}, "main_file", "names a parent folder (..)"},
        Refusal{{"skill4.weapon_file=/tmp/x"}, "skill4.weapon_file", "is an absolute file name"},
        Refusal{{"skill5.chat_file=C:\\x"}, "skill5.chat_file", "is an absolute file name"},
        Refusal{{"skill5.chat_file=bots//x"}, "skill5.chat_file", "holds an empty folder or file name"},
        Refusal{{"main_file=bots/"}, "main_file", "holds an empty folder or file name"},
        // Blanks the game would keep in a name it looks up, and nobody means.
        Refusal{{"name=Neo "}, "name", "begins or ends with a blank"},
        Refusal{{"model= sarge"}, "model", "begins or ends with a blank"},
        Refusal{{"skin=red\t"}, "skin", "begins or ends with a blank"},
        Refusal{{"gender=male "}, "gender", "begins or ends with a blank"},
        Refusal{{"main_file=edge_c.c "}, "main_file", "begins or ends with a blank"},
        Refusal{{"skill4.chat_file=bots/x_t.c "}, "skill4.chat_file", "begins or ends with a blank"},
        // A valid assignment before a refused one is not written either.
        Refusal{{"name=Valid", "skill4.nothing=1"}, "skill4.nothing", "unknown key"}));

// Checking goes on after the first bad assignment. The unknown key and the non-numeric value must
// both be named in the same run, so a user can correct them together.
TEST_F(CliTest, SetReportsEveryRefusedKey) {
    MakeNewBot("bot.zlk");
    const CliResult result = Run({"set", "bot.zlk", "bogus=1", "skill1.walker=x"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("\"bogus\""), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("\"skill1.walker\""), std::string::npos) << result.err;
}

}  // namespace
}  // namespace zelk::test
