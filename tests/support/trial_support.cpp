#include "support/trial_support.h"

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "cli/bot_json.h"
#include "core/bot_defaults.h"

namespace zelk::test {

std::unique_ptr<BotRecord> ExampleBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    const auto json =
        nlohmann::json::parse(ReadFileBytes(std::filesystem::path(ZELK_SOURCE_DIR) / "examples/ravager.json"));
    if (!cli::BotFromJson(json, *bot).empty()) return nullptr;
    return bot;
}

AppSettings DefaultSettings() {
    AppSettings settings;
    SetSettingsDefaults(settings);
    return settings;
}

std::string FixturePath(const std::string& name) { return std::string(ZELK_FIXTURES) + "/trial/" + name; }

FakeServer::FakeServer(const std::string& mode, const std::string& replay) {
    ::setenv("FAKE_SERVER_MODE", mode.c_str(), 1);
    ::setenv("FAKE_SERVER_NOTES", notes_.file("notes").c_str(), 1);
    ::setenv("FAKE_SERVER_REPLAY", replay.c_str(), 1);
}

FakeServer::~FakeServer() {
    ::unsetenv("FAKE_SERVER_MODE");
    ::unsetenv("FAKE_SERVER_NOTES");
    ::unsetenv("FAKE_SERVER_REPLAY");
}

std::string FakeServer::Program() { return FixturePath("fake_server.sh"); }

std::vector<std::string> FakeServer::Notes(const std::string& key) const {
    std::vector<std::string> values;
    std::istringstream lines(ReadFileBytes(notes_.file("notes")));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + " ", 0) == 0) values.push_back(line.substr(key.size() + 1));
    }
    return values;
}

std::vector<pid_t> FakeServer::Processes() const {
    std::vector<pid_t> pids;
    for (const std::string& text : Notes("pid")) pids.push_back(static_cast<pid_t>(std::stol(text)));
    return pids;
}

std::string FakeServer::Home() const {
    const std::vector<std::string> arguments = Notes("arg");
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "fs_homepath") return arguments[i + 1];
    }
    return {};
}

namespace {

// Running, or ended but not yet waited for by its parent (a zombie is gone
// for this purpose: it runs no more).
bool ProcessRuns(pid_t pid) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return false;
    std::istringstream stat(ReadFileBytes("/proc/" + std::to_string(pid) + "/stat"));
    std::string id, name, state;
    stat >> id >> name >> state;
    return !state.empty() && state != "Z" && state != "X";
}

}  // namespace

bool ProcessGone(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (ProcessRuns(pid)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void ExpectNothingLeft(const FakeServer& fake) {
    const std::vector<pid_t> processes = fake.Processes();
    ASSERT_FALSE(processes.empty());
    for (pid_t pid : processes) EXPECT_TRUE(ProcessGone(pid)) << "process " << pid << " is still running";
    const std::string home = fake.Home();
    ASSERT_FALSE(home.empty());
    EXPECT_FALSE(std::filesystem::exists(home)) << home;
}

}  // namespace zelk::test
