// A stranger's game folder: broken and hostile packages, FIFOs, links that
// lead out, a huge package and thousands of them. Each is left out with a
// line naming it, or the bot that needs it is refused with a message naming
// it; nothing hangs, and the folder's other bots are still offered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "support/scripted_prompter.h"
#include "package/game_bots.h"
#include "support/game_fixture.h"
#include "read/read_source_command.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::vector<std::string> Names(const GameBots& bots) {
    std::vector<std::string> names;
    for (const GameBot& bot : bots.bots) names.push_back(bot.name);
    return names;
}

// A spoiled game folder and what must be said of it.
struct SpoilCase {
    const char* label;
    std::function<void(const test::GameFixture&, const test::TempDir& outside)> spoil;
    const char* said;
};

void PrintTo(const SpoilCase& c, std::ostream* out) { *out << c.label; }

// The fixture's game folder, spoiled as the case says.
class SpoiledFolderTest : public ::testing::TestWithParam<SpoilCase> {
protected:
    void SetUp() override {
        GetParam().spoil(game, outside);
        std::string problem;
        view = GameFolderView::OfFolder(game.Folder(), problem);
        ASSERT_TRUE(view) << problem;
    }
    test::GameFixture game;
    test::TempDir outside;
    std::unique_ptr<GameFolderView> view;
};

class HostileListingTest : public SpoiledFolderTest {};

