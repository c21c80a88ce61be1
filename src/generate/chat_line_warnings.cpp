#include "generate/chat_line_warnings.h"

#include <utility>

#include "core/chat_path.h"
#include "generate/create_source.h"
#include "generate/written_chat_lines.h"

namespace zelk {

std::optional<std::string> ChangedChatLineWarning(const BotRecord& bot, bool perSkill) {
    ListedWarning warning(
        "The players will see these chat lines differently from how they were typed (the game changes "
        "them on their way); they were written as they are:");
    // The maintained engine changes all that the original one does, and ';' too.
    const CommandPathCheck commandPath(GameEngine::Maintained);
    ForEachWrittenChatLine(bot, perSkill, [&](const WrittenChatLine& written) {
        if (!commandPath.Changes(written.line, written.type)) return;
        const SaidChatLine said = SayChatLine(written.line, written.type, GameEngine::Maintained);
        std::string reasons;
        for (const ChatChange& change : said.changes) {
            if (!IsCommandPathChange(change.kind)) continue;  // the placeholder warning lists those
            reasons += (reasons.empty() ? "" : "; ") + DescribeChatChange(change);
        }
        if (reasons.empty()) return;
        std::string& line = warning.NextLine();
        AppendChatLinePlace(line, written);
        line += ": \"" + std::string(written.line) + "\" is said as \"" + said.text + "\": " + reasons;
    });
    return std::move(warning).Take();
}

std::vector<std::string> GenerationWarnings(const BotRecord& bot, bool perSkill) {
    std::vector<std::string> warnings;
    if (auto unfilled = UnfilledPlaceholderWarning(bot, perSkill)) warnings.push_back(std::move(*unfilled));
    if (auto changed = ChangedChatLineWarning(bot, perSkill)) warnings.push_back(std::move(*changed));
    return warnings;
}

}  // namespace zelk
