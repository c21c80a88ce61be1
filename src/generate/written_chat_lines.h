// The chat lines a generation writes, walked once for every check and
// warning about them, and how a message names one of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/chat_types.h"

namespace zelk {

struct WrittenChatLine {
    int block;
    const ChatType& type;
    int response;  // 0..9
    std::string_view line;
};

// Every response of the written levels (block 0 alone without perSkill), in
// level, situation and response order; empty responses included.
void ForEachWrittenChatLine(const BotRecord& bot, bool perSkill,
                            const std::function<void(const WrittenChatLine&)>& visit);

// Appends how a message names the line: "skill 1, Game Exit, response 2".
void AppendChatLinePlace(std::string& text, const WrittenChatLine& written);

// A warning that lists chat lines: its heading followed by one line each,
// written straight into the one text (a full bot has thousands of them).
class ListedWarning {
public:
    explicit ListedWarning(std::string_view heading) : text_(heading) {}

    // Starts the next line; the caller appends it to the text returned.
    std::string& NextLine();

    // The warning, or nothing without lines.
    std::optional<std::string> Take() &&;

private:
    std::string text_;
    bool listed_ = false;
};

}  // namespace zelk
