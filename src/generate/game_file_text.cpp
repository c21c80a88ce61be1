#include "generate/game_file_text.h"

#include <charconv>
#include <cstdlib>

#include "core/text_paths.h"
#include "platform/paths.h"

namespace zelk {

void AppendScaled(std::string& out, std::int32_t stored, Scale scale) {
    char digits[16];
    // Widened first, because the magnitude of the lowest 32-bit value does not fit in 32 bits.
    std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(stored));
    // The sign is written separately: -250 / 1000 has a whole part of 0, which would lose it.
    if (stored < 0) out += '-';
    const std::int64_t divisor = static_cast<std::int64_t>(scale);  // 1, 100 or 1000
    auto end = std::to_chars(digits, digits + sizeof digits, magnitude / divisor).ptr;
    out.append(digits, end);
    if (divisor == 1) return;
    out += '.';
    std::int64_t fraction = magnitude % divisor;
    // Takes one digit per place so that leading zeros stay: 5 hundredths gives 0 at place 10, then
    // 5 at place 1, hence "0.05".
    for (std::int64_t place = divisor / 10; place > 0; place /= 10) {
        out += static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
}

std::string WithDotC(std::string name) {
    if (!name.ends_with(".c")) name += ".c";
    return name;
}

void AppendFolder(std::string& path, std::string_view name) {
    path += name;
    path += kPathSep;
}

void MakeSeparatorsNative(std::string& path) { ToNativeSeparators(path.data()); }

}  // namespace zelk
