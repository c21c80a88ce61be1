// A program run as a child of this one, without a shell: its arguments go
// to it as they are, it runs in a process group of its own, reads nothing
// (its input is the null device) and its output and error output come back
// through one pipe that is read without ever blocking for longer than asked.
// Whatever happens, the child and everything it started are ended by the
// time the object goes.
//
// Should this process itself be killed first, on Linux the child is killed
// with it.
//
// The interface is the platform's seam: child_process_posix.cpp implements
// it with fork, exec and process groups; another system gets a file of its
// own behind the same header.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zelk {

struct ProcessStart {
    std::string program;                 // the file to run, a path (no search on PATH)
    std::vector<std::string> arguments;  // after the program's own name, each passed as one argument
    // Variables set or replaced in the child's environment; the rest is this process's.
    std::vector<std::pair<std::string, std::string>> environment;
};

// How the child ended.
struct ProcessEnd {
    bool ended = false;   // the child is gone (and waited for)
    bool exited = false;  // it called exit: code holds the status
    int code = 0;
    int signal = 0;          // the signal that ended it, when it did not exit
    bool endedByUs = false;  // End was called while it still ran
};

enum class ProcessOutput { Data, Quiet, Closed };

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the program. False, with the system's reason, when it could
    // not be started (no such file, not executable ...).
    bool Start(const ProcessStart& start, std::string& reason);

    // Waits at most waitMs for output and appends what came. Closed once the
    // output pipe is closed or the child itself has ended (a process it left
    // behind may keep the pipe open; its output no longer counts).
    ProcessOutput Read(std::string& output, int waitMs);

    // True once the child has ended by itself; it stays a zombie (its
    // process group reserved) until End reaps it.
    bool HasEnded();

    // Ends the whole process group: a request to stop, and after graceMs
    // whatever is left is killed; then the child is waited for. Safe to call
    // more than once and on a child that has ended.
    ProcessEnd End(int graceMs);

    int Id() const { return pid_; }

private:
    void ClosePipe();
    void WaitForEnd(int ms);

    int pid_ = -1;
    int pipe_ = -1;
    bool outputEnded_ = false;
    ProcessEnd end_;
};

// Plain words for how a child ended: "exited with status 3", "was ended by
// signal 11 (Segmentation fault)".
std::string DescribeProcessEnd(const ProcessEnd& end);

}  // namespace zelk
