#include "generate/chat_line_warnings.h"

#include "core/chat_path.h"
#include "generate/create_source.h"
#include "generate/written_chat_lines.h"

namespace zelk {

std::vector<std::string> FindChangedChatLines(const BotRecord& bot, bool perSkill) {
    std::vector<std::string> lines;
    ForEachWrittenChatLine(bot, perSkill, [&](const WrittenChatLine& written) {
        // The maintained engine changes all that the original one does, and ';' too.
        const SaidChatLine said = SayChatLine(written.line, written.type, GameEngine::Maintained);
        std::string reasons;
        for (const ChatChange& change : said.changes) {
            if (!IsCommandPathChange(change.kind)) continue;  // the placeholder warning lists those
            reasons += (reasons.empty() ? "" : "; ") + DescribeChatChange(change);
        }
        if (reasons.empty()) return;
        lines.push_back(ChatLinePlace(written) + ": \"" + std::string(written.line) + "\" is said as \"" + said.text +
                        "\": " + reasons);
    });
    return lines;
}

std::optional<std::string> ChangedChatLineWarning(const BotRecord& bot, bool perSkill) {
    return ListedWarning(
        "The players will see these chat lines differently from how they were typed (the game changes "
        "them on their way); they were written as they are:",
        FindChangedChatLines(bot, perSkill));
}

std::vector<std::string> GenerationWarnings(const BotRecord& bot, bool perSkill) {
    std::vector<std::string> warnings;
    if (auto unfilled = UnfilledPlaceholderWarning(bot, perSkill)) warnings.push_back(*unfilled);
    if (auto changed = ChangedChatLineWarning(bot, perSkill)) warnings.push_back(*changed);
    return warnings;
}

}  // namespace zelk
