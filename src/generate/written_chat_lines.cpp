#include "generate/written_chat_lines.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

#include "core/field_text.h"

namespace zelk {

void AppendChatLinePlace(std::string& text, const WrittenChatLine& written) {
    char skill[12];
    char response[12];
    const char* skillEnd = std::to_chars(skill, std::end(skill), SkillNumberOfBlock(written.block)).ptr;
    const char* responseEnd = std::to_chars(response, std::end(response), written.response + 1).ptr;
    text.append("skill ")
        .append(skill, static_cast<std::size_t>(skillEnd - skill))
        .append(", ")
        .append(written.type.displayName)
        .append(", response ")
        .append(response, static_cast<std::size_t>(responseEnd - response));
}

std::size_t LongestChatLinePlace() {
    std::size_t longestName = 0;
    for (const ChatType& type : ChatTypes()) longestName = std::max(longestName, type.displayName.size());
    // "skill 5, ", the name, ", response 10"
    return 9 + longestName + 13;
}

std::string& ListedWarning::NextLine() {
    if (!listed_) text_.reserve(text_.size() + expected_);
    listed_ = true;
    text_ += '\n';
    return text_;
}

std::optional<std::string> ListedWarning::Take() && {
    if (!listed_) return std::nullopt;
    return std::move(text_);
}

}  // namespace zelk
