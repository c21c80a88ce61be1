#include "cli/record_texts.h"

#include "cli/latin1.h"

namespace zelk::cli {
namespace {

#define ZELK_HEADER_TEXT(field) \
    HeaderTextField { #field, sizeof(BotRecord::field), [](BotRecord& b) -> char* { return b.field; } }

constexpr HeaderTextField kHeaderTexts[] = {
    ZELK_HEADER_TEXT(name),  ZELK_HEADER_TEXT(funname), ZELK_HEADER_TEXT(gender),
    ZELK_HEADER_TEXT(model), ZELK_HEADER_TEXT(skin),    ZELK_HEADER_TEXT(main_file),
};

#define ZELK_BLOCK_TEXT(name, path) \
    BlockTextField { name, sizeof(SkillBlock::path), [](SkillBlock& b) -> char* { return b.path; } }

constexpr BlockTextField kBlockTexts[] = {
    ZELK_BLOCK_TEXT("item_file", items.item_file),
    ZELK_BLOCK_TEXT("weapon_file", weapons.weapon_file),
    ZELK_BLOCK_TEXT("chat_file", chat.chat_file),
    ZELK_BLOCK_TEXT("chat_name", chat.chat_name),
};

}  // namespace

std::span<const HeaderTextField> HeaderTextFields() { return kHeaderTexts; }
std::span<const BlockTextField> BlockTextFields() { return kBlockTexts; }

char* ChatLine(SkillBlock& block, int chatType, int response) {
    return block.chat.chat_lines[chatType][response];
}

std::string StoreUtf8Text(char* field, std::size_t width, std::string_view utf8) {
    const Latin1Result converted = Utf8ToLatin1(utf8);
    if (converted.refusal != Latin1Refusal::None) return std::string(DescribeRefusal(converted.refusal));
    if (!StoreFieldText(field, width, converted.bytes)) {
        return "longer than " + std::to_string(width - 1) + " characters";
    }
    return {};
}

}  // namespace zelk::cli
