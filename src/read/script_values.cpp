/*
 * Turns the raw bytes of characteristic and weight files into maps that hold the first value of
 * each known key. Both readers pull tokens from a single ScriptTokens cursor, so what one step
 * takes the next no longer sees, and a step that took too little or too much would shift the keys
 * behind it. isKey decides which names are kept: sections note a few of the others as unknown,
 * defines drop them.
 */
#include "read/script_values.h"

#include "core/bot_record.h"

namespace zelk {
namespace {

constexpr std::size_t kUnknownKeysKept = 8;

// The value behind a key: a minus sign and a number become one number.
Token TakeValue(ScriptTokens& tokens) {
    Token value{TokenKind::Bad, {}, 0};
    if (!tokens.Take(value)) return value;
    if (value.IsPunct('-')) {
        // Peek first: a minus sign before anything but a number is returned alone, and the token
        // after it stays unread.
        const Token* next = tokens.Peek();
        if (next != nullptr && next->kind == TokenKind::Number) {
            Token number;
            static_cast<void>(tokens.Take(number));
            number.text.insert(0, "-");
            return number;
        }
    }
    return value;
}

// Compares the text before the point: "4" and "4.0" both give block 1, while "04" matches no level
// and gives -1.
int BlockOfSkill(const Token& number) {
    if (number.kind != TokenKind::Number) return -1;
    const std::string whole = number.text.substr(0, number.text.find('.'));
    for (int block = 0; block < kSkillLevels; ++block) {
        if (whole == std::to_string(SkillNumberOfBlock(block))) return block;
    }
    return -1;
}

void ReadSection(ScriptTokens& tokens, SkillSection& section, const IsKnownKey& isKey) {
    section.found = true;
    Token key;
    while (tokens.Take(key)) {
        if (key.IsPunct('}')) {
            section.closed = true;
            return;
        }
        if (key.IsPunct('#')) {
            tokens.SkipLine(key.line);
            continue;
        }
        // The value is taken before the key is judged, so that an unknown key's value is not read
        // as the next key.
        Token value = TakeValue(tokens);
        if (value.IsPunct('}')) {  // a key without a value ends the section
            section.closed = true;
            return;
        }
        if (key.kind == TokenKind::Name && isKey(key.text)) {
            section.values.try_emplace(key.text, std::move(value));
        } else if (section.unknown.size() < kUnknownKeysKept) {
            section.unknown.push_back(key.text);
        }
    }
}

}  // namespace

std::array<SkillSection, kSkillLevels> ReadSkillSections(std::string_view bytes, const IsKnownKey& isKey) {
    std::array<SkillSection, kSkillLevels> sections;
    ScriptTokens tokens(bytes);
    ForEachKeywordBlock(tokens, "skill", [&](const Token& number) {
        const int block = BlockOfSkill(number);
        if (block < 0 || sections[block].found) {
            tokens.SkipBlock();
        } else {
            ReadSection(tokens, sections[block], isKey);
        }
        return true;
    });
    return sections;
}

ScriptValues ReadDefines(std::string_view bytes, const IsKnownKey& isKey) {
    ScriptValues defines;
    ScriptTokens tokens(bytes);
    Token token;
    while (tokens.Take(token)) {
        if (!token.IsPunct('#')) continue;
        const int line = token.line;
        Token directive;
        const Token* next = tokens.Peek();
        if (next == nullptr || next->line != line || !next->Is(TokenKind::Name, "define")) {
            tokens.SkipLine(line);
            continue;
        }
        static_cast<void>(tokens.Take(directive));
        Token name;
        next = tokens.Peek();
        // A bare #define takes nothing from the following line, which the loop then reads as
        // usual.
        if (next == nullptr || next->line != line || !tokens.Take(name)) continue;
        next = tokens.Peek();
        Token value{TokenKind::Bad, {}, line};
        if (next != nullptr && next->line == line) value = TakeValue(tokens);
        // A value of one number only: anything more on the line is an expression.
        next = tokens.Peek();
        if (next != nullptr && next->line == line) {
            // In "#define X 2 + 3" the value is first read as the number 2; the kind Name keeps it
            // from passing for a plain number.
            value.kind = TokenKind::Name;
            tokens.SkipLine(line);
        }
        if (name.kind == TokenKind::Name && isKey(name.text)) defines.try_emplace(name.text, std::move(value));
    }
    return defines;
}

}  // namespace zelk
