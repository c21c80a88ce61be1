/*
 * Runs an action under ordinary file permissions even when the tests run as root, whom permission
 * bits hardly restrict. Without root the action is simply called in place. As root, the tree is
 * handed to another user and a forked child gives up its rights, runs the action and sends the
 * encoded result through a pipe, which the parent drains, waits for and decodes. An empty result
 * means the switch could not be made, while a failed Reported stands for the action or a child
 * that broke down.
 */
#include "robustness/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// The child's answer on the pipe: 'U' and the reason, or 'R', '1' or '0'
// for the result, then each message followed by a NUL byte.
std::string Encode(const Reported& reported) {
    // A message must not hold a NUL itself, or Decode would split it in two.
    std::string bytes = reported.succeeded ? "R1" : "R0";
    for (const std::string& message : reported.messages) {
        bytes += message;
        bytes += '\0';
    }
    return bytes;
}

std::optional<Reported> Decode(const std::string& bytes, std::string& whyNot) {
    if (!bytes.empty() && bytes[0] == 'U') {
        whyNot = bytes.substr(1);
        return std::nullopt;
    }
    // A child that stopped before answering (a sanitizer's report, say)
    // fails the test.
    if (bytes.size() < 2 || bytes[0] != 'R') return Reported{false, {"(no answer from the child process)"}};
    Reported reported;
    reported.succeeded = bytes[1] == '1';
    for (std::size_t at = 2; at < bytes.size();) {
        // "R0busy" plus its NUL decodes to a failure with the one message "busy". If the last NUL
        // is missing, end is npos, substr takes what remains and the loop ends.
        std::size_t end = bytes.find('\0', at);
        reported.messages.push_back(bytes.substr(at, end - at));
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    return reported;
}

bool GiveToNobody(const fs::path& tree, std::string& whyNot) {
    std::error_code error;
    auto give = [&](const fs::path& path) {
        // lchown changes a link itself, so a link leading out of the tree does not give away its
        // target.
        if (::lchown(path.c_str(), kNobody, kNobody) != 0) {
            whyNot = "cannot hand " + path.string() + " to nobody: " + std::strerror(errno);
            return false;
        }
        return true;
    };
    // The iterator below yields only what lies inside the folder, so the folder itself is handed
    // over first.
    if (!give(tree)) return false;
    for (auto it = fs::recursive_directory_iterator(tree, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!give(it->path())) return false;
    }
    return !error;
}

void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes, so the rest is offered again from where it
        // stopped.
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

[[noreturn]] void RunChild(int fd, const fs::path& tree, const std::function<Reported()>& action) {
    std::string answer;
    // The order matters: once setuid has given up root, the process may no longer change its
    // groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        answer = std::string("Ucannot become nobody: ") + std::strerror(errno);
    } else if (::access(tree.c_str(), R_OK | W_OK | X_OK) != 0) {
        // The leading U is the tag Decode strips. Owning the tree is not enough if a folder above
        // it bars the way.
        answer = "Unobody cannot reach " + tree.string();
    } else {
        answer = Encode(action());
    }
    WriteAll(fd, answer);
    ::close(fd);
    ::_exit(0);  // no destructors, no handlers of the test process
}

}  // namespace

bool RunningAsRoot() { return ::geteuid() == 0; }

std::optional<Reported> RunAsOrdinaryUser(const fs::path& tree, const std::function<Reported()>& action,
                                          std::string& whyNot) {
    if (!RunningAsRoot()) return action();
    if (!GiveToNobody(tree, whyNot)) return std::nullopt;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        whyNot = "no pipe";
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        RunChild(pipeEnds[1], tree, action);
    }
    ::close(pipeEnds[1]);
    // The parent's write end has to be closed by now, since read reports the end only when no
    // writer is left. Draining comes before waitpid because a child with an answer larger than the
    // pipe holds would block and never exit.
    std::string bytes;
    char chunk[4096];
    ssize_t count = 0;
    while (child > 0 && (count = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0) bytes.append(chunk, count);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        whyNot = "no child process";
        return std::nullopt;
    }
    // A writer that crashed fails the test with what happened.
    if (!WIFEXITED(status)) return Reported{false, {"(ended by signal " + std::to_string(WTERMSIG(status)) + ")"}};
    return Decode(bytes, whyNot);
}

}  // namespace zelk::test
