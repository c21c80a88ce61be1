// The game's script files (characteristic, weight and chat files) as the
// game's lexer sees them: strings with their escapes undone, numbers, names
// and single punctuation characters. Comments ("//" and "/* */") count only
// outside strings, so a "//" or a brace inside a chat line is text. Blank
// lines and comments cost nothing: the tokens hold only the content.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

enum class TokenKind {
    String,  // text is the string with its escapes undone
    Number,  // digits with an optional point and more digits: "0.250", "7"
    Name,    // a letter or underscore, then letters, digits and underscores
    Punct,   // one character: { } , ; # - and any other
    Bad,     // a string the game refuses (an unknown escape, no closing quote on its line), or a
             // word that starts as a number but is none ("0.9.9", "1e9")
};

struct Token {
    TokenKind kind;
    std::string text;
    int line;  // from 1, physical lines

    bool Is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool IsPunct(char ch) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == ch; }
};

// The tokens of a file one after the other, with one token of look-ahead,
// so that memory holds one token however long the file is.
class ScriptTokens {
public:
    explicit ScriptTokens(std::string_view bytes) : bytes_(bytes) {}

    // The next token without taking it, or nullptr at the end.
    const Token* Peek();
    // Takes the next token; false at the end.
    bool Take(Token& token);
    // Takes the next token when it is that punctuation character.
    bool TakePunct(char ch);
    // Takes every token that starts on the line (the rest of a directive).
    void SkipLine(int line);
    // Takes tokens up to and including the brace that closes the block
    // whose opening brace was just taken.
    void SkipBlock();

private:
    bool SkipSpaceAndComments();
    char After() const;
    Token ReadString();
    Token Lex();

    std::string_view bytes_;
    std::size_t at_ = 0;
    int line_ = 1;
    Token peeked_{};
    bool hasPeeked_ = false;
};

// Every token of the bytes (for tests and small files).
std::vector<Token> TokenizeScript(std::string_view bytes);

// Walks the top level of a script: preprocessor lines and blocks without a
// keyword are skipped, and for each `keyword HEAD {` visit(head) is called
// with the tokens just inside the block; it reads or skips the block, and
// returns false to stop the walk.
template <typename Visit>
void ForEachKeywordBlock(ScriptTokens& tokens, std::string_view keyword, Visit visit) {
    Token token;
    while (tokens.Take(token)) {
        if (token.IsPunct('#')) {
            tokens.SkipLine(token.line);
        } else if (token.IsPunct('{')) {
            tokens.SkipBlock();
        } else if (token.Is(TokenKind::Name, keyword)) {
            Token head;
            if (!tokens.Take(head) || !tokens.TakePunct('{')) continue;
            if (!visit(head)) return;
        }
    }
}

}  // namespace zelk
