// A text file held in memory with a read position: what the line scanner
// reads from. The bytes are read once; rewinding and seeking are free.
//
// A carriage return right before a line feed is dropped when the file is
// loaded, so CR LF and bare LF files read alike (as a file opened in text
// mode reads on Windows). Every other byte, NUL included, stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read/game_file_bytes.h"

namespace zelk {

// ReadLine results.
enum class [[nodiscard]] LineResult{
    Read,
    EndedInLastLine,  // the file ended in a last line without a line feed
    FileEnded,        // the file ended before any character
};

class LineSource {
public:
    static constexpr int kEnd = -1;
    static constexpr std::uintmax_t kMaxFileSize = kMaxGameFileSize;

    explicit LineSource(std::string_view bytes);

    // The file's bytes, or nothing when the path names no readable regular
    // file (a missing file, a folder, a device, a read error) or one larger
    // than kMaxFileSize, by the size it reports or by the bytes it gives.
    static std::optional<LineSource> FromFile(const std::string& path);

    // The next byte (0..255), or kEnd; kEnd leaves the position as it is.
    int Get() {
        if (position_ >= bytes_.size()) return kEnd;
        return static_cast<unsigned char>(bytes_[position_++]);
    }
    void Rewind() { position_ = 0; }
    std::size_t Tell() const { return position_; }
    void Seek(std::size_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }
    std::size_t Size() const { return bytes_.size(); }

    // The lines as they come when the file is read from its start with
    // comments skipped: the numbering every line number of the scanner
    // uses. The scanner fills this record as it reads, so lines are found
    // again by number without rereading the file from its start.
    struct NumberedLine {
        std::size_t start;  // position where the line begins
        std::size_t end;    // position after it: the start of the next line
        LineResult result;  // what reading it returned (Read, or the end of the file)
        std::size_t textOffset;
        std::size_t textLength;
    };
    const std::vector<NumberedLine>& NumberedLines() const { return lines_; }
    std::string_view NumberedText(const NumberedLine& line) const {
        return std::string_view(texts_).substr(line.textOffset, line.textLength);
    }
    // True once the file's end has been met in the numbered reading.
    bool NumberingComplete() const { return complete_; }
    // Where the next numbered line begins.
    std::size_t NumberingFrontier() const { return lines_.empty() ? 0 : lines_.back().end; }
    void AddNumberedLine(std::size_t start, std::size_t end, LineResult result, std::string_view text);
    // The numbered line that begins at the position, or nullptr.
    const NumberedLine* NumberedLineAt(std::size_t position) const;
    // Index of that line in NumberedLines(), or -1.
    long NumberedIndexAt(std::size_t position) const;

private:
    std::string bytes_;
    std::size_t position_ = 0;
    std::vector<NumberedLine> lines_;
    std::string texts_;
    bool complete_ = false;
    mutable std::size_t lastFound_ = 0;
};

}  // namespace zelk
