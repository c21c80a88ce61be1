#include "generate/written_chat_lines.h"

#include <charconv>
#include <iterator>
#include <utility>

#include "core/field_text.h"

namespace zelk {

void ForEachWrittenChatLine(const BotRecord& bot, bool perSkill,
                            const std::function<void(const WrittenChatLine&)>& visit) {
    const int blocks = perSkill ? kSkillLevels : 1;
    for (int block = 0; block < blocks; ++block) {
        for (const ChatType& type : ChatTypes()) {
            for (int response = 0; response < kChatResponses; ++response) {
                visit({block, type, response, FieldText(bot.skills[block].chat.chat_lines[type.number][response])});
            }
        }
    }
}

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

std::string& ListedWarning::NextLine() {
    listed_ = true;
    text_ += '\n';
    return text_;
}

std::optional<std::string> ListedWarning::Take() && {
    if (!listed_) return std::nullopt;
    return std::move(text_);
}

}  // namespace zelk
