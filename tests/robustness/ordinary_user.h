// Runs a piece of a test as an ordinary user would run the program. Folder
// permissions do not stop root, and root could replace a device's node; so
// under root the piece runs in a child process that has given up root for
// the unprivileged "nobody" account (uid and gid 65534), after the folder
// it works in was handed to that account.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelk::test {

// What a writer reported: whether it succeeded, and the messages it showed.
struct Reported {
    bool succeeded = false;
    std::vector<std::string> messages;
};

// Runs the action in this process for an ordinary user; under root in a
// child process as nobody, with the tree (everything below it included)
// given to nobody first. Nothing when that is impossible here (no right to
// change the user, or nobody cannot reach the tree); whyNot then says why.
// A child that ends without answering (a crash, a sanitizer's report)
// gives a failure with a message that says so.
std::optional<Reported> RunAsOrdinaryUser(const std::filesystem::path& tree, const std::function<Reported()>& action,
                                          std::string& whyNot);

bool RunningAsRoot();

}  // namespace zelk::test
