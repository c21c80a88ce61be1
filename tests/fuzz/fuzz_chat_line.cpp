// Chat lines as typed, turned into the game's form. The first 80 bytes of an
// input fill one line slot (a slot may hold no terminator at all). Every
// converted line fits its slot and has the shape the game's chat file wants:
//
//   "piece" or "piece", N, "piece", ... with N a variable number 0..4,
//   and inside a piece a backslash only before a backslash or a double quote
//
// A line without placeholders reads back (as the source reader takes it out
// of the chat file) as what was typed, or the start of it when the escapes
// did not all fit; a line read back converts again to the same line, unless
// the reader says why not.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/chat_placeholders.h"
#include "fuzz_support.h"
#include "generate/chat_conversion.h"
#include "read/chat_file_reader.h"

namespace {

using zelk::kChatLineSize;

struct Slot {
    char line[kChatLineSize];
};

// A quoted piece from `at` (on its opening quote); returns the position
// behind its closing quote, or npos.
std::size_t SkipPiece(std::string_view line, std::size_t at) {
    if (at >= line.size() || line[at] != '"') return std::string_view::npos;
    for (++at; at < line.size(); ++at) {
        if (line[at] == '"') return at + 1;
        if (line[at] == '\\') {
            if (at + 1 >= line.size() || (line[at + 1] != '\\' && line[at + 1] != '"')) return std::string_view::npos;
            ++at;
        }
    }
    return std::string_view::npos;
}

bool HasGameShape(std::string_view line) {
    std::size_t at = SkipPiece(line, 0);
    while (at != std::string_view::npos && at < line.size()) {
        // ", N, " between two pieces.
        if (line.substr(at, 2) != ", " || at + 5 > line.size() || line[at + 2] < '0' || line[at + 2] > '5' ||
            line.substr(at + 3, 2) != ", ") {
            return false;
        }
        at = SkipPiece(line, at + 5);
    }
    return at == line.size();
}

bool HoldsPlaceholder(std::string_view typed) {
    for (const zelk::ChatPlaceholder& placeholder : zelk::ChatPlaceholders()) {
        if (typed.find(placeholder.name) != std::string_view::npos) return true;
    }
    return false;
}

std::size_t EscapedLength(std::string_view typed) {
    std::size_t length = typed.size();
    for (char ch : typed) length += ch == '\\' || ch == '"';
    return length;
}

// The converted line in a chat file, read back: a line without placeholders
// comes back as typed (or its start, when the escapes did not all fit), and
// a line read back without a remark converts to the line that was read.
void ReadBack(const std::string& typed, std::string_view converted) {
    const std::string file = "chat \"c\"\n{\n\ttype \"game_enter\"\n\t{\n\t\t" + std::string(converted) + ";\n\t}\n}\n";
    const zelk::ChatFileRead read = zelk::ReadChatFile(file, "c");
    const auto& lines = read.lines[0];
    FUZZ_REQUIRE(lines.size() <= 1);
    if (!HoldsPlaceholder(typed)) {
        const std::string readBack = lines.empty() ? std::string() : lines.front();
        FUZZ_REQUIRE(typed.compare(0, readBack.size(), readBack) == 0);
        if (EscapedLength(typed) <= static_cast<std::size_t>(kChatLineSize) - 3) FUZZ_REQUIRE(readBack == typed);
    }
    if (!lines.empty() && read.leftOut.empty()) {
        Slot again{};
        std::memcpy(again.line, lines.front().data(), lines.front().size());
        zelk::ConvertChatLine(again.line);
        FUZZ_REQUIRE(std::string_view(again.line) == converted);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // On the heap, exactly one slot wide: a write beyond it is caught.
    auto slot = std::make_unique<Slot>();
    std::memcpy(slot->line, data, size < sizeof slot->line ? size : sizeof slot->line);
    const std::string typed(slot->line, strnlen(slot->line, kChatLineSize - 1));

    zelk::ConvertChatLine(slot->line);
    const std::size_t length = strnlen(slot->line, kChatLineSize);
    FUZZ_REQUIRE(length < static_cast<std::size_t>(kChatLineSize));
    const std::string_view converted(slot->line, length);

    if (typed.empty()) {
        FUZZ_REQUIRE(converted.empty());
    } else {
        FUZZ_REQUIRE(HasGameShape(converted));
        // The chat file's line, as the reader takes it apart again. A line
        // feed typed into a line breaks the file's line (creating the source
        // refuses such lines); everything else reads back.
        if (typed.find('\n') == std::string::npos) ReadBack(typed, converted);
    }
    return 0;
}
