/*
 * Measures where each text lies on a temporary record at the first request, then keeps the list
 * for the rest of the run, so the returned span stays valid.
 */
#include "core/record_texts.h"

#include <memory>
#include <vector>

#include "core/record_fields.h"

namespace zelk {
namespace {

std::vector<RecordText> ListRecordTexts() {
    const auto bot = std::make_unique<BotRecord>();
    const char* image = reinterpret_cast<const char*>(bot.get());
    std::vector<RecordText> texts;
    ForEachRecordText([&](const RecordField& field, int block, int slot) {
        // Both pointers lie in the same record, so their difference is the byte offset.
        const auto offset = static_cast<std::size_t>(field.constText(*bot, block, slot) - image);
        texts.push_back({offset, field.width});
    });
    return texts;
}

}  // namespace

std::span<const RecordText> RecordTexts() {
    static const std::vector<RecordText> texts = ListRecordTexts();
    return texts;
}

}  // namespace zelk
