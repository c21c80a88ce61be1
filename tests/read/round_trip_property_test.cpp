// For any bot the generation writes, reading its files back and generating
// again writes the same files, byte for byte: random bots in both modes,
// with chat lines holding placeholders, backslashes, comment markers,
// braces and lines of the full 79 characters.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_placeholders.h"
#include "core/chat_types.h"
#include "core/field_text.h"
#include "core/skill_fields.h"
#include "generate/create_source.h"
#include "platform/paths.h"
#include "read/bot_source_reader.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// The weight files carry the date of their generation.
class FixedSourceDate {
public:
    FixedSourceDate() {
        if (const char* old = getenv("SOURCE_DATE_EPOCH")) old_ = old;
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    }
    ~FixedSourceDate() {
        if (old_.empty()) {
            unsetenv("SOURCE_DATE_EPOCH");
        } else {
            setenv("SOURCE_DATE_EPOCH", old_.c_str(), 1);
        }
    }

private:
    std::string old_;
};

class RandomBot {
public:
    explicit RandomBot(unsigned seed) : random_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Word(int length, std::string_view alphabet) {
        std::string word;
        for (int i = 0; i < length; ++i)
            word += alphabet[static_cast<std::size_t>(Between(0, static_cast<int>(alphabet.size()) - 1))];
        return word;
    }

    // Text a chat line may hold: everything but double quotes and control
    // characters, with the characters the game's syntax cares about made
    // frequent.
    std::string ChatText(int length) {
        static const std::string_view kPieces[] = {"\\", "//", "/*", "*/", "{", "}", ";", ",", "#", " ", "%s", "\\n"};
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            if (Between(0, 3) == 0) {
                text += kPieces[Between(0, std::size(kPieces) - 1)];
            } else {
                text += Word(Between(1, 6), "abcdefghijklmnopqrstuvwxyzABC0123456789.!?'()-");
            }
        }
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    // The placeholders a line of the situation may hold: those it offers,
    // and for the variables it does not get, the one the table names first
    // (written, and reported by generation, as the game prints them wrongly).
    std::vector<std::string_view> Placeholders(const ChatType& type) {
        std::vector<std::string_view> names;
        for (const ChatPlaceholder* given : PlaceholdersGiven(type)) names.push_back(given->name);
        for (int variable = 0; variable <= 5; ++variable) {
            const ChatPlaceholder* placeholder = PlaceholderOfVariable(type, variable);
            if (placeholder != nullptr && !IsPlaceholderGiven(type, *placeholder)) names.push_back(placeholder->name);
        }
        return names;
    }

    std::string ChatLine(const ChatType& type) {
        switch (Between(0, 3)) {
            case 0:  // the full width, no placeholder
                return ChatText(kChatLineSize - 1);
            case 1: {  // placeholders among text, up to the full width
                auto names = Placeholders(type);
                std::string line;
                for (int piece = Between(1, 3); piece > 0; --piece) {
                    line += ChatText(Between(0, 8));
                    line += names[static_cast<std::size_t>(Between(0, static_cast<int>(names.size()) - 1))];
                }
                line += ChatText(Between(0, 1) ? Between(0, 6) : kChatLineSize);
                line.resize(std::min(line.size(), static_cast<std::size_t>(kChatLineSize - 1)));
                return line;
            }
            default: return ChatText(Between(1, 40));
        }
    }

    std::unique_ptr<BotRecord> Make(bool perSkill) {
        auto bot = std::make_unique<BotRecord>();
        SetBotDefaults(*bot);
        const std::string name = Word(1, "ABCDEFGH") + Word(Between(2, 8), "abcdefgh") +
                                 (Between(0, 1) ? " " + Word(Between(1, 6), "xyz") : std::string());
        Put(bot->name, name);
        Put(bot->funname, Word(Between(0, 30), "abc de\xebXY!"));
        Put(bot->main_file, Word(Between(1, 10), "mainfile") + "_c.c");
        Put(bot->gender, Word(Between(1, 6), "mfn"));
        Put(bot->model, Word(Between(1, 9), "sarge"));
        Put(bot->skin, Between(0, 1) ? Word(Between(1, 9), "red") : std::string());
        for (int block = 0; block < kSkillLevels; ++block) {
            SkillBlock& level = bot->skills[block];
            for (const RecordField& field : SkillIntFields()) {
                const int top = field.scale == Scale::Plain && field.group == FieldGroup::Characteristic ? 360 : 1000;
                field.ref(level) = Between(0, top);
            }
            Put(level.chat.chat_name, Word(Between(1, 12), "chatnme"));
            // A name of the level's own (two levels naming one file write it
            // twice, and the file keeps the last level's weights only).
            if (perSkill && Between(0, 2) == 0) {
                Put(level.items.item_file, "bots/own" + std::to_string(block) + Word(3, "xyz") + "_i.c");
            }
            for (const ChatType& type : ChatTypes()) {
                for (int r = 0; r < kChatResponses; ++r) {
                    if (Between(0, 2) != 0) Put(level.chat.chat_lines[type.number][r], ChatLine(type));
                }
            }
        }
        return bot;
    }

private:
    template <std::size_t N>
    static void Put(char (&field)[N], const std::string& text) {
        ASSERT_TRUE(StoreFieldText(field, text)) << text;
    }

