#include "cli/latin1.h"

namespace zelk::cli {

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (char ch : latin1) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            utf8.push_back(ch);
        } else {
            // The top two bits go into the lead byte and the low six into the second: E9 becomes
            // C3 A9.
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

Latin1Result Utf8ToLatin1(std::string_view utf8) {
    Latin1Result result;
    result.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead == 0) return {{}, Latin1Refusal::NulCharacter};
        if (lead < 0x80) {
            result.bytes.push_back(static_cast<char>(lead));
            continue;
        }
        // Only two-byte sequences can stay within U+00FF (leads C2, C3); any
        // other well-formed sequence is a character above it.
        int continuation = lead >= 0xF0 && lead <= 0xF4   ? 3
                           : lead >= 0xE0 && lead <= 0xEF ? 2
                           : lead >= 0xC2 && lead <= 0xDF ? 1
                                                          : -1;
        const std::size_t bytesLeft = utf8.size() - i - 1;
        if (continuation < 0 || bytesLeft < static_cast<std::size_t>(continuation)) {
            return {{}, Latin1Refusal::InvalidUtf8};
        }
        unsigned codePoint = lead & (0x3F >> continuation);
        for (int k = 1; k <= continuation; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) return {{}, Latin1Refusal::InvalidUtf8};
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool overlong = (continuation == 2 && codePoint < 0x800) || (continuation == 3 && codePoint < 0x10000);
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (overlong || surrogate || codePoint > 0x10FFFF) return {{}, Latin1Refusal::InvalidUtf8};
        if (codePoint > 0xFF) return {{}, Latin1Refusal::AboveLatin1};
        result.bytes.push_back(static_cast<char>(codePoint));
        i += continuation;
    }
    return result;
}

std::string_view DescribeRefusal(Latin1Refusal refusal) {
    switch (refusal) {
        case Latin1Refusal::None: return "";
        case Latin1Refusal::InvalidUtf8: return "not valid UTF-8";
        case Latin1Refusal::AboveLatin1: return "a character above U+00FF cannot be stored";
        case Latin1Refusal::NulCharacter: return "a NUL character cannot be stored";
    }
    return "";
}

}  // namespace zelk::cli
