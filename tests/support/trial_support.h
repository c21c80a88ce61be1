// What the trial tests share: the example bot, and the stand-in server
// (tests/fixtures/trial/fake_server.sh) with the notes it leaves: its
// process ids and the arguments it was given.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "support/temp_dir.h"

namespace zelk::test {

// examples/ravager.json as a record.
std::unique_ptr<BotRecord> ExampleBot();
AppSettings DefaultSettings();

std::string FixturePath(const std::string& name);  // below tests/fixtures/trial

// The stand-in server in one mode, for one test: sets its variables and
// puts back what was there when it goes.
class FakeServer {
public:
    explicit FakeServer(const std::string& mode, const std::string& replay = {});
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    static std::string Program();
    // The processes it started (itself and its child), from its notes.
    std::vector<pid_t> Processes() const;
    // The folder it was given as its home (fs_homepath).
    std::string Home() const;
    // Its notes of one kind, in order: "arg", "file", "env-home".
    std::vector<std::string> Notes(const std::string& key) const;

private:
    TempDir notes_;
};

// The stand-in's processes have all ended and its home folder is gone.
void ExpectNothingLeft(const FakeServer& fake);

// True once no process has the id, waiting up to two seconds for one that
// is being ended.
bool ProcessGone(pid_t pid);

}  // namespace zelk::test
