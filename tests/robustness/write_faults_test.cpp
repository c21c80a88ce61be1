// Every writer against the faults a user's disk can put in its way: the
// file is a link to a full device, the disk fills up under its temporary
// file, its folder is read-only, its folder is missing (a file of the
// user's stands where the folder would be, so that not even root can make
// it). Each writer reports the failure (the
// settings file by its result alone: the editor says nothing about it at
// Exit), and the folder it writes into stays exactly as it was: the user's
// file whole, no half-written replacement, no temporary file beside it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/bot_record.h"
#include "generate/create_source.h"
#include "package/export_package.h"
#include "platform/output_file.h"
#include "robustness/folder_snapshot.h"
#include "robustness/ordinary_user.h"
#include "settings/settings_file.h"
#include "support/bot_builders.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The default bot named Tester, whose weight and chat files each go into a
// folder of their own below botfiles, so that a fault can be put in the way
// of any one writer of the generation.
std::unique_ptr<BotRecord> FaultBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    SetText(bot->name, "Tester");
    SetText(bot->main_file, "tester_c.c");
    SetText(bot->skills[0].weapons.weapon_file, "wpn/tester_w.c");
    SetText(bot->skills[0].items.item_file, "itm/tester_i.c");
    SetText(bot->skills[0].chat.chat_file, "cht/tester_t.c");
    return bot;
}

// The base folder "game" below root, bot and build folders on, one set of
// files for all levels.
AppSettings FaultSettings(const fs::path& root) {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    SetText(settings.BaseDir, (root / "game").string() + "/");
    settings.TabSkill = false;
    return settings;
}

Reported Generate(const fs::path& root) {
    AppSettings settings = FaultSettings(root);
    ScriptedPrompter prompter;
    const bool created = CreateSource(*FaultBot(), settings, prompter);
    return {created, prompter.MessageTexts()};
}

Reported SaveProject(const fs::path& root) {
    ScriptedPrompter prompter;
    prompter.fileAnswers.push_back((root / "projects/tester.zlk").string());
    const bool saved = SaveBot(*FaultBot(), FaultSettings(root), prompter);
    return {saved, prompter.MessageTexts()};
}

Reported MakeDefault(const fs::path& root) {
    ScriptedPrompter prompter;
    const bool made = MakeDefaultBot(*FaultBot(), (root / "start").string(), prompter);
    return {made, prompter.MessageTexts()};
}

Reported SaveSettings(const fs::path& root) {
    const SettingsFileResult result =
        WriteSettingsFile(FaultSettings(root), StartFolderFile((root / "start").string(), "zelk.ini"));
    return {result == SettingsFileResult::Ok, {}};
}

Reported ExportTesterPackage(const fs::path& root) {
    ScriptedPrompter prompter;
    const bool exported =
        ExportPackage(*FaultBot(), FaultSettings(root), (root / "packages/tester.pk3").string(), prompter);
    return {exported, prompter.MessageTexts()};
}

struct Writer {
    const char* label;
    const char* target;  // the file it writes, below the test's folder
    // The first line of the message (the rest names the file and the
    // system's reason) when the file cannot be made, and when writing it
    // fails; nullptr: no message.
    const char* openMessage;
    const char* writeMessage;
    Reported (*write)(const fs::path& root);
};

