// What the generation writes reads back to the same bot.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"
#include "generate/create_source.h"
#include "platform/paths.h"
#include "read/bot_source_reader.h"
#include "support/bot_builders.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

// Every value differs from its default and from the other levels. Chat
// lines fill each situation from its first response on (the file keeps no
// gaps); blocks 1 and 2 hold weights and chat lines only when the files are
// per level, since one set of files carries block 0's alone.
std::unique_ptr<BotRecord> RoundTripBot(const char* name, const char* mainFile, bool perSkill) {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    test::SetText(bot->name, name);
    test::SetText(bot->funname, "Bobby the Bot");
    test::SetText(bot->gender, "Female");
    test::SetText(bot->model, "sarge");
    test::SetText(bot->skin, "red");
    test::SetText(bot->main_file, mainFile);
    for (int block = 0; block < kSkillLevels; ++block) {
        SkillBlock& level = bot->skills[block];
        const bool written = perSkill || block == 0;
        int i = 0;
        for (const RecordField& field : SkillIntFields()) {
            ++i;
            if (field.group == FieldGroup::Characteristic || written) field.ref(level) = 1000 * block + 37 * i;
        }
        // One set of files holds skill 1's chat, which every level names, and
        // skill 1's weights and lines, which every level uses.
        test::SetText(level.chat.chat_name, "chatty" + std::to_string(SkillNumberOfBlock(written ? block : 0)));
        if (!written) {
            for (const RecordField& field : SkillIntFields()) {
                if (field.group != FieldGroup::Characteristic) field.ref(level) = field.get(bot->skills[0]);
            }
            std::memcpy(level.chat.chat_lines, bot->skills[0].chat.chat_lines, sizeof level.chat.chat_lines);
            continue;
        }
        for (const ChatType& type : ChatTypes()) {
            int count = (type.number + block) % (kChatResponses + 1);
            for (int r = 0; r < count; ++r) {
                test::SetText(
                    level.chat.chat_lines[type.number][r],
                    "say " + std::to_string(block) + " " + std::to_string(type.number) + " " + std::to_string(r));
            }
        }
        auto& lines = level.chat.chat_lines;
        test::SetText(lines[0][0], "He said {gg} in C:\\temp, 100% // sure");
        test::SetText(lines[26][0], std::string(77, 'x'));
    }
    return bot;
}

// Chat lines typed with placeholders come back with them.
struct Placeholder {
    int type;
    const char* typed;
    const char* readBack;
};
const Placeholder kPlaceholders[] = {
    {0, "Hi #RANDOM_PLAYER#, I am #BOT_NAME#", "Hi #RANDOM_PLAYER#, I am #BOT_NAME#"},
    {15, "#KILLER_NAME# got lucky", "#KILLER_NAME# got lucky"},
};

void ExpectSameBot(const BotRecord& read, const BotRecord& written) {
    EXPECT_STREQ(read.name, written.name);
    EXPECT_STREQ(read.funname, written.funname);
    EXPECT_STREQ(read.gender, written.gender);
    EXPECT_STREQ(read.model, written.model);
    EXPECT_STREQ(read.skin, written.skin);
    EXPECT_STREQ(read.main_file, written.main_file);
    for (int block = 0; block < kSkillLevels; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        const SkillBlock& a = read.skills[block];
        const SkillBlock& b = written.skills[block];
        for (const RecordField& field : SkillIntFields()) {
            EXPECT_EQ(FieldValue(a, field), FieldValue(b, field)) << field.name;
        }
        EXPECT_STREQ(a.items.item_file, b.items.item_file);
        EXPECT_STREQ(a.weapons.weapon_file, b.weapons.weapon_file);
        EXPECT_STREQ(a.chat.chat_file, b.chat.chat_file);
        EXPECT_STREQ(a.chat.chat_name, b.chat.chat_name);
        for (int type = 0; type < kChatTypeCount; ++type) {
            for (int r = 0; r < kChatResponses; ++r) {
                EXPECT_STREQ(a.chat.chat_lines[type][r], b.chat.chat_lines[type][r]) << type << " " << r;
            }
        }
    }
}

struct RoundTrip {
    const char* label;
    const char* name;
    const char* stem;  // the cleaned name: the bot's folder and its .bot file
    bool perSkill;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.label; }

class RoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RoundTripTest, GeneratedFilesReadBackToTheSameBot) {
    const RoundTrip& c = GetParam();
    test::TempDir dir;
    const std::string stem = c.stem;
    auto bot = RoundTripBot(c.name, (stem + "_c.c").c_str(), c.perSkill);
    // A name of the user's own that fits its field stays.
    if (c.perSkill) test::SetText(bot->skills[1].items.item_file, "bots/own_items.c");
    auto expected = std::make_unique<BotRecord>();
    CopyBotRecord(*expected, *bot);
    for (const Placeholder& p : kPlaceholders) {
        test::SetText(bot->skills[0].chat.chat_lines[p.type][0], p.typed);
        // One set of files carries skill 1's lines to every level.
        for (int block = 0; block < (c.perSkill ? 1 : kSkillLevels); ++block) {
            test::SetText(expected->skills[block].chat.chat_lines[p.type][0], p.readBack);
        }
    }

    AppSettings settings{};
    SetSettingsDefaults(settings);
    test::SetText(settings.BaseDir, dir.str() + kPathSep);
    settings.TabSkill = c.perSkill;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << testing::PrintToString(prompter.MessageTexts());

    auto read = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadBotSource(*read, dir.file(stem + "/scripts/" + stem + ".bot")), SourceReadResult::Read);
    ExpectSameBot(*read, *expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RoundTripTest,
    ::testing::Values(RoundTrip{"PerSkill", "Mr Bot", "mrbot", true},
                      RoundTrip{"OneSetForAllLevels", "Mr Bot", "mrbot", false},
                      // Derived names longer than their fields: bots/abcdefghijklmnopq_w4.c
                      RoundTrip{"LongNamesPerSkill", "Abcdefghijklmnopq", "abcdefghijklmnopq", true},
                      RoundTrip{"LongNamesOneSet", "Abcdefghijklmnopq", "abcdefghijklmnopq", false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zelk
