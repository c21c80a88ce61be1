#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/child_process.h"

extern char** environ;

namespace zelk {
namespace {

// The environment of this process with the start's variables set or replaced.
std::vector<std::string> ChildEnvironment(const ProcessStart& start) {
    std::vector<std::string> variables;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        bool replaced = false;
        for (const auto& [name, value] : start.environment) {
            if (text.size() > name.size() && text.starts_with(name) && text[name.size()] == '=') replaced = true;
        }
        if (!replaced) variables.emplace_back(text);
    }
    for (const auto& [name, value] : start.environment) variables.push_back(name + "=" + value);
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The attributes of the child: a process group of its own, no blocked
// signals, and the default action for the signals this process may catch
// or ignore (so that a request to stop reaches the child).
bool PrepareAttributes(posix_spawnattr_t& attributes) {
    if (posix_spawnattr_init(&attributes) != 0) return false;
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT}) sigaddset(&defaults, signal);
    return posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
           posix_spawnattr_setpgroup(&attributes, 0) == 0 && posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
           posix_spawnattr_setsigdefault(&attributes, &defaults) == 0;
}

bool PrepareFiles(posix_spawn_file_actions_t& files, int readEnd, int writeEnd) {
    if (posix_spawn_file_actions_init(&files) != 0) return false;
    return posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
           posix_spawn_file_actions_adddup2(&files, writeEnd, STDOUT_FILENO) == 0 &&
           posix_spawn_file_actions_adddup2(&files, writeEnd, STDERR_FILENO) == 0 &&
           posix_spawn_file_actions_addclose(&files, writeEnd) == 0 &&
           posix_spawn_file_actions_addclose(&files, readEnd) == 0;
}

constexpr int kEndingMs = 500;

void Record(ProcessEnd& end, int status) {
    end.ended = true;
    if (WIFEXITED(status)) {
        end.exited = true;
        end.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
}

}  // namespace

ChildProcess::~ChildProcess() { (void)End(500); }  // the end itself was reported, or nobody asks any more

bool ChildProcess::Start(const ProcessStart& start, std::string& reason) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t files;
    const bool attributesReady = PrepareAttributes(attributes);
    const bool filesReady = PrepareFiles(files, ends[0], ends[1]);

    std::vector<std::string> argumentTexts{start.program};
    argumentTexts.insert(argumentTexts.end(), start.arguments.begin(), start.arguments.end());
    std::vector<std::string> environmentTexts = ChildEnvironment(start);
    std::vector<char*> arguments = Pointers(argumentTexts);
    std::vector<char*> environment = Pointers(environmentTexts);

    int error = ENOMEM;
    pid_t pid = -1;
    if (attributesReady && filesReady) {
        error = ::posix_spawn(&pid, start.program.c_str(), &files, &attributes, arguments.data(), environment.data());
    }
    if (filesReady) posix_spawn_file_actions_destroy(&files);
    if (attributesReady) posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        reason = std::strerror(error);
        return false;
    }
    pid_ = pid;
    pipe_ = ends[0];
    end_ = {};
    outputEnded_ = false;
    return true;
}

ProcessOutput ChildProcess::Read(std::string& output, int waitMs) {
    if (pipe_ < 0) return ProcessOutput::Closed;
    pollfd watched{pipe_, POLLIN, 0};
    const int ready = ::poll(&watched, 1, waitMs);
    if (ready < 0 && errno == EINTR) return ProcessOutput::Quiet;
    if (ready <= 0) return HasEnded() ? ProcessOutput::Closed : ProcessOutput::Quiet;
    char buffer[8192];
    const ssize_t count = ::read(pipe_, buffer, sizeof buffer);
    if (count > 0) {
        output.append(buffer, static_cast<std::size_t>(count));
        return ProcessOutput::Data;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return ProcessOutput::Quiet;
    outputEnded_ = true;
    ClosePipe();
    return ProcessOutput::Closed;
}

bool ChildProcess::HasEnded() {
    if (pid_ < 0) return true;
    siginfo_t info{};
    // WNOWAIT: the child stays a zombie, so its process group cannot be
    // taken by another process before End has dealt with what is left in it.
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
    return info.si_pid == pid_;
}

ProcessEnd ChildProcess::End(int graceMs) {
    ClosePipe();
    if (pid_ < 0) return end_;
    // A child whose output has just ended is usually ending itself: the end
    // of its output comes a moment before the system marks it as ended.
    if (outputEnded_) WaitForEnd(kEndingMs);
    const bool running = !HasEnded();
    if (running) {
        end_.endedByUs = true;
        ::kill(-pid_, SIGTERM);
        WaitForEnd(graceMs);
    }
    // Whatever the child started and left in its group goes too.
    ::kill(-pid_, SIGKILL);
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited == pid_) Record(end_, status);
    else end_.ended = true;
    pid_ = -1;
    return end_;
}

void ChildProcess::WaitForEnd(int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!HasEnded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void ChildProcess::ClosePipe() {
    if (pipe_ >= 0) ::close(pipe_);
    pipe_ = -1;
}

std::string DescribeProcessEnd(const ProcessEnd& end) {
    if (end.exited) return "exited with status " + std::to_string(end.code);
    if (end.signal != 0) {
        const char* name = ::strsignal(end.signal);
        return "was ended by signal " + std::to_string(end.signal) + (name ? std::string(" (") + name + ")" : "");
    }
    return "ended";
}

}  // namespace zelk
