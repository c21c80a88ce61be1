#include "read/script_tokens.h"

namespace zelk {
namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsNameStart(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_'; }
bool IsNamePart(char ch) { return IsNameStart(ch) || IsDigit(ch); }
bool IsNumberPart(char ch) { return IsNamePart(ch) || ch == '.'; }

// Digits with at most one point, as the game's lexer reads a number.
bool IsGameNumber(std::string_view word) {
    std::size_t points = 0;
    for (char ch : word) {
        if (ch == '.') {
            ++points;
        } else if (!IsDigit(ch)) {
            return false;
        }
    }
    return points <= 1;
}

int HexValue(char ch) {
    if (IsDigit(ch)) return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

// Gives NUL at the end of the bytes, so callers can compare the next character without a bounds
// check.
char ScriptTokens::After() const { return at_ + 1 < bytes_.size() ? bytes_[at_ + 1] : '\0'; }

// Skips blanks, line ends and comments; false at the end of the bytes.
bool ScriptTokens::SkipSpaceAndComments() {
    while (at_ < bytes_.size()) {
        const char ch = bytes_[at_];
        if (ch == '\n') {
            ++line_;
            ++at_;
        } else if (static_cast<unsigned char>(ch) <= ' ') {
            ++at_;
        } else if (ch == '/' && After() == '/') {
            while (at_ < bytes_.size() && bytes_[at_] != '\n') ++at_;
        } else if (ch == '/' && After() == '*') {
            at_ += 2;
            while (at_ < bytes_.size() && !(bytes_[at_] == '*' && After() == '/')) {
                if (bytes_[at_] == '\n') ++line_;
                ++at_;
            }
            at_ = at_ < bytes_.size() ? at_ + 2 : at_;
        } else {
            return true;
        }
    }
    return false;
}

// A string up to its closing quote on the same line. An unknown escape ends
// it as the game's lexer does; the token is then Bad and the rest of the
// line is skipped.
Token ScriptTokens::ReadString() {
    Token token{TokenKind::String, {}, line_};
    ++at_;
    while (at_ < bytes_.size()) {
        const char ch = bytes_[at_];
        if (ch == '"') {
            ++at_;
            return token;
        }
        if (ch == '\n') break;
        if (ch != '\\') {
            token.text += ch;
            ++at_;
            continue;
        }
        const char escaped = After();
        // Stops before consuming the line feed, which SkipSpaceAndComments must still see to count
        // the line.
        if (escaped == '\n' || escaped == '\0') break;
        at_ += 2;
        if (escaped == '\\' || escaped == '"') {
            token.text += escaped;
        } else if (escaped == 'n') {
            token.text += '\n';
        } else if (escaped == 't') {
            token.text += '\t';
        } else if (escaped == 'x' && at_ + 1 < bytes_.size() && HexValue(bytes_[at_]) >= 0 &&
                   HexValue(bytes_[at_ + 1]) >= 0) {
            // Exactly two hex digits are taken: \x41 gives 4 * 16 + 1 = 65, "A", and a third digit
            // would be plain text.
            token.text += static_cast<char>(HexValue(bytes_[at_]) * 16 + HexValue(bytes_[at_ + 1]));
            at_ += 2;
        } else {
            break;
        }
    }
    while (at_ < bytes_.size() && bytes_[at_] != '\n') ++at_;
    token.kind = TokenKind::Bad;
    return token;
}

Token ScriptTokens::Lex() {
    const char ch = bytes_[at_];
    if (ch == '"') return ReadString();
    const std::size_t start = at_;
    TokenKind kind = TokenKind::Punct;
    if (IsDigit(ch) || (ch == '.' && IsDigit(After()))) {
        // The whole run of digits, letters and points: "0.9.9" or "1e9" is
        // one word that no number of the game's lexer spells.
        while (at_ < bytes_.size() && IsNumberPart(bytes_[at_])) ++at_;
        kind = IsGameNumber(bytes_.substr(start, at_ - start)) ? TokenKind::Number : TokenKind::Bad;
    } else if (IsNameStart(ch)) {
        kind = TokenKind::Name;
        while (at_ < bytes_.size() && IsNamePart(bytes_[at_])) ++at_;
    } else {
        ++at_;
    }
    return {kind, std::string(bytes_.substr(start, at_ - start)), line_};
}

const Token* ScriptTokens::Peek() {
    if (!hasPeeked_) {
        if (!SkipSpaceAndComments()) return nullptr;
        peeked_ = Lex();
        hasPeeked_ = true;
    }
    // The pointer is to the one look-ahead slot, so its content lasts only until that token is
    // taken.
    return &peeked_;
}

bool ScriptTokens::Take(Token& token) {
    if (Peek() == nullptr) return false;
    token = std::move(peeked_);
    hasPeeked_ = false;
    return true;
}

bool ScriptTokens::TakePunct(char ch) {
    const Token* next = Peek();
    // A token that doesn't match stays in the slot for the next call.
    if (next == nullptr || !next->IsPunct(ch)) return false;
    hasPeeked_ = false;
    return true;
}

void ScriptTokens::SkipLine(int line) {
    while (const Token* next = Peek()) {
        if (next->line != line) return;
        hasPeeked_ = false;
    }
}

void ScriptTokens::SkipBlock() {
    // Starts at one for the brace already taken: in "a { b } c }" the depth goes 1, 2, 1, 0.
    // Braces inside strings are String tokens and don't count. An unclosed block runs to the end
    // of the bytes.
    int depth = 1;
    Token token;
    while (depth > 0 && Take(token)) {
        if (token.IsPunct('{')) ++depth;
        if (token.IsPunct('}')) --depth;
    }
}

std::vector<Token> TokenizeScript(std::string_view bytes) {
    ScriptTokens tokens(bytes);
    std::vector<Token> all;
    Token token;
    while (tokens.Take(token)) all.push_back(token);
    return all;
}

}  // namespace zelk
