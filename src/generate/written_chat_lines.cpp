#include "generate/written_chat_lines.h"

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

std::string ChatLinePlace(const WrittenChatLine& written) {
    return "skill " + std::to_string(SkillNumberOfBlock(written.block)) + ", " + std::string(written.type.displayName) +
           ", response " + std::to_string(written.response + 1);
}

std::optional<std::string> ListedWarning(std::string_view heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return std::nullopt;
    std::string warning(heading);
    for (const std::string& line : lines) warning += "\n" + line;
    return warning;
}

}  // namespace zelk
