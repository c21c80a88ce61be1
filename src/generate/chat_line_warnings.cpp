#include "generate/chat_line_warnings.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/chat_path.h"
#include "core/chat_placeholders.h"
#include "generate/written_chat_lines.h"

namespace zelk {

namespace {

// Calls found with each placeholder of the line that its situation does not get.
template <typename Found>
void ForEachUnfilledPlaceholder(const WrittenChatLine& written, Found found) {
    for (auto at = FindPlaceholderIn(written.line, 0); at;
         at = FindPlaceholderIn(written.line, at->at + at->placeholder->name.size())) {
        if (!IsPlaceholderFilled(written.type, *at->placeholder)) found(*at->placeholder);
    }
}

// How many placeholders of the written chat response its situation does not
// get: the lines its warning lists for it.
std::size_t CountUnfilledPlaceholders(const WrittenChatLine& written) {
    std::size_t count = 0;
    ForEachUnfilledPlaceholder(written, [&](const ChatPlaceholder&) { ++count; });
    return count;
}

// The warning of the chat lines whose placeholder their situation does not
// get, before any line is listed, with room for that many lines.
ListedWarning UnfilledPlaceholderListing(std::size_t unfilled) {
    std::size_t longestName = 0;
    for (const ChatPlaceholder& placeholder : ChatPlaceholders()) {
        longestName = std::max(longestName, placeholder.name.size());
    }
    const std::size_t longestLine = 1 + LongestChatLinePlace() + 2 + longestName;
    return ListedWarning(
        "These chat lines use a placeholder that the game does not fill in where they are said "
        "(it shows \"[invalid var]\" or someone else); they were written as they are:",
        unfilled * longestLine);
}

// One line for each placeholder of the response that its situation does
// not get ("skill 1, Game Exit, response 2: #FIRST_PLACE#").
void ListUnfilledPlaceholders(const WrittenChatLine& written, ListedWarning& warning) {
    ForEachUnfilledPlaceholder(written, [&](const ChatPlaceholder& placeholder) {
        std::string& line = warning.NextLine();
        AppendChatLinePlace(line, written);
        line.append(": ").append(placeholder.name);
    });
}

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
