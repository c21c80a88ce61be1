#include "cli/json_limits.h"

#include <algorithm>
#include <string>
#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "cli/bot_json.h"

namespace zelk::cli {
namespace {

// The size of the bot's document: how deep it nests, how many keys and how
// many values (objects, arrays and the values inside them) it holds. Taken
// from the document show writes, so that it follows the fields.
struct Shape {
    std::size_t depth = 0;
    std::size_t keys = 0;
    std::size_t values = 0;
};

void Measure(const BotJson& value, std::size_t depth, Shape& shape) {
    ++shape.values;
    if (!value.is_structured()) return;
    shape.depth = std::max(shape.depth, depth + 1);
    if (value.is_object()) shape.keys += value.size();
    for (const BotJson& inner : value) Measure(inner, depth + 1, shape);
}

// The limits: the bot document's depth, and twice its keys and values, so
// that a document of about the right size with a few wrong keys still gets
// every refusal named by the import itself.
const Shape& Limits() {
    static const Shape limits = [] {
        Shape measured;
        Measure(BotToJson(*std::make_unique<BotRecord>()), 0, measured);
        return Shape{measured.depth, 2 * measured.keys, 2 * measured.values};
    }();
    return limits;
}

// Follows the parse event by event and stops it at the first thing beyond
// the limits or the document's rules.
class LimitChecker : public nlohmann::json_sax<BotJson> {
public:
    explicit LimitChecker(std::string_view text) : text_(text) {}

    std::string refusal;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }

    bool start_object(std::size_t) override {
        if (!Open()) return false;
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& key) override {
        if (++keyCount_ > Limits().keys) return Refuse("more keys than a bot document has");
        if (!keys_.back().insert(key).second) return Refuse("duplicate key \"" + PathTo(key) + "\"");
        path_.back() = key;
        return true;
    }
    bool end_object() override {
        keys_.pop_back();
        return Close();
    }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }

    // The parser names the byte behind the token it stopped at: the message
    // names where a number out of range starts, and shows only the start of
    // a long one; for any other fault, the byte where reading stopped.
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        if (error.id == 406) {
            const std::size_t start = position >= token.size() ? position - token.size() : 0;
            return Refuse("number out of range at " + Where(start) + ": " + Shortened(token));
        }
        if (position > text_.size()) return Refuse("not valid JSON: the document ends early");
        return Refuse("not valid JSON at " + Where(position > 0 ? position - 1 : 0));
    }

private:
    // "line 3, column 7", counted from 1.
    std::string Where(std::size_t at) const {
        const std::string_view before = text_.substr(0, std::min(at, text_.size()));
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::size_t column = lineStart == std::string_view::npos ? before.size() + 1 : before.size() - lineStart;
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    static std::string Shortened(const std::string& token) {
        constexpr std::size_t kShown = 24;
        if (token.size() <= kShown) return token;
        return token.substr(0, kShown) + "... (" + std::to_string(token.size()) + " characters)";
    }
    bool Refuse(const std::string& why) {
        refusal = "File not loaded, " + why;
        return false;
    }
    bool Value() {
        if (++valueCount_ > Limits().values) return Refuse("more values than a bot document has");
        return true;
    }
    bool Open() {
        if (!Value()) return false;
        if (path_.size() >= Limits().depth) return Refuse("nested deeper than a bot document");
        path_.emplace_back();
        return true;
    }
    bool Close() {
        path_.pop_back();
        return true;
    }
    std::string PathTo(const std::string& key) const {
        std::string path;
        for (std::size_t i = 0; i + 1 < path_.size(); ++i) path += path_[i] + ".";
        return path + key;
    }

    std::string_view text_;
    std::vector<std::set<std::string>> keys_;  // of each open object
    std::vector<std::string> path_;            // the key of each open object or array
    std::size_t keyCount_ = 0;
    std::size_t valueCount_ = 0;
};

}  // namespace

std::string CheckJsonLimits(std::string_view text) {
    // The parser would take a NUL byte for the end of the text.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return "File not loaded, NUL byte at byte " + std::to_string(nul);
    }
    LimitChecker checker(text);
    if (BotJson::sax_parse(text, &checker) || !checker.refusal.empty()) return checker.refusal;
    return "File not loaded, not valid JSON";
}

}  // namespace zelk::cli
