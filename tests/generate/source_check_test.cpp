// Values the game cannot read stop Create source before any folder or file
// is made; what is not written is not checked.
#include <gtest/gtest.h>

#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// One change to the Tester bot and the outcome expected from it. The change is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct CheckCase {
    const char* what;
    // Copied to TabSkill, which decides whether the weights, file names and chat of blocks 1 and 2
    // are written and therefore checked.
    bool perSkill;
    void (*change)(BotRecord&);
    const char* message;  // nullptr: generation goes ahead
};

const CheckCase kChecks[] = {
    {"quote in name", false, [](BotRecord& b) { SetText(b.name, "Sgt \"Rock\""); },
     "Source not created, Bot Name holds a double quote"},
    {"quote in fun name", false, [](BotRecord& b) { SetText(b.funname, "the \"rock\""); },
     "Source not created, Fun Name holds a double quote"},
    {"quote in gender", false, [](BotRecord& b) { SetText(b.gender, "M\""); },
     "Source not created, Bot Gender holds a double quote"},
    {"quote in a chat name", true, [](BotRecord& b) { SetText(b.skills[1].chat.chat_name, "ro\"cky"); },
     "Source not created, Chat name of skill 4 holds a double quote"},
    {"quote in an item file", false, [](BotRecord& b) { SetText(b.skills[0].items.item_file, "bots/\"i"); },
     "Source not created, Item Weights File of skill 1 holds a double quote"},
    {"quote in a weapon file per skill", true, [](BotRecord& b) { SetText(b.skills[2].weapons.weapon_file, "w\".c"); },
     "Source not created, Weapon Weights File of skill 5 holds a double quote"},
    {"quote in a chat file", false, [](BotRecord& b) { SetText(b.skills[0].chat.chat_file, "t\""); },
     "Source not created, Chat File of skill 1 holds a double quote"},
    {"quote in the main file that names the others", false, [](BotRecord& b) { SetText(b.main_file, "te\"ster_c.c"); },
     "Source not created, Main info file name holds a double quote"},
    {"negative characteristic", false, [](BotRecord& b) { b.skills[1].attack_skill = -1; },
     "Source not created, Attack Skill of skill 4 is negative"},
    {"negative reaction time", false, [](BotRecord& b) { b.skills[2].reactiontime = -5; },
     "Source not created, Reaction Time of skill 5 is negative"},
    {"negative weapon weight", false, [](BotRecord& b) { b.skills[0].weapons.ww_shotgun = -1; },
     "Source not created, Shotgun (ww_shotgun) of skill 1 is negative"},
    {"negative item weight per skill", true, [](BotRecord& b) { b.skills[1].items.pw_quad = -400; },
     "Source not created, Quad Damge of skill 4 is negative"},
    // Without per-skill files only block 0's weights and file names are written.
    {"negative weight of an unwritten level", false, [](BotRecord& b) { b.skills[1].items.pw_quad = -400; }, nullptr},
    {"quote in an unwritten weapon file", false, [](BotRecord& b) { SetText(b.skills[2].weapons.weapon_file, "w\""); },
     nullptr},
    // The bot entry file names the main file even when no other file is named after it.
    {"quote in a main file that names no other file", false,
     [](BotRecord& b) {
         SetText(b.main_file, "te\"ster_c.c");
         SetText(b.skills[0].items.item_file, "i.c");
         SetText(b.skills[0].weapons.weapon_file, "w.c");
         SetText(b.skills[0].chat.chat_file, "t.c");
     },
     "Source not created, Main info file name holds a double quote"},
    {"quote in an unwritten chat name", false, [](BotRecord& b) { SetText(b.skills[1].chat.chat_name, "ro\"cky"); },
     nullptr},

    // The bot entry file drops a key whose value holds '\\', ';' or '"'.
    {"backslash in name", false, [](BotRecord& b) { SetText(b.name, "Back\\slash"); },
     "Source not created, Bot Name holds a backslash"},
    {"semicolon in fun name", false, [](BotRecord& b) { SetText(b.funname, "semi;colon"); },
     "Source not created, Fun Name holds a semicolon"},
    {"quote in model", false, [](BotRecord& b) { SetText(b.model, "sar\"ge"); },
     "Source not created, Model holds a double quote"},
    {"backslash in skin", false, [](BotRecord& b) { SetText(b.skin, "r\\ed"); },
     "Source not created, Skin holds a backslash"},
    {"semicolon in main file", false, [](BotRecord& b) { SetText(b.main_file, "te;ster_c.c"); },
     "Source not created, Main info file name holds a semicolon"},
    {"name with no letter or digit", false, [](BotRecord& b) { SetText(b.name, ". ."); },
     "Source not created, Bot Name holds no letter or digit to name the bot's files by"},
    // CleanName keeps these, but they name no file.
    {"name that cleans to signs only", false, [](BotRecord& b) { SetText(b.name, "$?~_"); },
     "Source not created, Bot Name holds no letter or digit to name the bot's files by"},
    {"name with one Latin-1 letter", false, [](BotRecord& b) { SetText(b.name, "$\xE9"); }, nullptr},

    // The script lexer ends a quoted string at a backslash it does not know.
    {"backslash in gender", false, [](BotRecord& b) { SetText(b.gender, "C:\\tmp"); },
     "Source not created, Bot Gender holds a backslash"},
    {"backslash in a chat name", true, [](BotRecord& b) { SetText(b.skills[2].chat.chat_name, "ro\\cky"); },
     "Source not created, Chat name of skill 5 holds a backslash"},
    {"backslash in a chat line is escaped", false,
     [](BotRecord& b) { SetText(b.skills[0].chat.chat_lines[0][0], "C:\\tmp"); }, nullptr},
    {"backslash in a file name is written as a slash", false,
     [](BotRecord& b) { SetText(b.skills[0].items.item_file, "bots\\mine.c"); }, nullptr},

    // Control characters would inject lines into the files.
    {"line feed in fun name", false, [](BotRecord& b) { SetText(b.funname, "x\naifile bots/evil_c.c"); },
     "Source not created, Fun Name holds a control character"},
    {"carriage return in a chat name", false, [](BotRecord& b) { SetText(b.skills[0].chat.chat_name, "a\rb"); },
     "Source not created, Chat name of skill 1 holds a control character"},
    {"line feed in a chat line", false,
     [](BotRecord& b) { SetText(b.skills[0].chat.chat_lines[1][1], "gg\n}\nchat \"x\" {"); },
     "Source not created, Response 2 of Game Exit of skill 1 holds a control character"},
    {"tab in a chat line", false, [](BotRecord& b) { SetText(b.skills[0].chat.chat_lines[1][1], "g\tg"); }, nullptr},

    // The older engine can refuse a whole chat file at a double quote.
    {"quote in a chat line per skill", true,
     [](BotRecord& b) { SetText(b.skills[1].chat.chat_lines[23][9], "say \"gg\""); },
     "Source not created, Response 10 of Kill Suicide of skill 4 holds a double quote"},
    {"quote in an unwritten chat line", false,
     [](BotRecord& b) { SetText(b.skills[1].chat.chat_lines[23][9], "say \"gg\""); }, nullptr},

    // File names are relative to the game's botfiles folder.
    {"parent folder in main file", false, [](BotRecord& b) { SetText(b.main_file, "../../x"); },
     "Source not created, Main info file name names a parent folder (..)"},
    {"absolute main file", false, [](BotRecord& b) { SetText(b.main_file, "/tmp/x_c.c"); },
     "Source not created, Main info file name is an absolute file name (it must be relative to botfiles)"},
    {"empty component in an item file", false, [](BotRecord& b) { SetText(b.skills[0].items.item_file, "bots//i.c"); },
     "Source not created, Item Weights File of skill 1 holds an empty folder or file name"},
    {"parent folder behind backslashes in a weapon file", true,
     [](BotRecord& b) { SetText(b.skills[1].weapons.weapon_file, "bots\\..\\..\\w.c"); },
     "Source not created, Weapon Weights File of skill 4 names a parent folder (..)"},
    {"drive letter in a chat file", true, [](BotRecord& b) { SetText(b.skills[2].chat.chat_file, "C:\\t.c"); },
     "Source not created, Chat File of skill 5 is an absolute file name (it must be relative to botfiles)"},
    {"control character in an item file", false,
     [](BotRecord& b) { SetText(b.skills[0].items.item_file, "bots/i\x01.c"); },
     "Source not created, Item Weights File of skill 1 holds a control character"},
};

