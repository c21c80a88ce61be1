#include "read/line_scanner.h"

#include <cstring>
#include <string_view>

namespace zelk {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// One line straight from the bytes, exactly as ReadLine describes it.
LineResult ReadLineFromBytes(LineSource& file, LineBuffer& line, bool skipComments) {
    int stored = 0;
    for (;;) {
        int ch = file.Get();
        if (ch == LineSource::kEnd) {
            line[stored] = '\0';
            return stored == 0 ? LineResult::FileEnded : LineResult::EndedInLastLine;
        }
        if (ch == '\n') break;
        line[stored++] = static_cast<char>(ch);
        if (skipComments && stored >= 2 && line[stored - 2] == '/') {
            if (line[stored - 1] == '/') {
                stored -= 2;
                LineBuffer rest;                                          // the comment, up to 128 more characters
                static_cast<void>(ReadLineFromBytes(file, rest, false));  // the comment is dropped
                break;
            }
            if (line[stored - 1] == '*') {
                stored -= 2;
                FindLine(file, "*/", false, 0, 0);
                break;
            }
        }
        if (stored == kLineLength) break;
    }
    line[stored] = '\0';
    std::size_t length = std::strlen(line);
    while (length > 0 && IsBlank(line[length - 1])) line[--length] = '\0';
    return LineResult::Read;
}

// Reads a line and gives its text as a view: into the numbered lines when
// the line is one of them, else into the scratch buffer. Lines read with
// comments skipped at the numbering's frontier extend the numbering.
LineResult ReadLineView(LineSource& file, LineBuffer& scratch, bool skipComments, std::string_view& text) {
    std::size_t start = file.Tell();
    if (skipComments) {
        if (const LineSource::NumberedLine* numbered = file.NumberedLineAt(start)) {
            text = file.NumberedText(*numbered);
            file.Seek(numbered->end);
            return numbered->result;
        }
    }
    const LineResult result = ReadLineFromBytes(file, scratch, skipComments);
    text = std::string_view(scratch);
    if (skipComments && start == file.NumberingFrontier()) file.AddNumberedLine(start, file.Tell(), result, text);
    return result;
}

// Numbers the lines of the file up to line count (or to its end).
void NumberLines(LineSource& file, int count) {
    if (static_cast<long>(file.NumberedLines().size()) >= count || file.NumberingComplete()) return;
    std::size_t saved = file.Tell();
    file.Seek(file.NumberingFrontier());
    LineBuffer scratch;
    std::string_view text;
    while (static_cast<long>(file.NumberedLines().size()) < count && !file.NumberingComplete()) {
        static_cast<void>(ReadLineView(file, scratch, true, text));  // numbered, its end is kept there
    }
    file.Seek(saved);
}

// Rewinds, then reads and drops count lines with comments skipped. Returns
// 0, or the number of the line in which the file ended (then the file is at
// its end).
int SkipLines(LineSource& file, int count) {
    file.Rewind();
    if (count <= 0) return 0;
    NumberLines(file, count);
    const auto& lines = file.NumberedLines();
    std::size_t wanted = static_cast<std::size_t>(count);
    if (lines.size() >= wanted && lines[wanted - 1].result == LineResult::Read) {
        file.Seek(lines[wanted - 1].end);
        return 0;
    }
    // The numbering is complete and its last line is where the file ended.
    file.Seek(lines.back().end);
    return static_cast<int>(lines.size());
}

}  // namespace

LineResult ReadLine(LineSource& file, LineBuffer& line, bool skipComments) {
    std::string_view text;
    const LineResult result = ReadLineView(file, line, skipComments, text);
    if (text.data() != line) {
        if (!text.empty()) std::memcpy(line, text.data(), text.size());
        line[text.size()] = '\0';
    }
    return result;
}

int FindLine(LineSource& file, const char* key, bool skipComments, int startLine, int lastLine) {
    int counter = 0;
    if (startLine > 0) {
        SkipLines(file, startLine);
        counter = startLine;
    }
    LineBuffer scratch;
    std::string_view text;
    for (;;) {
        if (lastLine != 0 && counter == lastLine) return -1;
        ++counter;
        std::size_t start = file.Tell();
        if (ReadLineView(file, scratch, skipComments, text) != LineResult::Read) return -1;
        if (text.find(key) != std::string_view::npos) {
            file.Seek(start);
            return counter;
        }
    }
}

int GoToLine(LineSource& file, int n) {
    if (n == -1) return -1;
    return SkipLines(file, n - 1);
}

}  // namespace zelk
