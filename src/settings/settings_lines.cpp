#include "settings/settings_lines.h"

namespace zelk {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void ForEachSettingsLine(std::string_view bytes, const std::function<void(std::string_view)>& visit) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        std::size_t next = end + 1;
        if (!line.empty() && line.back() == '\r' && end < bytes.size()) line.remove_suffix(1);
        if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) line = line.substr(0, nul);
        if (const std::size_t slashes = line.find("//"); slashes != std::string_view::npos) {
            line = line.substr(0, slashes);
        }
        if (const std::size_t open = line.find("/*"); open != std::string_view::npos) {
            line = line.substr(0, open);
            const std::size_t close = bytes.find("*/", at + open + 2);
            next = close == std::string_view::npos ? bytes.size() : close + 2;
        }
        visit(WithoutTrailingBlanks(line));
        at = next;
    }
}

}  // namespace zelk