// Runs the table row by row, each with its own folder, bot and prompter, so a change or message
// from one row cannot reach the next. The trace names the row in a failure, which matters because
// all rows share the same assertions.
TEST_F(GenerationTest, UnreadableValuesStopBeforeAnythingIsMade) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.what);
        TempDir base;
        auto bot = TesterBot();
        // The change comes after the defaults are filled in, so the changed field is the one thing
        // that sets this bot apart from a Tester that generates without complaint.
        c.change(*bot);
        AppSettings settings = SettingsWithBase(base.str());
        settings.TabSkill = c.perSkill;
        ScriptedPrompter prompter;

        const bool created = CreateSource(*bot, settings, prompter);
        if (c.message != nullptr) {
            EXPECT_FALSE(created);
            // The list must hold exactly this one message, so a refused bot is reported once and
            // gets no success text.
            EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{c.message});
            // The base folder must be empty, not merely free of files: the check has to run before
            // the bot's own folders are created.
            EXPECT_TRUE(fs::is_empty(base.path()));
        } else {
            // Messages are not compared here, because a row without a message claims only that the
            // generation succeeds. They are printed on failure to show which check refused the
            // bot.
            EXPECT_TRUE(created) << ::testing::PrintToString(prompter.MessageTexts());
        }
    }
}

