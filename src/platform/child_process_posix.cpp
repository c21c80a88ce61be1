#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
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

// In the child, between fork and exec (only calls that are safe there): a
// process group of its own, death with this process, the default action
// for the signals this process may catch or ignore and none blocked (so
// that a request to stop reaches it), the null device as input and the
// pipe as output. An exec that fails sends its errno through the status pipe.
[[noreturn]] void RunChild(const char* program, char* const* arguments, char* const* environment, int outputEnd,
                           int statusEnd, pid_t parent) {
    ::setpgid(0, 0);
#ifdef __linux__
    // Should this process die without ending the child (killed, or the
    // editor crashing), the child goes too; set before the check, so that a
    // parent that died in between is seen.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
#else
    (void)parent;
#endif
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT}) ::sigaction(signal, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const int input = ::open("/dev/null", O_RDONLY);
    if (input < 0 || ::dup2(input, STDIN_FILENO) < 0 || ::dup2(outputEnd, STDOUT_FILENO) < 0 ||
        ::dup2(outputEnd, STDERR_FILENO) < 0) {
        const int error = errno;
        (void)!::write(statusEnd, &error, sizeof error);
        ::_exit(127);
    }
    ::execve(program, arguments, environment);
    const int error = errno;
    (void)!::write(statusEnd, &error, sizeof error);
    ::_exit(127);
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
    std::vector<std::string> argumentTexts{start.program};
    argumentTexts.insert(argumentTexts.end(), start.arguments.begin(), start.arguments.end());
    std::vector<std::string> environmentTexts = ChildEnvironment(start);
    std::vector<char*> arguments = Pointers(argumentTexts);
    std::vector<char*> environment = Pointers(environmentTexts);

    int output[2];
    int status[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (::pipe2(status, O_CLOEXEC) != 0) {
        reason = std::strerror(errno);
        ::close(output[0]);
        ::close(output[1]);
        return false;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) RunChild(start.program.c_str(), arguments.data(), environment.data(), output[1], status[1], parent);
    const int forkError = errno;
    ::close(output[1]);
    ::close(status[1]);
    if (pid < 0) {
        ::close(output[0]);
        ::close(status[0]);
        reason = std::strerror(forkError);
        return false;
    }
    ::setpgid(pid, pid);  // as the child does, so that the group exists whichever runs first

    int execError = 0;
    ssize_t count;
    do {
        count = ::read(status[0], &execError, sizeof execError);
    } while (count < 0 && errno == EINTR);
    ::close(status[0]);
    if (count == static_cast<ssize_t>(sizeof execError)) {
        int ignored = 0;
        while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {}
        ::close(output[0]);
        reason = std::strerror(execError);
        return false;
    }
    pid_ = pid;
    pipe_ = output[0];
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
    if (waited == pid_)
        Record(end_, status);
    else
        end_.ended = true;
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
