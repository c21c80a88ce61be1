#include "core/record_texts.h"

#include <vector>

#include "core/bot_record.h"

namespace zelk {
namespace {

std::vector<RecordText> ListRecordTexts() {
    std::vector<RecordText> texts = {
        {offsetof(BotRecord, name), kNameSize},           {offsetof(BotRecord, funname), kFunNameSize},
        {offsetof(BotRecord, gender), kGenderSize},       {offsetof(BotRecord, model), kModelSize},
        {offsetof(BotRecord, skin), kSkinSize},           {offsetof(BotRecord, main_file), kMainFileSize},
    };
    for (int block = 0; block < kSkillLevels; ++block) {
        const std::size_t base = offsetof(BotRecord, skills) + block * sizeof(SkillBlock);
        texts.push_back({base + offsetof(SkillBlock, items.item_file), kFileFieldSize});
        texts.push_back({base + offsetof(SkillBlock, weapons.weapon_file), kFileFieldSize});
        texts.push_back({base + offsetof(SkillBlock, chat.chat_file), kFileFieldSize});
        texts.push_back({base + offsetof(SkillBlock, chat.chat_name), kFileFieldSize});
        for (int line = 0; line < kChatTypeCount * kChatResponses; ++line) {
            texts.push_back({base + offsetof(SkillBlock, chat.chat_lines) + line * kChatLineSize, kChatLineSize});
        }
    }
    return texts;
}

}  // namespace

std::span<const RecordText> RecordTexts() {
    static const std::vector<RecordText> texts = ListRecordTexts();
    return texts;
}

}  // namespace zelk