TEST_P(HostileListingTest, IsLeftOutWithALineNamingIt) {
    const SpoilCase& c = GetParam();
    const GameBots bots = ListGameBots(*view);
    EXPECT_EQ(Names(bots), (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
    EXPECT_TRUE(Mentions(bots.leftOut, c.said)) << testing::PrintToString(bots.leftOut);
}

void Fifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileListingTest,
    ::testing::Values(
        SpoilCase{"MemberClimbingOut",
                  [](const auto& game, const auto&) {
                      test::WriteRawZip(game.Path("evil.pk3"), {{"../scripts/evil.bot", "{ name Evil }"}});
                  },
                  "evil.pk3: the member \"../scripts/evil.bot\" has a path that climbs out with \"..\", left out"},
        SpoilCase{"AbsoluteMember",
                  [](const auto& game, const auto&) {
                      test::WriteRawZip(game.Path("evil.pk3"), {{"/scripts/evil.bot", "{ name Evil }"}});
                  },
                  "evil.pk3: the member \"/scripts/evil.bot\" has an absolute path, left out"},
        SpoilCase{"BrokenArchive",
                  [](const auto& game, const auto&) {
                      test::WriteFileBytes(game.Path("broken.pk3"), "PK\x03\x04 not really a zip archive");
                  },
                  "broken.pk3: not a package the game can read (a broken zip archive), left out"},
        SpoilCase{"FifoPackage", [](const auto& game, const auto&) { Fifo(game.Path("fifo.pk3")); },
                  "fifo.pk3: not a readable file, left out"},
        SpoilCase{"PackageLinkLeadingOut",
                  [](const auto& game, const auto& outside) {
                      test::WriteRawZip(outside.file("other.pk3"), {{"scripts/other.bot", "{ name Other }"}});
                      fs::create_symlink(outside.file("other.pk3"), game.Path("link.pk3"));
                  },
                  "link.pk3 leads outside the game folder, left out"},
        SpoilCase{"HugePackage",
                  [](const auto& game, const auto&) {
                      // Two gigabytes that hold nothing (a sparse file): only its end is read.
                      std::ofstream(game.Path("huge.pk3")).close();
                      fs::resize_file(game.Path("huge.pk3"), std::uintmax_t{2} << 30);
                  },
                  "huge.pk3: not a package the game can read"},
        SpoilCase{"FifoEntryFile", [](const auto& game, const auto&) { Fifo(game.Path("scripts/fifo.bot")); },
                  "scripts/fifo.bot in the game folder cannot be read, left out"},
        SpoilCase{"EntryFileLinkLeadingOut",
                  [](const auto& game, const auto& outside) {
                      test::WriteFileBytes(outside.file("x.bot"), "{ name Outsider }");
                      fs::create_symlink(outside.file("x.bot"), game.Path("scripts/out.bot"));
                  },
                  "scripts/out.bot leads outside the game folder"}),
    [](const auto& info) { return std::string(info.param.label); });

// A file a bot needs that the view refuses stops the reading with a message
// naming the file and why; the bot is unchanged.
class HostileReadTest : public SpoiledFolderTest {};

TEST_P(HostileReadTest, RefusesTheBotNamingTheFile) {
    const SpoilCase& c = GetParam();
    auto bot = std::make_unique<BotRecord>();
    auto before = std::make_unique<BotRecord>();
    const SourceRead outcome = ReadGameBot(*bot, *view, ListGameBots(*view), "Beta");
    EXPECT_EQ(outcome.code, SourceReadResult::ItemWeightsNotOpened);
    EXPECT_EQ(outcome.level, 0);
    const std::string message = ReadSourceMessage(outcome, test::ScriptedPrompter());
    EXPECT_NE(message.find(c.said), std::string::npos) << message;
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

// The bytes of a zip archive with the sizes of its only member set to `size`
// in its local header and its central directory alike.
std::string WithMemberSize(std::string archive, std::uint32_t size) {
    auto patch = [&archive, size](const char* signature, std::size_t offset) {
        const std::size_t at = archive.find(signature);
        ASSERT_NE(at, std::string::npos);
        for (int i = 0; i < 4; ++i) archive[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    return archive;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileReadTest,
    ::testing::Values(
        SpoilCase{"LooseLinkLeadingOut",
                  [](const auto& game, const auto& outside) {
                      test::WriteFileBytes(outside.file("secret.c"), "#define FS_HEALTH 1\n");
                      fs::create_directories(game.Path("botfiles/bots"));
                      fs::create_symlink(outside.file("secret.c"), game.Path("botfiles/bots/beta_i.c"));
                  },
                  "Source not read, error opening item weights file: botfiles/bots/beta_i.c leads outside the game "
                  "folder"},
        SpoilCase{"LooseFifo",
                  [](const auto& game, const auto&) {
                      fs::create_directories(game.Path("botfiles/bots"));
                      Fifo(game.Path("botfiles/bots/beta_i.c"));
                  },
                  "botfiles/bots/beta_i.c in the game folder cannot be read"},
        SpoilCase{"HugeMember",
                  [](const auto& game, const auto&) {
                      const std::string zeros((64u << 20) + 1, '0');
                      test::WriteRawZip(game.Path("zz.pk3"), {{"botfiles/bots/beta_i.c", zeros}});
                  },
                  "zz.pk3: botfiles/bots/beta_i.c is larger (67108865 bytes) than the 67108864 bytes a game file may "
                  "have"},
        SpoilCase{
            "MemberHoldingMoreThanItsSize",
            [](const auto& game, const auto& outside) {
                test::WriteRawZip(outside.file("bomb.pk3"), {{"botfiles/bots/beta_i.c", std::string(100000, '#')}});
                test::WriteFileBytes(game.Path("zz.pk3"),
                                     WithMemberSize(test::ReadFileBytes(outside.file("bomb.pk3")), 10));
            },
            "zz.pk3: botfiles/bots/beta_i.c does not hold the 10 bytes its package says it has"}),
    [](const auto& info) { return std::string(info.param.label); });

// Thousands of packages are each opened once, one at a time.
TEST(HostileGameFolderTest, ThousandsOfPackagesAreAllOffered) {
    test::GameFixture game;
    constexpr int kPackages = 1500;
    for (int i = 0; i < kPackages; ++i) {
        const std::string name = "bot" + std::to_string(i);
        test::WriteRawZip(game.Path("p" + std::to_string(10000 + i) + ".pk3"),
                          {{"scripts/" + name + ".bot", "{ name " + name + " aifile bots/beta_c.c }"}});
    }
    std::string problem;
    auto view = GameFolderView::OfFolder(game.Folder(), problem);
    ASSERT_TRUE(view) << problem;
    const GameBots bots = ListGameBots(*view);
    EXPECT_EQ(bots.bots.size(), static_cast<std::size_t>(kPackages + 3));
    EXPECT_EQ(bots.leftOut.size(), 1u) << testing::PrintToString(bots.leftOut);  // the hidden ALPHA alone
}

}  // namespace
}  // namespace zelk
