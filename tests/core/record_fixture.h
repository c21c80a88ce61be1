// A bot with every field set to something of its own, for file round trips.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "core/bot_defaults.h"
#include "core/skill_fields.h"

namespace zelk::test {

// Cuts the text to width - 1 characters and adds the terminator, leaving the bytes behind it as
// they were. The width must be at least 1, because width - 1 would wrap around for 0.
inline void PutText(char* field, std::size_t width, const std::string& text) {
    std::size_t length = text.size() < width ? text.size() : width - 1;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Every number different, every text filled, all 840 chat lines used.
inline std::unique_ptr<BotRecord> DistinctBot() {
    auto bot = std::make_unique<BotRecord>();
    std::memset(bot.get(), 0, sizeof(BotRecord));
    SetBotDefaults(*bot);
    PutText(bot->name, kNameSize, "Mr. Bot");
    PutText(bot->funname, kFunNameSize, "The Bot of Doom");
    PutText(bot->gender, kGenderSize, "Female");
    PutText(bot->model, kModelSize, "sarge");
    PutText(bot->skin, kSkinSize, "red");
    PutText(bot->main_file, kMainFileSize, "mrbot_c.c");
    for (int block = 0; block < kSkillLevels; ++block) {
        SkillBlock& skills = bot->skills[block];
        int value = 7 + 100 * block;
        for (const RecordField& field : SkillIntFields()) field.ref(skills) = value++;
        const std::string tag = std::to_string(block);
        PutText(skills.items.item_file, kFileFieldSize, "items" + tag + ".c");
        PutText(skills.weapons.weapon_file, kFileFieldSize, "weapons" + tag + ".c");
        PutText(skills.chat.chat_file, kFileFieldSize, "chat" + tag + ".c");
        PutText(skills.chat.chat_name, kFileFieldSize, "talker" + tag);
        for (int type = 0; type < kChatTypeCount; ++type) {
            for (int line = 0; line < kChatResponses; ++line) {
                PutText(skills.chat.chat_lines[type][line], kChatLineSize,
                        "line " + tag + "." + std::to_string(type) + "." + std::to_string(line) +
                            " says \"hi\" to #BOT_NAME#");
            }
        }
    }
    return bot;
}

// The length is passed explicitly because the zero bytes in the record would otherwise end the
// string early.
inline std::string RecordBytes(const BotRecord& bot) {
    return std::string(reinterpret_cast<const char*>(&bot), sizeof bot);
}

}  // namespace zelk::test
