// The line scanner on any file: every operation on the same input, checked
// against a plain scanner that reads the bytes again from the start for each
// line number, exactly as the operations are defined. The real scanner keeps
// the numbered lines it has met and finds them again without rereading; the
// two must agree on every result, every line's text and every read position,
// whatever order the operations come in.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "read/line_scanner.h"

namespace {

using zelk::LineSource;

// The plain scanner is the yardstick, not what is fuzzed: its branches give
// the fuzzer no guidance.
#define PLAIN [[clang::no_sanitize("coverage")]]

// The plain scanner: the file's bytes (a CR right before a LF dropped), a
// read position, and where each numbered line ends, found once by reading
// the whole file from its start.
struct PlainFile {
    std::string bytes;
    std::size_t position = 0;
    std::vector<std::size_t> lineEnds;  // behind numbered line 1, 2, ... (complete lines only)

    explicit PlainFile(std::string_view raw);
    PLAIN int Get() { return position < bytes.size() ? static_cast<unsigned char>(bytes[position++]) : -1; }
};

int PlainFindLine(PlainFile& file, std::string_view key, bool skipComments, int startLine, int lastLine);

// Written with plain loops: the library's string routines would bring their
// coverage back in.
PLAIN bool PlainHolds(const std::string& line, std::string_view key) {
    for (std::size_t at = 0; at + key.size() <= line.size(); ++at) {
        std::size_t i = 0;
        while (i < key.size() && line[at + i] == key[i]) ++i;
        if (i == key.size()) return true;
    }
    return false;
}

PLAIN zelk::LineResult PlainReadLine(PlainFile& file, std::string& line, bool skipComments) {
    char stored[zelk::kLineLength];
    std::size_t count = 0;
    zelk::LineResult result = zelk::LineResult::Read;
    for (;;) {
        int ch = file.Get();
        if (ch < 0) {
            result = count == 0 ? zelk::LineResult::FileEnded : zelk::LineResult::EndedInLastLine;
            break;
        }
        if (ch == '\n') break;
        stored[count++] = static_cast<char>(ch);
        if (skipComments && count >= 2 && stored[count - 2] == '/' && stored[count - 1] == '/') {
            count -= 2;
            std::string comment;
            static_cast<void>(PlainReadLine(file, comment, false));  // the comment is dropped
            break;
        }
        if (skipComments && count >= 2 && stored[count - 2] == '/' && stored[count - 1] == '*') {
            count -= 2;
            PlainFindLine(file, "*/", false, 0, 0);
            break;
        }
        if (count == static_cast<std::size_t>(zelk::kLineLength)) break;
    }
    std::size_t length = 0;
    while (length < count && stored[length] != '\0') ++length;
    while (length > 0 && (stored[length - 1] == ' ' || stored[length - 1] == '\t')) --length;
    line.assign(stored, length);
    return result;
}

PLAIN PlainFile::PlainFile(std::string_view raw) {
    bytes.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        bytes.push_back(raw[i]);
    }
    std::string line;
    while (PlainReadLine(*this, line, true) == zelk::LineResult::Read) lineEnds.push_back(position);
    position = 0;
}

// Rewinds and reads count lines with comments skipped; 0, or the number of
// the line in which the file ended (the file then stands at its end).
PLAIN int PlainSkipLines(PlainFile& file, int count) {
    file.position = 0;
    if (count <= 0) return 0;
    if (static_cast<std::size_t>(count) <= file.lineEnds.size()) {
        file.position = file.lineEnds[static_cast<std::size_t>(count) - 1];
        return 0;
    }
    file.position = file.bytes.size();
    return static_cast<int>(file.lineEnds.size()) + 1;
}

PLAIN int PlainFindLine(PlainFile& file, std::string_view key, bool skipComments, int startLine, int lastLine) {
    int counter = 0;
    if (startLine > 0) {
        PlainSkipLines(file, startLine);
        counter = startLine;
    }
    std::string line;
    for (;;) {
        if (lastLine != 0 && counter == lastLine) return -1;
        ++counter;
        std::size_t start = file.position;
        if (PlainReadLine(file, line, skipComments) != zelk::LineResult::Read) return -1;
        if (PlainHolds(line, key)) {
            file.position = start;
            return counter;
        }
    }
}

PLAIN int PlainGoToLine(PlainFile& file, int n) { return n == -1 ? -1 : PlainSkipLines(file, n - 1); }

// The two scanners side by side.
struct Pair {
    LineSource real;
    PlainFile plain;

    void SamePosition() { FUZZ_REQUIRE(real.Tell() == plain.position); }

