#include "generate/chat_line_warnings.h"

#include "core/chat_path.h"
#include "core/chat_types.h"
#include "core/field_text.h"
#include "core/skill_fields.h"
#include "generate/create_source.h"

namespace zelk {

std::vector<std::string> FindChangedChatLines(const BotRecord& bot, bool perSkill) {
    std::vector<std::string> lines;
    const int blocks = perSkill ? kSkillLevels : 1;
    for (int block = 0; block < blocks; ++block) {
        for (const ChatType& type : ChatTypes()) {
            for (int response = 0; response < kChatResponses; ++response) {
                const std::string_view line = FieldText(bot.skills[block].chat.chat_lines[type.number][response]);
                // The maintained engine changes all that the original one does, and ';' too.
                const SaidChatLine said = SayChatLine(line, type, GameEngine::Maintained);
                std::string reasons;
                for (const ChatChange& change : said.changes) {
                    if (!IsCommandPathChange(change.kind)) continue;  // the placeholder warning lists those
                    reasons += (reasons.empty() ? "" : "; ") + DescribeChatChange(change);
                }
                if (reasons.empty()) continue;
                lines.push_back("skill " + std::to_string(SkillNumberOfBlock(block)) + ", " +
                                std::string(type.displayName) + ", response " + std::to_string(response + 1) +
                                ": \"" + std::string(line) + "\" is said as \"" + said.text + "\": " + reasons);
            }
        }
    }
    return lines;
}

std::optional<std::string> ChangedChatLineWarning(const BotRecord& bot, bool perSkill) {
    const auto changed = FindChangedChatLines(bot, perSkill);
    if (changed.empty()) return std::nullopt;
    std::string warning =
        "The players will see these chat lines differently from how they were typed (the game changes "
        "them on their way); they were written as they are:";
    for (const std::string& line : changed) warning += "\n" + line;
    return warning;
}

std::vector<std::string> GenerationWarnings(const BotRecord& bot, bool perSkill) {
    std::vector<std::string> warnings;
    if (auto unfilled = UnfilledPlaceholderWarning(bot, perSkill)) warnings.push_back(*unfilled);
    if (auto changed = ChangedChatLineWarning(bot, perSkill)) warnings.push_back(*changed);
    return warnings;
}

}  // namespace zelk
