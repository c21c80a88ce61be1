#include "core/bot_defaults.h"

#include <cstring>

#include "core/field_text.h"
#include "core/record_fields.h"
#include "core/skill_fields.h"
#include "core/text.h"

namespace zelk {
namespace {

bool EndsWith(const std::string& text, const char* tail) {
    const std::size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

std::string BoundedString(const char* text) {
    const int length = TextLength(text);
    return length < 0 ? std::string(text, kTextCeiling) : std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

void SetBotDefaults(BotRecord& bot) {
    bot.name[0] = '\0';
    bot.funname[0] = '\0';
    StoreFieldTextCut(bot.gender, "Male");
    bot.model[0] = '\0';
    bot.skin[0] = '\0';
    bot.main_file[0] = '\0';
    for (int block = 0; block < kSkillLevels; ++block) {
        SkillBlock& skills = bot.skills[block];
        for (const RecordField& field : SkillIntFields()) field.ref(skills) = field.defaults[block];
        for (auto& type : skills.chat.chat_lines) {
            for (auto& line : type) line[0] = '\0';
        }
    }
}

void CopyBotRecord(BotRecord& dest, const BotRecord& source) {
    // Up to and including the terminator; a text that fills its field
    // without one is cut to leave room for it.
    ForEachRecordText([&](const RecordField& field, int block, int slot) {
        StoreFieldTextCut(field.text(dest, block, slot), static_cast<std::size_t>(field.width),
                          TextOf(source, field, block, slot));
    });
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const RecordField& field : SkillIntFields()) {
            field.ref(dest.skills[block]) = FieldValue(source.skills[block], field);
        }
    }
}

void TerminateRecordTexts(BotRecord& bot) {
    ForEachRecordText([&](const RecordField& field, int block, int slot) {
        char* text = field.text(bot, block, slot);
        if (std::memchr(text, '\0', static_cast<std::size_t>(field.width)) == nullptr) text[field.width - 1] = '\0';
    });
}

std::string CleanedBotName(const BotRecord& bot) { return CleanedBotName(FieldText(bot.name)); }

std::string CleanedBotName(std::string_view name) {
    std::string cleaned(name.substr(0, kNameSize - 1));
    CleanName(cleaned.data(), 0);
    return cleaned.c_str();  // CleanName ends the text where the cleaned name ends
}

bool CanNameFiles(std::string_view cleanedName) {
    for (char ch : cleanedName) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool latin1Letter = byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;  // not the signs of times and division
        const bool ascii = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
        if (ascii || latin1Letter) return true;
    }
    return false;
}

char VariantDigit(int variant) {
    switch (variant) {
        case 1: return '1';
        case 2: return '4';
        case 3: return '5';
        default: return '\0';
    }
}

std::string ResolveFileName(const char* storedField, GameFileKind kind, int variant, const char* mainFile) {
    if (!TextIsEmpty(storedField)) return BoundedString(storedField);

    // "tester_c.c" gives "tester"; so do "tester_c", "tester.c" and "tester".
    // A main file of "_c.c" keeps its empty stem; any other that leaves
    // nothing becomes "bot", so the name is never empty.
    std::string stem = BoundedString(mainFile);
    const bool usual = EndsWith(stem, "_c.c");
    if (EndsWith(stem, ".c")) stem.resize(stem.size() - 2);
    if (EndsWith(stem, "_c")) stem.resize(stem.size() - 2);
    if (stem.empty() && !usual) stem = "bot";

    std::string name = std::string(kBotsFolder) + "/" + stem + "_" + FactsOf(kind).letter;
    if (const char digit = VariantDigit(variant); digit != '\0') name += digit;
    return name + ".c";
}

}  // namespace zelk
