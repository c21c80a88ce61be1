#include "support/cli_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace zelk::test {
namespace {

constexpr unsigned kRunLimitSeconds = 120;

}  // namespace

CliResult RunCli(const std::filesystem::path& folder, const std::vector<std::string>& args,
                 const std::string& stdoutPath) {
    TempDir capture;
    const std::string outPath = stdoutPath.empty() ? capture.file("stdout") : stdoutPath;
    const std::string errPath = capture.file("stderr");
    const std::string folderText = folder.string();

    std::string program = ZELK_CLI_PATH;
    std::vector<std::string> argStorage = args;
    std::vector<char*> argv{program.data()};
    for (std::string& arg : argStorage) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || chdir(folderText.c_str()) != 0) _exit(127);
        alarm(kRunLimitSeconds);  // a run that waits for ever (on a FIFO, say) is ended
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    CliResult result;
    int waitStatus = 0;
    if (child > 0 && waitpid(child, &waitStatus, 0) == child && WIFEXITED(waitStatus)) {
        result.status = WEXITSTATUS(waitStatus);
    }
    if (stdoutPath.empty()) result.out = ReadFileBytes(outPath);
    result.err = ReadFileBytes(errPath);
    return result;
}

}  // namespace zelk::test
