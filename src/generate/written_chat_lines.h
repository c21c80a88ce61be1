// The chat lines a generation writes, walked once for every check and
// warning about them, and how a message names one of them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/chat_types.h"
#include "core/field_text.h"

namespace zelk {

struct WrittenChatLine {
    int block;
    const ChatType& type;
    int response;  // 0..9
    std::string_view line;
};

// Every response of the written levels (block 0 alone without perSkill), in
// level, situation and response order; empty responses included.
template <typename Visit>
void ForEachWrittenChatLine(const BotRecord& bot, bool perSkill, Visit visit) {
    const int blocks = perSkill ? kSkillLevels : 1;
    for (int block = 0; block < blocks; ++block) {
        for (const ChatType& type : ChatTypes()) {
            for (int response = 0; response < kChatResponses; ++response) {
                visit(WrittenChatLine{block, type, response,
                                      FieldText(bot.skills[block].chat.chat_lines[type.number][response])});
            }
        }
    }
}

// Appends how a message names the line: "skill 1, Game Exit, response 2".
void AppendChatLinePlace(std::string& text, const WrittenChatLine& written);

// The most characters that names a line.
std::size_t LongestChatLinePlace();

// A warning that lists chat lines: its heading followed by one line each,
// written straight into the one text (a full bot has thousands of them).
class ListedWarning {
public:
    // Once the first line is listed, room for `expected` bytes is made at
    // once: a full bot may list thousands of lines, and a text grown step by
    // step to that size costs more than the listing itself.
    explicit ListedWarning(std::string_view heading, std::size_t expected = 0) : text_(heading), expected_(expected) {}

    // Starts the next line; the caller appends it to the text returned.
    std::string& NextLine();

    // The warning, or nothing without lines.
    std::optional<std::string> Take() &&;

private:
    std::string text_;
    std::size_t expected_;
    bool listed_ = false;
};

}  // namespace zelk