    std::mt19937 random_;
};

std::map<std::string, std::string> FilesBelow(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = test::ReadFileBytes(entry.path());
    }
    return files;
}

// Generates the bot below a fresh base folder; the files and the bot entry file's path.
std::map<std::string, std::string> Generate(const BotRecord& bot, bool perSkill, const test::TempDir& base,
                                            std::string& botFile) {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    StoreFieldText(settings.BaseDir, base.str() + kPathSep);
    settings.TabSkill = perSkill;
    test::ScriptedPrompter prompter;
    auto copy = std::make_unique<BotRecord>(bot);
    EXPECT_TRUE(CreateSource(*copy, settings, prompter)) << testing::PrintToString(prompter.MessageTexts());
    auto files = FilesBelow(base.path());
    for (const auto& [path, bytes] : files) {
        if (path.size() > 4 && path.substr(path.size() - 4) == ".bot") botFile = base.file(path);
    }
    return files;
}

class RoundTripPropertyTest : public ::testing::TestWithParam<bool> {};

TEST_P(RoundTripPropertyTest, GenerateReadGenerateWritesTheSameFiles) {
    const bool perSkill = GetParam();
    FixedSourceDate date;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomBot random(seed);
        auto bot = random.Make(perSkill);
        test::TempDir first, second;
        std::string firstBot, secondBot;
        const auto written = Generate(*bot, perSkill, first, firstBot);
        ASSERT_FALSE(firstBot.empty());

        auto read = std::make_unique<BotRecord>();
        const SourceRead outcome = ReadBotSourceReport(*read, firstBot);
        ASSERT_EQ(outcome.code, SourceReadResult::Read);
        EXPECT_TRUE(outcome.leftOut.empty()) << testing::PrintToString(outcome.leftOut);

        const auto again = Generate(*read, perSkill, second, secondBot);
        ASSERT_EQ(written.size(), again.size());
        for (const auto& [path, bytes] : written) {
            auto found = again.find(path);
            ASSERT_NE(found, again.end()) << path;
            EXPECT_EQ(found->second, bytes) << path;
        }
    }
}

// A line typed with a placeholder its situation does not offer reads back
// with the one it offers for the same variable; when that name is longer and
// the line no longer fits its 79 characters, it is listed, never cut.
TEST(RoundTripLimitsTest, ARestoredLineTooLongIsListed) {
    FixedSourceDate date;
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    StoreFieldText(bot->name, "Limits");
    StoreFieldText(bot->main_file, "limits_c.c");
    const ChatType* killRail = FindChatTypeByIdentifier("kill_rail");
    ASSERT_NE(killRail, nullptr);
    const std::string typed = "#BOT_NAME#" + std::string(kChatLineSize - 1 - 10, 'x');  // the victim is #VICTIM_NAME#
    StoreFieldText(bot->skills[0].chat.chat_lines[killRail->number][0], typed);
    StoreFieldText(bot->skills[0].chat.chat_lines[killRail->number][1], "#BOT_NAME# again");
    test::TempDir base;
    std::string botFile;
    Generate(*bot, false, base, botFile);

    auto read = std::make_unique<BotRecord>();
    const SourceRead outcome = ReadBotSourceReport(*read, botFile);
    ASSERT_EQ(outcome.code, SourceReadResult::Read);
    ASSERT_EQ(outcome.leftOut.size(), 1u) << testing::PrintToString(outcome.leftOut);
    EXPECT_NE(outcome.leftOut[0].find("Kill Rail, response 1: longer than 79 characters"), std::string::npos)
        << outcome.leftOut[0];
    EXPECT_EQ(std::string(read->skills[0].chat.chat_lines[killRail->number][0]), "#VICTIM_NAME# again");
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTripPropertyTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PerSkill" : "OneSetForAllLevels"; });

}  // namespace
}  // namespace zelk
