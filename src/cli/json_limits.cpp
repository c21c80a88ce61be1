#include "cli/json_limits.h"

#include <algorithm>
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

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        if (error.id == 406) return Refuse("number out of range at byte " + std::to_string(position) + ": " + token);
        return Refuse(std::string("not valid JSON: ") + error.what());
    }

private:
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
    LimitChecker checker;
    if (BotJson::sax_parse(text, &checker) || !checker.refusal.empty()) return checker.refusal;
    return "File not loaded, not valid JSON";
}

}  // namespace zelk::cli