const Writer kWriters[] = {
    {"CharacteristicFile", "game/tester/botfiles/bots/tester_c.c", "Source not created, error opening main file",
     "Source not created, error writing main file", Generate},
    {"WeaponWeightFile", "game/tester/botfiles/wpn/tester_w.c", "Source not created, error opening weapon weights file",
     "Source not created, error writing weapon weights file", Generate},
    {"ItemWeightFile", "game/tester/botfiles/itm/tester_i.c", "Source not created, error opening item weights file",
     "Source not created, error writing item weights file", Generate},
    {"ChatFile", "game/tester/botfiles/cht/tester_t.c", "Source not created, error opening chat convos file",
     "Source not created, error writing chat convos file", Generate},
    {"BotEntryFile", "game/tester/scripts/tester.bot", "Source not created, error opening .bot file",
     "Source not created, error writing .bot file", Generate},
    {"Package", "packages/tester.pk3",
     "Package not created, error opening file:", "Package not created, error writing file:", ExportTesterPackage},
    {"ProjectFile", "projects/tester.zlk", "File not saved, error opening file", "File not saved, error writing file",
     SaveProject},
    {"DefaultBot", "start/defbot.ini", "Default bot not set, error opening file",
     "Default bot not set, error writing file", MakeDefault},
    {"SettingsFile", "start/zelk.ini", nullptr, nullptr, SaveSettings},
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.label; }

enum class Fault {
    FullDevice,  // the target is a link to /dev/full
    DiskFull,    // writing the target's temporary file fails as on a full disk
    ReadOnlyFolder,
    MissingFolder,
};

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::FullDevice: return "LinkToFullDevice";
        case Fault::DiskFull: return "DiskFull";
        case Fault::ReadOnlyFolder: return "ReadOnlyFolder";
        default: return "MissingFolder";
    }
}

void PrintTo(Fault fault, std::ostream* out) { *out << FaultName(fault); }

class WriteFaultTest : public ::testing::TestWithParam<std::tuple<Writer, Fault>> {};

TEST_P(WriteFaultTest, ReportsTheFailureAndLeavesTheFolderAsItWas) {
    const auto& [writer, fault] = GetParam();
    if (fault == Fault::FullDevice && !fs::is_character_file("/dev/full")) GTEST_SKIP() << "no /dev/full here";

    TempDir root;
    for (const Writer& each : kWriters) fs::create_directories((root.path() / each.target).parent_path());
    const fs::path target = root.path() / writer.target;
    const fs::path folder = target.parent_path();
    WriteFileBytes(target, std::string("the user's own ") + writer.label + "\r\n");

    fs::path watched = folder;
    switch (fault) {
        case Fault::FullDevice:
            fs::remove(target);
            fs::create_symlink("/dev/full", target);
            break;
        case Fault::DiskFull: SetWriteFault(WriteFault{writer.target, ENOSPC}); break;
        case Fault::ReadOnlyFolder:
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            break;
        case Fault::MissingFolder:
            fs::remove_all(folder);
            WriteFileBytes(folder, "the user's file, where the folder would be\n");
            watched = folder.parent_path();
            break;
    }
    const auto before = FolderSnapshot(watched);

    std::string whyNot;
    std::optional<Reported> reported = RunAsOrdinaryUser(
        root.path(), [&] { return writer.write(root.path()); }, whyNot);
    if (!reported) {
        if (fault == Fault::ReadOnlyFolder) GTEST_SKIP() << "read-only folders do not stop root, and " << whyNot;
        reported = writer.write(root.path());  // these faults stop root as well
    }
    SetWriteFault(std::nullopt);

    EXPECT_FALSE(reported->succeeded);
    const bool writing = fault == Fault::FullDevice || fault == Fault::DiskFull;
    const char* message = writing ? writer.writeMessage : writer.openMessage;
    // Create source makes the folders it writes to first, and names the one it could not make.
    if (fault == Fault::MissingFolder && writer.write == Generate)
        message = "Source not created, error making a folder";
    std::vector<std::string> firstLines;
    for (const std::string& text : reported->messages) firstLines.push_back(text.substr(0, text.find('\n')));
    EXPECT_EQ(firstLines, message ? std::vector<std::string>{message} : std::vector<std::string>{});
    EXPECT_EQ(FolderSnapshot(watched), before);
    if (fault == Fault::FullDevice) {
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, WriteFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Fault::FullDevice, Fault::DiskFull, Fault::ReadOnlyFolder,
                                                              Fault::MissingFolder)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    FaultName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zelk::test
