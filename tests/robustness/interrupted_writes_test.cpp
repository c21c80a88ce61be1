// Writers that are killed half-way, and two that run at once. A killed
// generate or pack may leave only its temporary files (TARGET.zelk-tmp-PID-
// XXXXXX), which the next write of the same target removes; every other
// file is whole, the old one or the new one. Two generations into one base
// take turns: afterwards the base holds one bot's files, never a mix.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/cli_runner.h"
#include "core/bot_defaults.h"
#include "core/field_text.h"
#include "core/project_file.h"
#include "robustness/folder_snapshot.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

constexpr char kTemporaryInfix[] = ".zelk-tmp-";

// Two bots of one name whose every file differs: the second is the update.
void WriteTwoBots(const fs::path& folder) {
    for (const char* which : {"old", "new"}) {
        auto bot = std::make_unique<BotRecord>();
        SetBotDefaults(*bot);
        // Each fits its field.
        static_cast<void>(StoreFieldText(bot->name, "Tester"));
        static_cast<void>(StoreFieldText(bot->funname, std::string("The ") + which + " tester"));
        static_cast<void>(StoreFieldText(bot->main_file, "tester_c.c"));
        const bool update = which[0] == 'n';
        for (SkillBlock& skill : bot->skills) {
            skill.attack_skill = update ? 900 : 100;
            skill.items.fs_health = update ? 77 : 11;
            skill.weapons.ww_shotgun = update ? 66 : 22;
            static_cast<void>(StoreFieldText(skill.chat.chat_lines[0][0], std::string("hello from the ") + which));
        }
        ASSERT_EQ(WriteProjectFile(*bot, (folder / (std::string(which) + ".zlk")).string()), ProjectFileResult::Ok);
    }
}

// A zelk-cli run that the test may end at any moment; its output is dropped.
pid_t StartCli(const fs::path& folder, std::vector<std::string> args) {
    std::string program = ZELK_CLI_PATH;
    std::vector<char*> argv{program.data()};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string folderText = folder.string();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null < 0 || chdir(folderText.c_str()) != 0) _exit(127);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

int WaitFor(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The files below the folder without its temporary files, and how many
// temporary files there were.
Snapshot WithoutTemporaries(const Snapshot& tree, int& temporaries) {
    Snapshot files;
    for (const auto& [entry, what] : tree) {
        if (entry.find(kTemporaryInfix) != std::string::npos) {
            ++temporaries;
        } else {
            files.emplace(entry, what);
        }
    }
    return files;
}

struct KilledWriter {
    const char* label;
    std::vector<std::string> (*args)(const fs::path& folder, const char* bot);
    const char* written;  // what the run writes, below the test's folder
};

void PrintTo(const KilledWriter& writer, std::ostream* out) { *out << writer.label; }

const KilledWriter kKilledWriters[] = {
    {"Generate",
     [](const fs::path& folder, const char* bot) {
         return std::vector<std::string>{"generate", std::string(bot) + ".zlk", "--base", (folder / "base/").string()};
     },
     "base"},
    {"Pack",
     [](const fs::path&, const char* bot) {
         return std::vector<std::string>{"pack", std::string(bot) + ".zlk", "-o", "out/tester.pk3"};
     },
     "out"},
};

class KilledWriterTest : public testing::TestWithParam<KilledWriter> {
protected:
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1700000000", 1); }  // the same bytes every run
};

TEST_P(KilledWriterTest, LeavesWholeFilesAndOnlyTemporariesThatTheNextWriteRemoves) {
    const KilledWriter& writer = GetParam();
    TempDir dir;
    WriteTwoBots(dir.path());
    fs::create_directory(dir.path() / "out");
    const fs::path written = dir.path() / writer.written;

    // The new files, then the old ones that the killed runs replace.
    auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunCli(dir.path(), writer.args(dir.path(), "new")).status, 0);
    const auto runTime = std::chrono::steady_clock::now() - started;
    const Snapshot updated = TreeSnapshot(written);
    ASSERT_EQ(RunCli(dir.path(), writer.args(dir.path(), "old")).status, 0);
    const Snapshot old = TreeSnapshot(written);
    ASSERT_NE(old, updated);

    std::mt19937 random(20270104);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(runTime) * 5 / 4;
    std::uniform_int_distribution<long> delay(0, longest.count());
    int temporaries = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t child = StartCli(dir.path(), writer.args(dir.path(), "new"));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        WaitFor(child);
        for (const auto& [entry, what] : WithoutTemporaries(TreeSnapshot(written), temporaries)) {
            const auto before = old.find(entry);
            const auto after = updated.find(entry);
            EXPECT_TRUE((before != old.end() && before->second == what) ||
                        (after != updated.end() && after->second == what))
                << "after kill " << kill << ": " << entry << " is neither the old file nor the new one";
        }
    }
    RecordProperty("temporary_files_left_by_killed_runs", temporaries);

    // A whole run afterwards leaves the new files and nothing else.
    ASSERT_EQ(RunCli(dir.path(), writer.args(dir.path(), "new")).status, 0);
    EXPECT_EQ(TreeSnapshot(written), updated);
}

INSTANTIATE_TEST_SUITE_P(Cli, KilledWriterTest, testing::ValuesIn(kKilledWriters),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ConcurrentGeneration, TwoRunsIntoOneBaseLeaveOneBotsFiles) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    TempDir dir;
    WriteTwoBots(dir.path());
    const std::string base = (dir.path() / "base/").string();
    std::map<std::string, Snapshot> alone;
    for (const char* bot : {"old", "new"}) {
        ASSERT_EQ(RunCli(dir.path(), {"generate", std::string(bot) + ".zlk", "--base", base}).status, 0);
        alone[bot] = TreeSnapshot(base);
    }
    for (int round = 0; round < 15; ++round) {
        const pid_t first = StartCli(dir.path(), {"generate", "old.zlk", "--base", base});
        const pid_t second = StartCli(dir.path(), {"generate", "new.zlk", "--base", base});
        EXPECT_EQ(WaitFor(first), 0);
        EXPECT_EQ(WaitFor(second), 0);
        const Snapshot now = TreeSnapshot(base);
        EXPECT_TRUE(now == alone["old"] || now == alone["new"]) << "round " << round << ": the files of both bots";
    }
}

}  // namespace
}  // namespace zelk::test
