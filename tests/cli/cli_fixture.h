// A temporary current folder for zelk-cli runs, and the helpers the tests
// of every command share.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "core/bot_record.h"
#include "support/temp_dir.h"

namespace zelk::test {

inline std::string RecordBytes(const BotRecord& bot) {
    std::string bytes(sizeof bot, '\0');
    std::memcpy(bytes.data(), &bot, sizeof bot);
    return bytes;
}

// A short label of command-line arguments for the names of parameterised
// tests: printable ASCII only (other bytes as %XX), long ones cut.
inline std::string ArgsLabel(const std::vector<std::string>& args) {
    std::string label;
    for (const std::string& arg : args) {
        if (!label.empty()) label += ' ';
        for (std::size_t i = 0; i < arg.size(); ++i) {
            if (i == 40 && arg.size() > 44) {
                label += "...";
                break;
            }
            const auto byte = static_cast<unsigned char>(arg[i]);
            if (byte > 0x20 && byte < 0x7F && byte != '"' && byte != '\\' && byte != ';' && byte != '%') {
                label += static_cast<char>(byte);
            } else {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
                label += escaped;
            }
        }
    }
    return label;
}

class CliTest : public testing::Test {
protected:
    CliResult Run(const std::vector<std::string>& args) { return RunCli(dir_.path(), args); }

    std::string Bytes(const std::string& name) const { return ReadFileBytes(dir_.path() / name); }
    void Write(const std::string& name, const std::string& bytes) const { WriteFileBytes(dir_.path() / name, bytes); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_.path() / name); }

    // A project file holding the default bot.
    void MakeNewBot(const std::string& name) {
        const CliResult result = Run({"new", "-o", name});
        ASSERT_EQ(result.status, 0) << result.err;
    }

    // What show prints for a file, parsed; fails the test when show fails.
    nlohmann::json Show(const std::string& name) {
        const CliResult result = Run({"show", name});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return nlohmann::json::parse(result.out);
    }

    TempDir dir_;
};

}  // namespace zelk::test