// Names and file fields hold any other character, and the files carry them
// exactly as typed.
TEST_F(GenerationTest, EveryOtherCharacterIsWrittenAsTyped) {
    std::string printable;
    // Space to tilde are the 95 printable ASCII characters; leaving out three gives 92. The loop
    // ends when ch reaches 127, which still fits a signed char.
    for (char ch = ' '; ch <= '~'; ++ch) {
        // The three characters that the checks refuse in a name or fun name, because the bot entry
        // file would drop the key.
        if (ch != '"' && ch != '\\' && ch != ';') printable += ch;
    }
    TempDir base;
    auto bot = TesterBot();
    // Mixes a printf conversion, braces, a hash, a tab and a Latin-1 byte. Text passed on as a
    // format string, or cleaned on its way into the file, would no longer match the searches
    // below.
    SetText(bot->name, "T%s#{}\t$?~\xe9");
    // One byte stays free for the terminator, as SetText requires. If the field were larger than
    // the 92 characters, substr would simply give them all.
    SetText(bot->funname, printable.substr(0, kFunNameSize - 1));
    // A semicolon is allowed here though it is refused in the name: the chat name is looked for in
    // the main file and the chat file, where the script lexer reads it inside quotes.
    SetText(bot->skills[0].chat.chat_name, "%n#'{;");
    AppSettings settings = SettingsWithBase(base.str());
    ScriptedPrompter prompter;
    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << prompter.MessageTexts().at(0);

    // The cleaned name keeps s$?~, the tab and the accented letter.
    const fs::path folder = base.path() / "ts\t$?~\xe9";
    // The folder and the .bot file share the cleaned name: the capital T becomes t, and the
    // characters %, #, { and } are gone. Cleaning affects only these paths, while the text inside
    // the file keeps the name as typed.
    const std::string entry = ReadFileBytes(folder / "scripts" / "ts\t$?~\xe9.bot");
    // The search text is also the tail of a funname line, but the value after it differs, so only
    // the name line can match. The closing quote and CR LF are part of it, so a cut or extended
    // value fails.
    EXPECT_NE(entry.find("name\t\t\"T%s#{}\t$?~\xe9\"\r\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("funname\t\t\"" + printable.substr(0, kFunNameSize - 1) + "\"\r\n"), std::string::npos);
    // Script files are named after main_file, so this one is still tester_c.c although the bot's
    // name has changed.
    const std::string main = ReadFileBytes(folder / "botfiles/bots/tester_c.c");
    EXPECT_NE(main.find("\tCHARACTERISTIC_NAME\t\t\t\t\t\t\t\"T%s#{}\t$?~\xe9\"\r\n"), std::string::npos);
    EXPECT_NE(main.find("\tCHARACTERISTIC_CHAT_NAME\t\t\t\t\t\"%n#'{;\"\r\n"), std::string::npos);
    // The Tester has no chat file name of its own, so the name is derived from tester_c.c with _t
    // in place of _c.
    const std::string chat = ReadFileBytes(folder / "botfiles/bots/tester_t.c");
    // The chat name must be the same text here and in the main file above, since it is how the
    // character points to its chat block.
    EXPECT_NE(chat.find("chat \"%n#'{;\"\r\n"), std::string::npos);
    EXPECT_NE(chat.find("// Function:\t\tweapon weights for T%s#{}\t$?~\xe9\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zelk::test
