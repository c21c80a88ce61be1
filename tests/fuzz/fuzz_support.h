// What the fuzz targets share: a scratch folder of the process's own, files
// written into it, and property checks that stop the run so that libFuzzer
// keeps the input that broke them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "core/bot_record.h"
#include "core/record_texts.h"

// Stops the run with the property's text and place when it does not hold.
#define FUZZ_REQUIRE(condition)                                               \
    do {                                                                      \
        if (!(condition)) ::zelk::fuzz::Fail(#condition, __FILE__, __LINE__); \
    } while (false)

namespace zelk::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

// A folder made once per process and removed when the process ends
// normally. It lies in /dev/shm when there is one, so that the many small
// files a run writes never reach a disk.
class ScratchFolder {
public:
    static const std::filesystem::path& Path() {
        static ScratchFolder folder;
        return folder.path_;
    }

private:
    ScratchFolder() {
        std::string base = std::filesystem::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0
                               ? "/dev/shm"
                               : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/zelk-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("zelk fuzz: no scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

// Replaces the file with exactly these bytes (creating its folder).
inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) Fail("the scratch file can be written", path.c_str(), 0);
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) Fail("the scratch file can be written", path.c_str(), 0);
}

inline const char* RecordBytes(const BotRecord& bot) { return reinterpret_cast<const char*>(&bot); }

// True when every text of the record ends inside its own field.
inline bool TextsEndInFields(const BotRecord& bot) {
    for (const RecordText& text : RecordTexts()) {
        if (std::memchr(RecordBytes(bot) + text.offset, '\0', static_cast<std::size_t>(text.width)) == nullptr) {
            return false;
        }
    }
    return true;
}

inline bool SameBytes(const BotRecord& a, const BotRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A record whose every byte is the pattern: what a run starts from when it
// must see that a failed operation left the record alone.
inline void FillRecord(BotRecord& bot, unsigned char pattern) { std::memset(&bot, pattern, sizeof bot); }

}  // namespace zelk::fuzz
