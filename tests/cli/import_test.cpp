// import reads JSON as show prints it; a refused document writes nothing.
#include <climits>
#include <functional>

#include "cli/cli_fixture.h"
#include "core/bot_defaults.h"
#include "core/skill_fields.h"

namespace zelk::test {
namespace {

using nlohmann::json;

// A record in which every field holds a value of its own: distinct integers
// (0 and the largest 32-bit one among them), texts filled to their width,
// and chat lines that together hold every byte a chat line may hold: the
// tab and 32 to 255 but the double quote. Bytes after each terminator are
// zero, as import leaves them.
std::unique_ptr<BotRecord> EveryFieldDistinct() {
    auto bot = std::make_unique<BotRecord>();
    auto fill = [](char* field, std::size_t width, char first) {
        for (std::size_t i = 0; i + 1 < width; ++i) field[i] = static_cast<char>(first + i % 26);
    };
    fill(bot->name, sizeof bot->name, 'a');
    fill(bot->funname, sizeof bot->funname, 'A');
    std::strcpy(bot->gender, "It");
    fill(bot->model, sizeof bot->model, 'm');
    std::strcpy(bot->skin, "\xE9t\xE9");
    fill(bot->main_file, sizeof bot->main_file, 'f');
    int counter = 0;
    for (int block = 0; block < kSkillLevels; ++block) {
        SkillBlock& skill = bot->skills[block];
        for (const RecordField& field : SkillIntFields()) field.ref(skill) = ++counter * 7919;
        fill(skill.items.item_file, kFileFieldSize, 'i');
        fill(skill.weapons.weapon_file, kFileFieldSize, 'w');
        fill(skill.chat.chat_file, kFileFieldSize, 't');
        std::strcpy(skill.chat.chat_name, "chat; \xE9");
        int byte = 32;
        for (auto& type : skill.chat.chat_lines) {
            for (auto& line : type) {
                for (int i = 0; i < 7; ++i, byte = byte == 255 ? 9 : byte == 9 ? 32 : byte == '!' ? '#' : byte + 1) {
                    line[i] = static_cast<char>(byte);
                }
            }
        }
    }
    bot->skills[0].attack_skill = 0;
    bot->skills[2].weapons.ww_grapple = INT_MAX;
    return bot;
}

TEST_F(CliTest, ShowThenImportRestoresEveryByte) {
    const std::string original = RecordBytes(*EveryFieldDistinct());
    Write("bot.zlk", original);
    const CliResult shown = Run({"show", "bot.zlk"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    Write("bot.json", shown.out);

    const CliResult imported = Run({"import", "bot.json", "-o", "copy.zlk"});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "File saved:\ncopy.zlk\n");
    EXPECT_EQ(imported.err, "");
    // Compared inside EXPECT_TRUE, so a failure does not print two whole binary records.
    EXPECT_TRUE(Bytes("copy.zlk") == original);
}

TEST_F(CliTest, ShowImportShowGivesTheSameJson) {
    MakeNewBot("bot.zlk");
    // Changes two texts of the default bot, one of them a chat line with an apostrophe, so that
    // the round trip carries more than defaults.
    ASSERT_EQ(Run({"set", "bot.zlk", "name=Tester", "skill4.chat.kill_insult.2=You're toast"}).status, 0);
    const CliResult first = Run({"show", "bot.zlk"});
    Write("bot.json", first.out);
    ASSERT_EQ(Run({"import", "bot.json", "-o", "copy.zlk"}).status, 0);
    const CliResult second = Run({"show", "copy.zlk"});
    EXPECT_EQ(second.status, 0);
    // Compares the printed text, not parsed values, so the order of keys and the layout must match
    // as well.
    EXPECT_EQ(second.out, first.out);
}

TEST_F(CliTest, ImportReadsLatin1CharactersFromUtf8) {
    MakeNewBot("bot.zlk");
    json document = Show("bot.zlk");
    // In the JSON this character takes two bytes, C3 A9; in the record it must become the single
    // byte E9.
    document["name"] = "Ren\u00E9";
    document["skills"]["1"]["chat"]["game_enter"][0] = "\u00FF\t~";
    Write("bot.json", document.dump());
    ASSERT_EQ(Run({"import", "bot.json", "-o", "bot.zlk"}).status, 0);
    const std::string bytes = Bytes("bot.zlk");
    // The explicit length 5 makes the string include the zero byte, so the terminator is checked
    // along with the four characters.
    EXPECT_EQ(bytes.substr(0, 5), std::string("Ren\xE9\0", 5));
    EXPECT_EQ(bytes.substr(132 + 400, 4), std::string("\xFF\t~\0", 4));
}

// One way to spoil a valid document. The change is applied to what show printed for the default
// bot, so it is the sole reason for the refusal.
struct ImportRefusal {
    std::string what;
    std::function<void(json&)> change;
    std::string message;  // part of stderr, naming the key
};

class ImportRefusalTest : public CliTest, public testing::WithParamInterface<ImportRefusal> {};

// The output exists beforehand (must stay byte-identical) or not (must not
// be created).
TEST_P(ImportRefusalTest, NamesTheKeyAndWritesNothing) {
    // Starting from show's own output keeps the cases free of a second copy of the document
    // format.
    MakeNewBot("bot.zlk");
    json document = Show("bot.zlk");
    GetParam().change(document);
    Write("bot.json", document.dump(2));
    Write("old.zlk", "previous contents");

    // Both outputs get the same document: the first run shows that an existing file is not opened
    // for writing too early, the second that no empty or partial file is left behind.
    for (const char* output : {"old.zlk", "fresh.zlk"}) {
        const CliResult result = Run({"import", "bot.json", "-o", output});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    }
    EXPECT_EQ(Bytes("old.zlk"), "previous contents");
    EXPECT_FALSE(Exists("fresh.zlk"));
}

// Lets googletest print the case by its label; it must stay in the namespace of ImportRefusal to
// be found.
void PrintTo(const ImportRefusal& refusal, std::ostream* out) { *out << refusal.what; }

INSTANTIATE_TEST_SUITE_P(
    Json, ImportRefusalTest,
    testing::Values(
        ImportRefusal{"MissingName", [](json& j) { j.erase("name"); }, "Key \"name\": missing"},
        ImportRefusal{"MissingSkill", [](json& j) { j["skills"].erase("4"); }, "Key \"skills.4\": missing"},
        ImportRefusal{"MissingField", [](json& j) { j["skills"]["5"].erase("gww_bfg10k"); },
                      "Key \"skills.5.gww_bfg10k\": missing"},
        ImportRefusal{"MissingChatType", [](json& j) { j["skills"]["1"]["chat"].erase("random_misc"); },
                      "Key \"skills.1.chat.random_misc\": missing"},
        ImportRefusal{"UnknownTopKey", [](json& j) { j["version"] = 2; }, "Key \"version\": unknown key"},
        ImportRefusal{"UnknownSkill", [](json& j) { j["skills"]["2"] = j["skills"]["1"]; },
                      "Key \"skills.2\": unknown key"},
        ImportRefusal{"UnknownField", [](json& j) { j["skills"]["1"]["accuracy"] = 1; },
                      "Key \"skills.1.accuracy\": unknown key"},
        ImportRefusal{"UnknownChatType", [](json& j) { j["skills"]["4"]["chat"]["Game Enter"] = json::array(); },
                      "Key \"skills.4.chat.Game Enter\": unknown key"},
        ImportRefusal{"TextAsNumber", [](json& j) { j["model"] = 5; }, "Key \"model\": expected a text"},
        ImportRefusal{"NumberAsText", [](json& j) { j["skills"]["4"]["attack_skill"] = "900"; },
                      "Key \"skills.4.attack_skill\": expected an integer"},
        ImportRefusal{"Fraction", [](json& j) { j["skills"]["4"]["attack_skill"] = 0.5; },
                      "Key \"skills.4.attack_skill\": expected an integer"},
        ImportRefusal{"AboveInt32", [](json& j) { j["skills"]["5"]["ww_grapple"] = 2147483648LL; },
                      "Key \"skills.5.ww_grapple\": number out of 32-bit range"},
        ImportRefusal{"BelowInt32", [](json& j) { j["skills"]["5"]["ww_grapple"] = -2147483649LL; },
                      "Key \"skills.5.ww_grapple\": number out of 32-bit range"},
        ImportRefusal{"HugeUnsigned", [](json& j) { j["skills"]["1"]["walker"] = 18446744073709551615ULL; },
                      "Key \"skills.1.walker\": number out of 32-bit range"},
        ImportRefusal{"SkillsNotObject", [](json& j) { j["skills"] = json::array(); },
                      "Key \"skills\": expected an object"},
        ImportRefusal{"ChatNotObject", [](json& j) { j["skills"]["1"]["chat"] = "none"; },
                      "Key \"skills.1.chat\": expected an object"},
        ImportRefusal{"NineLines", [](json& j) { j["skills"]["1"]["chat"]["game_enter"].erase(9); },
                      "Key \"skills.1.chat.game_enter\": expected an array of 10 texts"},
        ImportRefusal{"ElevenLines", [](json& j) { j["skills"]["1"]["chat"]["game_enter"].push_back(""); },
                      "Key \"skills.1.chat.game_enter\": expected an array of 10 texts"},
        ImportRefusal{"LinesNotArray", [](json& j) { j["skills"]["1"]["chat"]["game_enter"] = "hi"; },
                      "Key \"skills.1.chat.game_enter\": expected an array of 10 texts"},
        ImportRefusal{"LineNotText", [](json& j) { j["skills"]["1"]["chat"]["game_exit"][3] = nullptr; },
                      "Key \"skills.1.chat.game_exit[3]\": expected a text"},
        ImportRefusal{"NameWithTrailingBlank", [](json& j) { j["name"] = "Neo "; },
                      "Key \"name\": begins or ends with a blank"},
        ImportRefusal{"ItemFileWithLeadingBlank", [](json& j) { j["skills"]["4"]["item_file"] = " bots/x_i.c"; },
                      "Key \"skills.4.item_file\": begins or ends with a blank"},
        ImportRefusal{"LongName", [](json& j) { j["name"] = std::string(20, 'n'); },
                      "Key \"name\": longer than 19 characters"},
        ImportRefusal{"LongChatLine", [](json& j) { j["skills"]["5"]["chat"]["death_lava"][0] = std::string(80, 'l'); },
                      "Key \"skills.5.chat.death_lava[0]\": longer than 79 characters"},
        ImportRefusal{"LongLatin1Name", [](json& j) { j["name"] = "\u00E9" + std::string(19, 'n'); },
                      "Key \"name\": longer than 19 characters"},
        ImportRefusal{"AboveLatin1", [](json& j) { j["skills"]["4"]["chat_name"] = "\u20AC"; },
                      "Key \"skills.4.chat_name\": a character above U+00FF cannot be stored"},
        ImportRefusal{"NulCharacter", [](json& j) { j["funname"] = std::string("a\0b", 3); },
                      "Key \"funname\": a NUL character cannot be stored"},
        ImportRefusal{"LineFeedInFunName", [](json& j) { j["funname"] = "x\naifile bots/evil_c.c"; },
                      "Key \"funname\": holds a control character"},
        ImportRefusal{"LineFeedInChatLine", [](json& j) { j["skills"]["4"]["chat"]["game_exit"][1] = "gg\n}"; },
                      "Key \"skills.4.chat.game_exit[1]\": holds a control character"},
        ImportRefusal{"ParentFolderInItemFile", [](json& j) { j["skills"]["1"]["item_file"] = "bots/../../x"; },
                      "Key \"skills.1.item_file\": names a parent folder (..)"},
        ImportRefusal{"AbsoluteMainFile", [](json& j) { j["main_file"] = "/etc/x"; },
                      "Key \"main_file\": is an absolute file name"},
        ImportRefusal{"EmptyComponentInChatFile", [](json& j) { j["skills"]["5"]["chat_file"] = "bots\\\\x"; },
                      "Key \"skills.5.chat_file\": holds an empty folder or file name"},
        ImportRefusal{"NotAnObject",
                      [](json& j) {
                          j = json::array({1, 2});
                      },
                      "not an object"}));

TEST_F(CliTest, ImportRefusesTextThatIsNotJson) {
    // The document breaks off after a key, so parsing fails before any key can be checked; the
    // message therefore names the format and no key.
    Write("bot.json", "{\"name\": ");
    const CliResult result = Run({"import", "bot.json", "-o", "bot.zlk"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("not valid JSON"), std::string::npos) << result.err;
    EXPECT_FALSE(Exists("bot.zlk"));
}

TEST_F(CliTest, ImportOfAMissingFileNamesIt) {
    const CliResult result = Run({"import", "missing.json", "-o", "bot.zlk"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "File not loaded, no such file: missing.json\n"
              "import reads a bot's JSON document as zelk-cli show writes it\n");
    EXPECT_FALSE(Exists("bot.zlk"));
}

}  // namespace
}  // namespace zelk::test