    void ReadAndCompare(bool skipComments) {
        zelk::LineBuffer line;
        std::string expected;
        zelk::LineResult result = zelk::ReadLine(real, line, skipComments);
        zelk::LineResult expectedResult = PlainReadLine(plain, expected, skipComments);
        FUZZ_REQUIRE(result == expectedResult);
        SamePosition();
        if (result != zelk::LineResult::Read) return;
        std::string_view text(line);
        FUZZ_REQUIRE(text == expected);
        FUZZ_REQUIRE(text.size() <= static_cast<std::size_t>(zelk::kLineLength));
        FUZZ_REQUIRE(text.empty() || (text.back() != ' ' && text.back() != '\t'));
        if (skipComments) {
            FUZZ_REQUIRE(text.find("//") == std::string_view::npos);
            FUZZ_REQUIRE(text.find("/*") == std::string_view::npos);
        }
    }
};

// The operations, each over its share of probe line numbers and keys.
struct Probes {
    std::vector<int> lines;  // -1, 0, the first lines, the middle, the end and beyond
    std::vector<std::string> keys;
};

Probes MakeProbes(std::string_view data, int lineCount) {
    Probes probes;
    for (int n : {-1, 0, 1, 2, 3, lineCount / 2, lineCount - 1, lineCount, lineCount + 1}) {
        if (n >= -1 && std::find(probes.lines.begin(), probes.lines.end(), n) == probes.lines.end()) {
            probes.lines.push_back(n);
        }
    }
    probes.keys = {"}", "*/", "skill 4", "\"game_enter\"", "W_SHOTGUN", "BaseDir ="};
    // And a key out of the file itself: the start of its middle line.
    std::size_t middle = data.find('\n', data.size() / 2);
    if (middle != std::string_view::npos) {
        std::string key(data.substr(middle + 1, 6));
        key = key.substr(0, key.find_first_of(std::string_view("\0\n", 2)));
        if (!key.empty()) probes.keys.push_back(key);
    }
    return probes;
}

void ReadEveryLine(Pair& pair, const Probes&) {
    for (bool skipComments : {false, true}) {
        pair.real.Rewind();
        pair.plain.position = 0;
        // Every call reads at least one byte until the end is met.
        for (std::size_t i = 0; i <= pair.plain.bytes.size() + 1; ++i) {
            std::size_t before = pair.real.Tell();
            pair.ReadAndCompare(skipComments);
            if (pair.real.Tell() == before) break;
        }
    }
}

void GoToEveryProbe(Pair& pair, const Probes& probes) {
    for (int n : probes.lines) {
        FUZZ_REQUIRE(zelk::GoToLine(pair.real, n) == PlainGoToLine(pair.plain, n));
        pair.SamePosition();
        pair.ReadAndCompare(true);
    }
}

void FindEveryKey(Pair& pair, const Probes& probes) {
    for (const std::string& key : probes.keys) {
        for (bool skipComments : {true, false}) {
            pair.real.Rewind();
            pair.plain.position = 0;
            FUZZ_REQUIRE(zelk::FindLine(pair.real, key.c_str(), skipComments, 0, 0) ==
                         PlainFindLine(pair.plain, key, skipComments, 0, 0));
            pair.SamePosition();
            pair.ReadAndCompare(skipComments);
            // The readers search a range of lines with comments skipped only.
            if (!skipComments) continue;
            for (int start : probes.lines) {
                if (start < 1) continue;
                for (int last : {0, start + 2}) {
                    FUZZ_REQUIRE(zelk::FindLine(pair.real, key.c_str(), skipComments, start, last) ==
                                 PlainFindLine(pair.plain, key, skipComments, start, last));
                    pair.SamePosition();
                    pair.ReadAndCompare(true);
                }
            }
        }
    }
}

using Operation = void (*)(Pair&, const Probes&);
constexpr Operation kOperations[] = {ReadEveryLine, GoToEveryProbe, FindEveryKey};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Probes probes = MakeProbes(bytes, static_cast<int>(PlainFile(bytes).lineEnds.size()));

    // Once in the order above and once backwards, each time on a fresh file,
    // so that every operation also meets a file whose lines another one has
    // numbered, or none has.
    for (bool backwards : {false, true}) {
        Pair pair{LineSource(bytes), PlainFile(bytes)};
        for (std::size_t i = 0; i < std::size(kOperations); ++i) {
            kOperations[backwards ? std::size(kOperations) - 1 - i : i](pair, probes);
        }
    }
    return 0;
}
