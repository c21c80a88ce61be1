#include "generate/written_chat_lines.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/field_text.h"

namespace zelk {

namespace {

// "skill 1, Game Exit, response 2"
constexpr std::string_view kSkillWord = "skill ";
constexpr std::string_view kBetween = ", ";
constexpr std::string_view kResponseWord = ", response ";

std::size_t DigitsOf(int number) {
    char digits[12];
    return static_cast<std::size_t>(std::to_chars(digits, std::end(digits), number).ptr - digits);
}

}  // namespace

void AppendChatLinePlace(std::string& text, const WrittenChatLine& written) {
    char skill[12];
    char response[12];
    const char* skillEnd = std::to_chars(skill, std::end(skill), SkillNumberOfBlock(written.block)).ptr;
    const char* responseEnd = std::to_chars(response, std::end(response), written.response + 1).ptr;
    text.append(kSkillWord)
        .append(skill, static_cast<std::size_t>(skillEnd - skill))
        .append(kBetween)
        .append(written.type.displayName)
        .append(kResponseWord)
        .append(response, static_cast<std::size_t>(responseEnd - response));
}

std::size_t LongestChatLinePlace() {
    std::size_t longestName = 0;
    for (const ChatType& type : ChatTypes()) longestName = std::max(longestName, type.displayName.size());
    std::size_t longestSkill = 0;
    for (int block = 0; block < kSkillLevels; ++block) {
        longestSkill = std::max(longestSkill, DigitsOf(SkillNumberOfBlock(block)));
    }
    return kSkillWord.size() + longestSkill + kBetween.size() + longestName + kResponseWord.size() +
           DigitsOf(kChatResponses);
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
