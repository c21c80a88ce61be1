#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/bot_defaults.h"
#include "core/skill_fields.h"

namespace zelk {
namespace {

// Sets every byte, including those inside integers and behind text terminators. Filling with 'A',
// which is 0x41, makes a four-byte integer read as 0x41414141.
std::unique_ptr<BotRecord> FilledRecord(unsigned char byte) {
    auto bot = std::make_unique<BotRecord>();
    std::memset(bot.get(), byte, sizeof(BotRecord));
    return bot;
}

// The strict comparison leaves room for the terminator, which the copy includes. Bytes behind it
// keep their earlier fill. A failed assertion returns from this helper but does not stop the
// calling test.
void Put(char* field, std::size_t width, const std::string& text) {
    ASSERT_LT(text.size(), width);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

TEST(SetBotDefaults, FillsNumbersAndChatKeepsFileNames) {
    auto bot = FilledRecord(0x5a);
    Put(bot->gender, kGenderSize, "Female");
    for (int block = 0; block < kSkillLevels; ++block) {
        Put(bot->skills[block].items.item_file, kFileFieldSize, "items" + std::to_string(block));
        Put(bot->skills[block].weapons.weapon_file, kFileFieldSize, "weapons");
        Put(bot->skills[block].chat.chat_file, kFileFieldSize, "chat");
        Put(bot->skills[block].chat.chat_name, kFileFieldSize, "talker");
    }
    SetBotDefaults(*bot);

    EXPECT_STREQ(bot->gender, "Male");
    for (const char* empty : {bot->name, bot->funname, bot->model, bot->skin, bot->main_file}) {
        EXPECT_STREQ(empty, "");
    }
    EXPECT_EQ(bot->skills[0].reactiontime, 300);
    EXPECT_EQ(bot->skills[1].reactiontime, 175);
    EXPECT_EQ(bot->skills[2].reactiontime, 0);
    EXPECT_EQ(bot->skills[0].view_maxchange, 90);
    EXPECT_EQ(bot->skills[1].view_maxchange, 240);
    EXPECT_EQ(bot->skills[2].view_maxchange, 360);
    EXPECT_EQ(bot->skills[2].items.pw_quad, 400);
    EXPECT_EQ(bot->skills[1].weapons.ww_grapple, 15);
    for (int block = 0; block < kSkillLevels; ++block) {
        const SkillBlock& skills = bot->skills[block];
        for (const RecordField& field : SkillIntFields()) {
            EXPECT_EQ(FieldValue(skills, field), field.defaults[block]) << field.name << " block " << block;
        }
        for (const auto& type : skills.chat.chat_lines) {
            for (const auto& line : type) EXPECT_EQ(line[0], '\0') << "block " << block;
        }
        EXPECT_EQ(std::string(skills.items.item_file), "items" + std::to_string(block));
        EXPECT_STREQ(skills.weapons.weapon_file, "weapons");
        EXPECT_STREQ(skills.chat.chat_file, "chat");
        EXPECT_STREQ(skills.chat.chat_name, "talker");
    }
}

TEST(CopyBotRecord, CopiesEveryFieldTextsUpToTheirTerminator) {
    auto source = FilledRecord(0);
    SetBotDefaults(*source);
    Put(source->name, kNameSize, "Mr. Bot");
    Put(source->funname, kFunNameSize, "The Bot");
    Put(source->main_file, kMainFileSize, "mrbot_c.c");
    for (int block = 0; block < kSkillLevels; ++block) {
        SkillBlock& skills = source->skills[block];
        int value = 1000 * block;
        for (const RecordField& field : SkillIntFields()) field.ref(skills) = ++value;
        Put(skills.chat.chat_name, kFileFieldSize, "set" + std::to_string(block));
        for (int type = 0; type < kChatTypeCount; ++type) {
            for (int line = 0; line < kChatResponses; ++line) {
                Put(skills.chat.chat_lines[type][line], kChatLineSize,
                    std::to_string(block) + "/" + std::to_string(type) + "/" + std::to_string(line));
            }
        }
    }
    std::memset(source->skin, 'S', kSkinSize);  // no terminator in the field

    auto dest = FilledRecord('#');
    CopyBotRecord(*dest, *source);

    EXPECT_STREQ(dest->name, "Mr. Bot");
    EXPECT_EQ(dest->name[8], '#');  // bytes after the terminator keep their contents
    EXPECT_STREQ(dest->funname, "The Bot");
    EXPECT_STREQ(dest->gender, "Male");
    EXPECT_STREQ(dest->main_file, "mrbot_c.c");
    EXPECT_EQ(std::string(dest->skin), std::string(kSkinSize - 1, 'S'));  // cut inside its field
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const RecordField& field : SkillIntFields()) {
            EXPECT_EQ(FieldValue(dest->skills[block], field), FieldValue(source->skills[block], field));
        }
        EXPECT_STREQ(dest->skills[block].chat.chat_name, source->skills[block].chat.chat_name);
        EXPECT_STREQ(dest->skills[block].items.item_file, "");
        for (int type = 0; type < kChatTypeCount; ++type) {
            for (int line = 0; line < kChatResponses; ++line) {
                ASSERT_STREQ(dest->skills[block].chat.chat_lines[type][line],
                             source->skills[block].chat.chat_lines[type][line]);
            }
        }
    }
}

TEST(TerminateRecordTexts, EndsEveryTextInsideItsField) {
    auto bot = FilledRecord('A');
    Put(bot->gender, kGenderSize, "It");
    bot->gender[5] = 'x';
    TerminateRecordTexts(*bot);
    EXPECT_EQ(std::string(bot->name), std::string(kNameSize - 1, 'A'));
    EXPECT_EQ(std::string(bot->main_file), std::string(kMainFileSize - 1, 'A'));
    EXPECT_STREQ(bot->gender, "It");
    EXPECT_EQ(bot->gender[5], 'x');  // a terminated text is left as it was
    EXPECT_EQ(bot->gender[kGenderSize - 1], 'A');
    for (int block = 0; block < kSkillLevels; ++block) {
        const SkillBlock& skills = bot->skills[block];
        EXPECT_EQ(skills.attack_skill, 0x41414141);  // numbers untouched
        EXPECT_EQ(std::strlen(skills.chat.chat_name), static_cast<std::size_t>(kFileFieldSize - 1));
        EXPECT_EQ(std::strlen(skills.chat.chat_lines[27][9]), static_cast<std::size_t>(kChatLineSize - 1));
        EXPECT_EQ(std::strlen(skills.weapons.weapon_file), static_cast<std::size_t>(kFileFieldSize - 1));
    }
}

TEST(ResolveFileName, StoredNameOrDerivedFromMainFile) {
    struct Case {
        const char* stored;
        GameFileKind kind;
        int variant;
        const char* mainFile;
        const char* expected;
    };
    const Case cases[] = {
        {"my/own.c", GameFileKind::WeaponWeights, 2, "tester_c.c", "my/own.c"},  // a stored name is used as it is
        {"", GameFileKind::WeaponWeights, 0, "tester_c.c", "bots/tester_w.c"},
        {"", GameFileKind::ItemWeights, 2, "tester_c.c", "bots/tester_i4.c"},
        {"", GameFileKind::Chat, 3, "tester_c.c", "bots/tester_t5.c"},
        {"", GameFileKind::WeaponWeights, 1, "tester_c.c", "bots/tester_w1.c"},
        {"", GameFileKind::WeaponWeights, 0, "_c.c", "bots/_w.c"},
        // main files that do not end in "_c.c"
        {"", GameFileKind::WeaponWeights, 0, "tester", "bots/tester_w.c"},
        {"", GameFileKind::WeaponWeights, 2, "foo.c", "bots/foo_w4.c"},
        {"", GameFileKind::Chat, 0, "foo_c", "bots/foo_t.c"},
        {"", GameFileKind::ItemWeights, 3, "", "bots/bot_i5.c"},
        {"", GameFileKind::ItemWeights, 0, ".c", "bots/bot_i.c"},
        {"", GameFileKind::WeaponWeights, 0, "a_c.c.c", "bots/a_c.c_w.c"},  // only one ".c" goes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveFileName(c.stored, c.kind, c.variant, c.mainFile), c.expected)
            << "'" << c.mainFile << "' " << FactsOf(c.kind).letter << c.variant;
    }
    EXPECT_EQ(VariantDigit(0), '\0');
    EXPECT_EQ(VariantDigit(2), '4');
}

}  // namespace
}  // namespace zelk
