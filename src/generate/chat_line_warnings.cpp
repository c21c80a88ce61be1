#include "generate/chat_line_warnings.h"

#include <utility>

#include "core/chat_path.h"
#include "generate/source_check.h"
#include "generate/written_chat_lines.h"

namespace zelk {

namespace {

ListedWarning ChangedChatLineListing() {
    return ListedWarning(
        "The players will see these chat lines differently from how they were typed (the game changes "
        "them on their way); they were written as they are:");
}

void ListChangedChatLine(const WrittenChatLine& written, const CommandPathCheck& commandPath, ListedWarning& warning) {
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
}

}  // namespace

std::vector<std::string> GenerationWarnings(const BotRecord& bot, bool perSkill) {
    // The placeholder warning is counted first and made as long as it gets.
    std::size_t unfilledCount = 0;
    ForEachWrittenChatLine(
        bot, perSkill, [&](const WrittenChatLine& written) { unfilledCount += CountUnfilledPlaceholders(written); });
    ListedWarning unfilled = UnfilledPlaceholderListing(unfilledCount);
    ListedWarning changed = ChangedChatLineListing();
    // The maintained engine changes all that the original one does, and ';' too.
    const CommandPathCheck commandPath(GameEngine::Maintained);
    ForEachWrittenChatLine(bot, perSkill, [&](const WrittenChatLine& written) {
        ListUnfilledPlaceholders(written, unfilled);
        ListChangedChatLine(written, commandPath, changed);
    });
    std::vector<std::string> warnings;
    for (ListedWarning* warning : {&unfilled, &changed}) {
        if (auto text = std::move(*warning).Take()) warnings.push_back(std::move(*text));
    }
    return warnings;
}

}  // namespace zelk
