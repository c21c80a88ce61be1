#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "read/bot_entries.h"
#include "read/chat_file_reader.h"
#include "read/script_tokens.h"
#include "read/script_values.h"

namespace zelk {
namespace {

std::string Shape(std::string_view bytes) {
    std::string shape;
    for (const Token& token : TokenizeScript(bytes)) {
        const char* kind[] = {"s", "n", "w", "p", "bad"};
        shape +=
            std::string(kind[static_cast<int>(token.kind)]) + ":" + token.text + "@" + std::to_string(token.line) + " ";
    }
    return shape;
}

TEST(ScriptTokensTest, ReadsAsTheGamesLexer) {
    struct Case {
        const char* bytes;
        const char* shape;
    };
    const Case cases[] = {
        // comments only outside strings; braces in strings are text
        {"\"see http://x {ok}\"; // gone", "s:see http://x {ok}@1 p:;@1 "},
        {"a /* x\n y */ b", "w:a@1 w:b@2 "},
        // escapes undone
        {"\"C:\\\\t \\\"q\\\" \\x41\\n\"", "s:C:\\t \"q\" A\n@1 "},
        // an unknown escape ends the string, as does a line end
        {"\"bots\\mychat.c\" x\ny", "bad:bots@1 w:y@2 "},
        {"\"open\nnext", "bad:open@1 w:next@2 "},
        {"#define GWW_SHOTGUN -0.5", "p:#@1 w:define@1 w:GWW_SHOTGUN@1 p:-@1 n:0.5@1 "},
        {"\"Hi \", 0, \"!\";", "s:Hi @1 p:,@1 n:0@1 p:,@1 s:!@1 p:;@1 "},
        {"\n\n\n\n", ""},
        // a word that starts as a number but is none
        {"0.9.9 1e9 0..30 .5 7.", "bad:0.9.9@1 bad:1e9@1 bad:0..30@1 n:.5@1 n:7.@1 "},
    };
    for (const Case& c : cases) EXPECT_EQ(Shape(c.bytes), c.shape) << c.bytes;
}

TEST(ScriptValuesTest, DefinesMatchTheWholeName) {
    const ScriptValues defines = ReadDefines(
        "#include \"inv.h\"\n#define GWW_SHOTGUN 5\n#define W_SHOTGUN 7 // note\n#define W_RAILGUN W_GOOD\n"
        "#define W_BFG10K 3 + 4\n#define W_SHOTGUN 9\n",
        [](std::string_view name) { return name != "GWW_SHOTGUN"; });
    EXPECT_EQ(defines.at("W_SHOTGUN").text, "7");  // the first definition, never GWW_SHOTGUN's
    EXPECT_EQ(defines.count("GWW_SHOTGUN"), 0u);
    EXPECT_EQ(defines.at("W_RAILGUN").kind, TokenKind::Name);
    EXPECT_EQ(defines.at("W_BFG10K").kind, TokenKind::Name);  // an expression is no number
}

TEST(ScriptValuesTest, SkillSectionsByNumber) {
    // The result is ordered by level, not by place in the text: skill 1, 4 and 5 land at 0, 1 and
    // 2 although 4 comes first here. The last section lacks its brace, so it is found but not
    // closed.
    const auto sections = ReadSkillSections(
        "#include \"chars.h\"\nskill 4 { KEY \"a } b\" OTHER 2 }\nskill 1 {\n KEY -0.5\n}\nskill 5 { KEY 1",
        [](std::string_view key) { return key == "KEY"; });
    EXPECT_EQ(sections[0].values.at("KEY").text, "-0.5");
    EXPECT_EQ(sections[1].values.at("KEY").text, "a } b");
    EXPECT_EQ(sections[1].unknown, std::vector<std::string>{"OTHER"});
    EXPECT_TRUE(sections[1].closed);
    EXPECT_TRUE(sections[2].found);
    EXPECT_FALSE(sections[2].closed);
}

TEST(BotEntriesTest, SeveralEntriesWordsAndQuotes) {
    const auto entries = ReadBotEntries(
        "// bots\n{\nname\t\tSarge\nfunname \"Mr Sarge\" model sarge/red\naifile bots/sarge_c.c\n}\n"
        "/* { name Hidden } */\n{ NAME \"Zo\xeb Two\" aifile\t\"bots/zoe_c.c\" }\n{ }\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name(), "Sarge");
    EXPECT_EQ(entries[0].Value("funname"), "Mr Sarge");
    EXPECT_EQ(entries[0].Value("model"), "sarge/red");
    EXPECT_EQ(entries[1].Name(), "Zo\xeb Two");
    EXPECT_EQ(entries[1].Value("aifile"), "bots/zoe_c.c");
    EXPECT_EQ(FindBotEntry(entries, "Sarge"), &entries[0]);
    EXPECT_EQ(FindBotEntry(entries, "Hidden"), nullptr);
    EXPECT_EQ(FindBotEntry(entries, "sarge"), &entries[0]);  // as the game adds bots
}

// Outside quotes a byte of 0x80 or above ends a word, as the game reads it.
TEST(BotEntriesTest, HighBytesEndABareWord) {
    const auto entries = ReadBotEntries("{ name Zo\xeb model \xe9x\xe9 }");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name(), "Zo");
    EXPECT_EQ(entries[0].Value("model"), "x");
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// The game finds the bot's chat by its name without regard to case: of
// several chats, the one so named is read, not the first.
TEST(ChatFileReaderTest, FindsTheChatByNameWithoutCase) {
    const ChatFileRead read = ReadChatFile(
        "chat \"other\" { type \"game_enter\" { \"wrong\"; } }\n"
        "chat \"Angelyss\" { type \"game_enter\" { \"right\"; } }\n",
        "angelyss");
    EXPECT_TRUE(read.chatFound);
    EXPECT_EQ(read.lines[0], std::vector<std::string>{"right"});
}

}  // namespace
}  // namespace zelk
