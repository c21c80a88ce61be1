// The chat lines a generation writes, walked once for every check and
// warning about them, and how a message names one of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// "skill 1, Game Exit, response 2"
std::string ChatLinePlace(const WrittenChatLine& written);

// The heading followed by one line each, or nothing without lines.
std::optional<std::string> ListedWarning(std::string_view heading, const std::vector<std::string>& lines);

}  // namespace zelk
