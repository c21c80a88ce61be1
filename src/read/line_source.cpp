#include "read/line_source.h"

#include <algorithm>

#include "read/game_file_bytes.h"

namespace zelk {

LineSource::LineSource(std::string_view bytes) {
    bytes_.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR directly before a LF goes: "a\r\r\n" becomes "a\r\n". Positions count these
        // reduced bytes, not offsets on disk.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        bytes_.push_back(bytes[i]);
    }
}

std::optional<LineSource> LineSource::FromFile(const std::string& path) {
    std::optional<std::string> bytes = ReadGameFileBytes(path);
    if (!bytes) return std::nullopt;
    return LineSource(*bytes);
}

void LineSource::AddNumberedLine(std::size_t start, std::size_t end, LineResult result, std::string_view text) {
    if (complete_ || start != NumberingFrontier()) return;
    lines_.push_back({start, end, result, texts_.size(), text.size()});
    texts_.append(text);
    if (result != LineResult::Read) complete_ = true;
}

long LineSource::NumberedIndexAt(std::size_t position) const {
    // Lines are mostly read one after the other: try the one after the last
    // line found before searching.
    for (std::size_t guess : {lastFound_ + 1, lastFound_}) {
        if (guess < lines_.size() && lines_[guess].start == position) {
            lastFound_ = guess;
            return static_cast<long>(guess);
        }
    }
    auto it = std::lower_bound(lines_.begin(), lines_.end(), position,
                               [](const NumberedLine& line, std::size_t value) { return line.start < value; });
    if (it == lines_.end() || it->start != position) return -1;
    lastFound_ = static_cast<std::size_t>(it - lines_.begin());
    return static_cast<long>(lastFound_);
}

const LineSource::NumberedLine* LineSource::NumberedLineAt(std::size_t position) const {
    long index = NumberedIndexAt(position);
    // The pointer goes into lines_, so adding a numbered line can invalidate it.
    return index < 0 ? nullptr : &lines_[static_cast<std::size_t>(index)];
}

}  // namespace zelk
