// Every text of a BotRecord as (offset, width) pairs of its byte image, taken
// from the field catalogue: the six header texts and, per block, item_file,
// weapon_file, chat_file, chat_name and the 280 chat lines. What works on the
// image's bytes rather than on a record (the project file's fuzz target)
// walks this list.
#pragma once

#include <cstddef>
#include <span>

namespace zelk {

struct RecordText {
    std::size_t offset;  // from the start of the BotRecord
    int width;           // bytes, terminator included
};

std::span<const RecordText> RecordTexts();

}  // namespace zelk
