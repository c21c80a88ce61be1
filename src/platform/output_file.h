// Every file the program writes goes through OutputFile: the bytes go to a
// temporary file beside the target and replace it only when every write, the
// flush and the close succeeded, so a failed or interrupted write never
// destroys the file that was there. A target that is a symlink replaces the
// file it points to, not the link. A device (/dev/null, /dev/full) is
// written in place, since it cannot be replaced; a FIFO, a socket, a folder
// or a link that never ends (one to itself) is refused, and opening never
// waits on another program.
//
// The temporary file is named after the target (TARGET.zelk-tmp-PID-XXXXXX);
// one left behind by a writer that was killed is removed the next time the
// same target is written.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelk {

class OutputFile {
public:
    enum class Mode {
        Binary,  // bytes as given
        CrLf,    // every "\n" is written as "\r\n", on every platform
    };

    enum class Durability {
        Synced,       // flushed to disk before it replaces the target: the user's own files
        Regenerable,  // not synced: files the program can write again from the project
    };

    enum class StaleTemporaries {
        Remove,          // look for temporary files of killed writers beside the target
        AlreadyRemoved,  // the caller did (RemoveStaleTemporaries below)
    };

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();  // an uncommitted file is abandoned: the target stays as it was

    // False when the file cannot be written: a missing folder, no right to
    // write, an existing target that is read-only, a path too long, a target
    // that is neither a regular file nor a device.
    bool Open(const std::string& path, Mode mode, Durability durability = Durability::Synced,
              StaleTemporaries stale = StaleTemporaries::Remove);

    // Failures are remembered and reported by Commit.
    void Write(std::string_view bytes);

    // Flushes, closes and puts the file in place. False when anything failed;
    // then the target is unchanged (or, for a device, partly written).
    bool Commit();

    // Commit in two steps, for a set of files that replace their targets
    // together: Finish flushes and closes the temporary file (a device is
    // then written) and keeps it; Replace renames it over the target. An
    // object destroyed between the two removes its temporary file.
    bool Finish();
    bool Replace();

    // Why the last step failed, in the system's words ("Permission denied",
    // "No space left on device"); empty when nothing failed.
    const std::string& FailureReason() const { return reason_; }

    bool IsOpen() const { return file_ != nullptr; }

private:
    void Abandon();
    // Remember the first failure's reason; always false.
    bool Fail(int error);
    bool Fail(const char* reason);

    std::FILE* file_ = nullptr;
    std::string target_;
    std::string temporary_;  // empty when writing the target in place
    Mode mode_ = Mode::Binary;
    Durability durability_ = Durability::Synced;
    bool failed_ = false;
    bool finished_ = false;
    std::string reason_;
};

// What Open does for one target, for a set of targets: each folder is
// looked through once.
void RemoveStaleTemporaries(std::span<const std::string> targets);

// For tests of what a failed write leaves behind: while a fault is set,
// every write to the temporary file of a target whose path ends in
// targetEnd fails with the error given, as the system fails it (ENOSPC: the
// disk is full). The program itself never sets one.
struct WriteFault {
    std::string targetEnd;
    int error;
};
void SetWriteFault(std::optional<WriteFault> fault);

}  // namespace zelk
