#include "read/chat_file_reader.h"

#include <optional>

#include "core/chat_placeholders.h"
#include "core/chat_types.h"
#include "read/ascii_case.h"
#include "read/script_tokens.h"

namespace zelk {
namespace {

// The situation "Kill Suicide" is asked for by the game as enemy_suicide;
// files that name it kill_suicide are read as well.
constexpr std::string_view kSuicideNames[] = {"enemy_suicide", "kill_suicide"};

const ChatType* SituationOf(std::string_view identifier) {
    if (const ChatType* type = FindChatTypeByIdentifier(identifier)) return type;
    for (std::string_view name : kSuicideNames) {
        if (name == identifier) continue;
        for (std::string_view other : kSuicideNames) {
            if (other == identifier) return FindChatTypeByIdentifier(name);
        }
    }
    return nullptr;
}

// The length of the text in the chat file, where a backslash and a double
// quote are written with a backslash before them.
std::size_t EscapedLength(std::string_view text) {
    std::size_t length = text.size();
    for (char ch : text) length += ch == '\\' || ch == '"' ? 1 : 0;
    return length;
}

std::string ResponseLabel(const ChatType& type, int response) {
    return std::string(type.displayName) + ", response " + std::to_string(response);
}

// One message up to its semicolon, turned into the text Zelk stores, or the
// reason why it cannot be.
struct Message {
    std::string text;
    std::string problem;
    std::size_t written = 0;  // the length between the outer quotes when generated again
};

// A variable between two pieces: ", 0, " and its quotes.
constexpr std::size_t kReferenceLength = 7;
// The room between the outer quotes of a generated line.
constexpr std::size_t kQuotedRoom = kChatLineSize - 3;

std::optional<Message> ReadMessage(ScriptTokens& tokens, const ChatType& type) {
    const Token* next = tokens.Peek();
    if (next == nullptr || next->IsPunct('}')) return std::nullopt;
    Message message;
    auto unknownShape = [&message] {
        if (message.problem.empty()) message.problem = "a line of an unknown shape";
    };
    Token piece;
    for (;;) {
        next = tokens.Peek();
        if (next == nullptr || next->IsPunct('}')) {  // the situation's closing brace: no semicolon
            unknownShape();
            return message;
        }
        static_cast<void>(tokens.Take(piece));
        if (piece.kind == TokenKind::String) {
            message.text += piece.text;
            message.written += EscapedLength(piece.text);
        } else if (piece.kind == TokenKind::Number && piece.text.size() <= 2 &&
                   piece.text.find('.') == std::string::npos) {
            if (const ChatPlaceholder* placeholder = PlaceholderOfVariable(type, std::stoi(piece.text))) {
                message.text += placeholder->name;
                message.written += kReferenceLength;
            } else if (message.problem.empty()) {
                message.problem = "the variable " + piece.text + ", which no placeholder stands for";
            }
        } else if (piece.kind == TokenKind::Name && message.problem.empty()) {
            message.problem = "the shared phrase or random string " + piece.text;
        } else if (piece.kind == TokenKind::Bad && message.problem.empty()) {
            message.problem = "a string the game cannot read";
        } else if (piece.IsPunct(';')) {
            unknownShape();
            return message;
        } else {
            unknownShape();
        }
        if (tokens.TakePunct(';')) return message;
        if (!tokens.TakePunct(',')) unknownShape();
    }
}

void ReadSituation(ScriptTokens& tokens, const ChatType& type, ChatFileRead& read) {
    const bool first = !read.present[type.number];
    read.present[type.number] = true;
    auto& lines = read.lines[type.number];
    int response = 0;
    while (auto message = ReadMessage(tokens, type)) {
        ++response;
        if (!first) continue;  // the game uses the first block of a situation
        std::string label = ResponseLabel(type, response);
        if (!message->problem.empty()) {
            read.leftOut.push_back(label + ": " + message->problem + ", left out");
        } else if (message->text.size() >= kChatLineSize) {
            read.leftOut.push_back(label + ": longer than " + std::to_string(kChatLineSize - 1) +
                                   " characters with its placeholders, left out");
        } else if (lines.size() >= static_cast<std::size_t>(kChatResponses)) {
            read.leftOut.push_back(label + ": more than " + std::to_string(kChatResponses) + " responses, left out");
        } else if (!message->text.empty()) {
            // Generating escapes the line and keeps 79 characters with the
            // placeholders' names, then 77 between the quotes.
            if (EscapedLength(message->text) >= static_cast<std::size_t>(kChatLineSize) ||
                message->written > kQuotedRoom) {
                read.leftOut.push_back(label +
                                       ": read whole, but generating it again cuts it (with its escapes it "
                                       "no longer fits " +
                                       std::to_string(kChatLineSize - 1) + " characters)");
            }
            lines.push_back(std::move(message->text));
        }
    }
    if (first) read.responses[type.number] = response;
    tokens.TakePunct('}');
}

// Reads the body of a chat block, whose opening brace was just taken.
void ReadChatBody(ScriptTokens& tokens, ChatFileRead& read, bool keep) {
    Token token;
    while (tokens.Take(token)) {
        if (token.IsPunct('}')) return;
        if (token.IsPunct('#')) {
            tokens.SkipLine(token.line);
        } else if (token.IsPunct('{')) {
            tokens.SkipBlock();
        } else if (token.Is(TokenKind::Name, "type")) {
            Token id;
            if (!tokens.Take(id)) return;
            if (!tokens.TakePunct('{')) continue;
            const ChatType* type = id.kind == TokenKind::String ? SituationOf(id.text) : nullptr;
            if (keep && type != nullptr) {
                ReadSituation(tokens, *type, read);
            } else {
                if (keep) read.leftOut.push_back("the unknown situation " + id.text + ", left out");
                tokens.SkipBlock();
            }
        }
    }
}

// Reads the chat blocks of the file in order; keep(name) says whether a
// block is the one to read. Returns true when one was read.
template <typename Keep>
bool ReadChats(std::string_view bytes, ChatFileRead& read, Keep keep) {
    ScriptTokens tokens(bytes);
    bool found = false;
    ForEachKeywordBlock(tokens, "chat", [&](const Token& name) {
        read.anyChat = true;
        found = keep(name);
        ReadChatBody(tokens, read, found);
        return !found;
    });
    return found;
}

}  // namespace

ChatFileRead ReadChatFile(std::string_view bytes, std::string_view chatName) {
    ChatFileRead read;
    read.chatFound = ReadChats(bytes, read, [chatName](const Token& name) {
        // The game finds the chat by its name without regard to case.
        return name.kind == TokenKind::String && EqualsIgnoringCase(name.text, chatName);
    });
    // Without a chat of that name the game cannot set the bot up; the first
    // chat of the file is read so that its lines are not lost.
    if (!read.chatFound && read.anyChat) ReadChats(bytes, read, [](const Token&) { return true; });
    return read;
}

}  // namespace zelk
