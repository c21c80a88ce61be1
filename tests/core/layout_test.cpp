#include <gtest/gtest.h>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "core/chat_types.h"
#include "core/record_fields.h"
#include "core/skill_fields.h"

#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace zelk {
namespace {

TEST(SkillFields, TableCoversEveryIntegerOfTheBlockOnceInRecordOrder) {
    SkillBlock block{};
    const char* base = reinterpret_cast<const char*>(&block);
    std::ptrdiff_t expected = 0;
    for (const RecordField& field : SkillIntFields()) {
        std::ptrdiff_t offset = reinterpret_cast<const char*>(&field.ref(block)) - base;
        if (offset == offsetof(SkillBlock, items.fs_health)) expected += kFileFieldSize;
        if (offset == offsetof(SkillBlock, weapons.ww_gauntlet)) expected += kFileFieldSize;
        EXPECT_EQ(offset, expected) << field.name;
        expected = offset + 4;
    }
    EXPECT_EQ(expected, static_cast<std::ptrdiff_t>(offsetof(SkillBlock, chat)));
}

// Every row reaches its own bytes: the header rows, then each block's rows,
// lie end to end in catalogue order and fill the record without a gap.
TEST(RecordFields, RowsTileTheRecordInOrder) {
    auto bot = std::make_unique<BotRecord>();
    const char* image = reinterpret_cast<const char*>(bot.get());
    std::size_t expected = 0;
    auto expectAt = [&](const RecordField& field, const char* at, std::size_t size) {
        EXPECT_EQ(static_cast<std::size_t>(at - image), expected) << field.name;
        // Here the offset grows by the row's declared size, so a wrong width or count also shows
        // up in the final sum.
        expected += size;
    };
    // Header rows are walked once, but one block row stands for the same field in each skill
    // block, so those rows are walked again for every block.
    auto walk = [&](bool inBlock, int block) {
        for (const RecordField& field : RecordFields()) {
            if (InSkillBlock(field) != inBlock) continue;
            if (field.kind == FieldKind::Integer) {
                expectAt(field, reinterpret_cast<const char*>(&field.ref(bot->skills[block])), sizeof(std::int32_t));
                // Addresses are compared, not values, because two different fields could hold the
                // same number.
                EXPECT_EQ(&field.get(bot->skills[block]), &field.ref(bot->skills[block])) << field.name;
                continue;
            }
            for (int slot = 0; slot < field.count; ++slot) {
                expectAt(field, field.text(*bot, block, slot), static_cast<std::size_t>(field.width));
                EXPECT_EQ(field.constText(*bot, block, slot), field.text(*bot, block, slot)) << field.name;
            }
        }
    };
    walk(false, 0);
    for (int block = 0; block < kSkillLevels; ++block) walk(true, block);
    // Ending short of the record's size would mean a member or padding at the end that no row
    // reaches.
    EXPECT_EQ(expected, sizeof(BotRecord));
}

// insert() yields false in second for a name already in the set. The address comparison ties a
// row's id to its place in the catalogue.
TEST(RecordFields, NamesAreUniqueAndIdsIndexTheCatalogue) {
    std::set<std::string_view> names;
    for (const RecordField& field : RecordFields()) {
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        EXPECT_EQ(&Field(field.id), &field) << field.name;
    }
}

// Labels are what the dialogs show and what messages name a field by. Where
// a message could not tell two fields apart (the bot's own texts, a chat
// setting), no two rows share a label; the weapons' names repeat across the
// aim and weight tables, whose dialogs show them in separate boxes.
TEST(RecordFields, LabelsAreTheDialogsTextsAndMaximaFitTheBoxes) {
    std::set<std::pair<FieldGroup, std::string_view>> seen;
    for (const RecordField& field : RecordFields()) {
        EXPECT_FALSE(field.label.empty()) << field.name;
        EXPECT_NE(field.label.back(), ':') << field.name;
        if (field.group == FieldGroup::Identity || field.group == FieldGroup::Chat) {
            EXPECT_TRUE(seen.insert({field.group, field.label}).second) << field.label;
        }
        if (field.kind == FieldKind::Text) {
            EXPECT_EQ(field.maximum, 0) << field.name;
            continue;
        }
        for (std::int32_t value : field.defaults) EXPECT_LE(value, field.maximum) << field.name;
    }
    struct Case {
        FieldId id;
        std::string_view label;
        std::int32_t maximum;
    };
    const Case cases[] = {
        {FieldId::attack_skill, "Attack Skill", 2147483647},
        {FieldId::reactiontime, "Reaction Time", 2147483647},
        {FieldId::view_maxchange, "View Max Change", 2147483647},
        {FieldId::chat_cpm, "Characters Per Minute", 9999},
        {FieldId::iw_railgun, "Railgun", 9999},
        {FieldId::pw_quad, "Quad Damge", 9999},
        {FieldId::ww_grapple, "Grapple", 9999},
        {FieldId::name, "Bot Name", 0},
        {FieldId::chat_lines, "Response", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Field(c.id).label, c.label) << Field(c.id).name;
        EXPECT_EQ(Field(c.id).maximum, c.maximum) << Field(c.id).name;
    }
}

TEST(ChatTypes, GroupsStartWhereTheChatFilePutsSeparators) {
    std::vector<int> starts;
    for (const ChatType& type : ChatTypes()) {
        if (StartsChatGroup(type)) starts.push_back(type.number);
    }
    // The groups are therefore 0 to 5, 6 to 8, 9 to 19, 20 to 25, and 26 onward.
    EXPECT_EQ(starts, (std::vector<int>{0, 6, 9, 20, 26}));
    EXPECT_EQ(FindChatTypeByIdentifier("death_cratered")->description,
              "initiated when the bot is killed by taking \"normal\" falling damage");
    EXPECT_EQ(FindChatTypeByDisplayName("Death BFG")->identifier, "death_bfg");
    EXPECT_EQ(FindChatTypeByIdentifier("nope"), nullptr);
}

TEST(AppSettings, Defaults) {
    AppSettings settings;
    // The non-zero fill makes a checked member show up if SetSettingsDefaults fails to write it.
    std::memset(&settings, 0x5a, sizeof settings);
    SetSettingsDefaults(settings);
    EXPECT_EQ(settings.CurrentSkill, 1);
    EXPECT_EQ(settings.CurrentWeightSkill, 1);
    EXPECT_STREQ(settings.BaseDir, "");
    EXPECT_STREQ(settings.BotFold, "EMPTY");
    EXPECT_STREQ(settings.ZelkDir, "");
    EXPECT_FALSE(settings.TabSkill || settings.BothTabs || settings.FineTune || settings.OkCancel);
    EXPECT_TRUE(settings.ApplyAll && settings.BuildFold && settings.UseBotFold);
    EXPECT_EQ(settings.BotFoldSet, 0);
}

}  // namespace
}  // namespace zelk
