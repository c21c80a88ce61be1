#include "read/line_source.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

namespace zelk {

LineSource::LineSource(std::string_view bytes) {
    bytes_.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        bytes_.push_back(bytes[i]);
    }
}

std::optional<LineSource> LineSource::FromFile(const std::string& path) {
    std::error_code error;
    // Only regular files: a folder cannot be read, and a device or a pipe
    // could block or never end. The game's files are a few kilobytes; a
    // file of many megabytes is none of them, and its line numbers would
    // outgrow memory.
    if (!std::filesystem::is_regular_file(path, error) || error) return std::nullopt;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize) return std::nullopt;
    // Checked again by the open itself, in case the file was swapped for a
    // FIFO after the look above.
    std::FILE* file = OpenRegularFileForReading(path);
    if (file == nullptr) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    std::size_t count = 0;
    // The size a file reports is not always what it holds: the kernel's own
    // files (/proc/self/pagemap) report none and go on for gigabytes. The
    // bytes read are held to the same limit.
    bool tooLong = false;
    while (!tooLong && (count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, count);
        tooLong = bytes.size() > kMaxFileSize;
    }
    bool failed = tooLong || std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return LineSource(bytes);
}

void LineSource::AddNumberedLine(std::size_t start, std::size_t end, LineResult result,
                                std::string_view text) {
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
    return index < 0 ? nullptr : &lines_[static_cast<std::size_t>(index)];
}

}  // namespace zelk
