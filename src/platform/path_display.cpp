#include "platform/path_display.h"

namespace zelk {
namespace {

// The length of the UTF-8 sequence that starts with lead, 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of the sequence at the front of text, or -1 when it is not
// well-formed (a stray byte, a cut or overlong sequence, a surrogate).
long DecodeOne(std::string_view text, int length) {
    static constexpr long kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || text.size() < static_cast<std::size_t>(length)) return -1;
    const auto lead = static_cast<unsigned char>(text[0]);
    long code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return -1;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
    return code;
}

}  // namespace

std::string PathForDisplay(std::string_view path) {
#ifdef _WIN32
    return std::string(path);  // paths are already 8-bit text there
#else
    std::string shown;
    std::string_view rest = path;
    while (!rest.empty()) {
        const int length = SequenceLength(static_cast<unsigned char>(rest[0]));
        const long code = DecodeOne(rest, length);
        if (code < 0) return std::string(path);  // not UTF-8: the bytes as they are
        shown += code < 0x100 ? static_cast<char>(code) : '?';
        rest.remove_prefix(static_cast<std::size_t>(length));
    }
    return shown;
#endif
}

std::string RecordTextAsPath(std::string_view text) {
#ifdef _WIN32
    return std::string(text);
#else
    std::string path;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            path += c;
        } else {
            path += static_cast<char>(0xC0 | (byte >> 6));
            path += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return path;
#endif
}

}  // namespace zelk
