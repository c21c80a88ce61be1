#include "cli/bot_json.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "cli/key_refusal.h"
#include "cli/latin1.h"
#include "cli/record_texts.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"

namespace zelk::cli {
namespace {

const std::string kSkillsKey = "skills";
const std::string kChatKey(Field(FieldId::chat_lines).name);

// JSON names a block by its skill number, not its index: block 1 becomes "4". Import compares
// against the same function, so the two directions cannot drift apart.
std::string SkillKey(int block) { return std::to_string(SkillNumberOfBlock(block)); }

bool IsChatLines(const RecordField& field) { return field.id == FieldId::chat_lines; }

// Slots without a text are written too, so an array has kChatResponses entries, the length that
// import insists on. Import uses the same ChatSlot call, which brings a text back to the slot it
// came from.
BotJson ChatToJson(const BotRecord& bot, int block) {
    const RecordField& lines = Field(FieldId::chat_lines);
    BotJson chat = BotJson::object();
    for (const ChatType& type : ChatTypes()) {
        BotJson texts = BotJson::array();
        for (int response = 0; response < kChatResponses; ++response) {
            texts.push_back(Latin1ToUtf8(TextOf(bot, lines, block, ChatSlot(type.number, response))));
        }
        chat[std::string(type.identifier)] = std::move(texts);
    }
    return chat;
}

// Record order: each file name comes before the weights that follow it.
BotJson SkillToJson(const BotRecord& bot, int block) {
    BotJson json = BotJson::object();
    for (const RecordField& field : RecordFields()) {
        if (!InSkillBlock(field)) continue;
        const std::string key(field.name);
        if (IsChatLines(field)) {
            json[key] = ChatToJson(bot, block);
        } else if (field.kind == FieldKind::Integer) {
            // The stored number goes out as it is, so importing it again needs no conversion.
            json[key] = FieldValue(bot.skills[block], field);
        } else {
            json[key] = Latin1ToUtf8(TextOf(bot, field, block));
        }
    }
    return json;
}

// The fields of one place in the record (the header, or a skill block) that
// JSON names directly: every one but the chat lines, which have an object of
// their own.
template <typename Visit>
void ForEachPlainField(bool inBlock, FieldKind kind, Visit visit) {
    // Visits in table order, one kind per call, so a caller can give Integer and Text fields
    // different handlers.
    for (const RecordField& field : RecordFields()) {
        if (InSkillBlock(field) == inBlock && field.kind == kind && !IsChatLines(field)) visit(field);
    }
}

// Accepts a field of either kind; whether the value has the right type is decided later, when the
// field is read.
bool IsPlainFieldName(bool inBlock, const std::string& key) {
    for (const RecordField& field : RecordFields()) {
        if (InSkillBlock(field) == inBlock && !IsChatLines(field) && key == field.name) return true;
    }
    return false;
}

// Reads a JSON document into a record, collecting a refusal for every key
// that is missing, unknown, of the wrong type or does not fit.
class JsonImport {
public:
    std::vector<std::string> refusals;

    void Bot(const BotJson& json, BotRecord& bot) {
        if (!json.is_object()) {
            refusals.push_back("The JSON document is not an object");
            return;
        }
        RefuseUnknownKeys(json, "",
                          [](const std::string& key) { return key == kSkillsKey || IsPlainFieldName(false, key); });
        ForEachPlainField(false, FieldKind::Text,
                          [&](const RecordField& field) { Text(json, "", field, field.text(bot, 0, 0)); });
        const BotJson* skills = Object(json, "", kSkillsKey);
        if (!skills) return;
        RefuseUnknownKeys(*skills, kSkillsKey, [](const std::string& key) {
            for (int block = 0; block < kSkillLevels; ++block) {
                if (key == SkillKey(block)) return true;
            }
            return false;
        });
        for (int block = 0; block < kSkillLevels; ++block) {
            if (const BotJson* skill = Object(*skills, kSkillsKey, SkillKey(block))) {
                Skill(*skill, Join(kSkillsKey, SkillKey(block)), bot, block);
            }
        }
    }

private:
    // Builds the dotted path shown in refusals: "skills" and "4" give "skills.4", while an empty
    // path adds no leading dot.
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

    template <typename IsKnown>
    void RefuseUnknownKeys(const BotJson& object, const std::string& path, IsKnown isKnown) {
        for (const auto& [key, value] : object.items()) {
            if (!isKnown(key)) refusals.push_back(KeyRefusal(Join(path, key), "unknown key"));
        }
    }

    // A null result means the refusal is already recorded, so callers just leave. Otherwise the
    // pointer leads into the caller's document and is valid while that document lives unchanged.
    const BotJson* Member(const BotJson& object, const std::string& path, const std::string& key) {
        const auto found = object.find(key);
        if (found == object.end()) {
            refusals.push_back(KeyRefusal(Join(path, key), "missing"));
            return nullptr;
        }
        return &*found;
    }

    // Null covers both a missing key and a value of another type; each has its own refusal, and a
    // missing key is not reported twice.
    const BotJson* Object(const BotJson& object, const std::string& path, const std::string& key) {
        const BotJson* member = Member(object, path, key);
        if (member && !member->is_object()) {
            refusals.push_back(KeyRefusal(Join(path, key), "expected an object"));
            return nullptr;
        }
        return member;
    }

    // Here key is the full path, already joined, because chat lines add an index to theirs. The
    // type is tested first, since get_ref throws on a value that is not a string.
    void StoreText(const BotJson& value, const std::string& key, const RecordField& field, char* dest) {
        if (!value.is_string()) {
            refusals.push_back(KeyRefusal(key, "expected a text"));
            return;
        }
        const std::string reason = StoreUtf8Text(field, dest, value.get_ref<const std::string&>());
        if (!reason.empty()) refusals.push_back(KeyRefusal(key, reason));
    }

    void Text(const BotJson& object, const std::string& path, const RecordField& field, char* dest) {
        const std::string key(field.name);
        if (const BotJson* value = Member(object, path, key)) StoreText(*value, Join(path, key), field, dest);
    }

    void Integer(const BotJson& object, const std::string& path, const std::string& key, std::int32_t& field) {
        const BotJson* value = Member(object, path, key);
        if (!value) return;
        if (!value->is_number_integer()) {
            refusals.push_back(KeyRefusal(Join(path, key), "expected an integer"));
            return;
        }
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        const bool inRange = value->is_number_unsigned()
                                 ? value->get<std::uint64_t>() <= std::uint64_t{kMax}
                                 : value->get<std::int64_t>() >= kMin && value->get<std::int64_t>() <= kMax;
        if (!inRange) {
            refusals.push_back(KeyRefusal(Join(path, key), "number out of 32-bit range"));
            return;
        }
        if (value->get<std::int64_t>() < 0) {
            refusals.push_back(KeyRefusal(Join(path, key), kNegativeValue));
            return;
        }
        field = static_cast<std::int32_t>(value->get<std::int64_t>());
    }

    void Skill(const BotJson& json, const std::string& path, BotRecord& bot, int block) {
        RefuseUnknownKeys(json, path,
                          [](const std::string& key) { return key == kChatKey || IsPlainFieldName(true, key); });
        ForEachPlainField(true, FieldKind::Integer, [&](const RecordField& field) {
            Integer(json, path, std::string(field.name), field.ref(bot.skills[block]));
        });
        ForEachPlainField(true, FieldKind::Text,
                          [&](const RecordField& field) { Text(json, path, field, field.text(bot, block, 0)); });
        if (const BotJson* chat = Object(json, path, kChatKey)) Chat(*chat, Join(path, kChatKey), bot, block);
    }

    void Chat(const BotJson& json, const std::string& path, BotRecord& bot, int block) {
        const RecordField& chatLines = Field(FieldId::chat_lines);
        RefuseUnknownKeys(json, path, [](const std::string& key) { return FindChatTypeByIdentifier(key); });
        for (const ChatType& type : ChatTypes()) {
            const std::string key(type.identifier);
            const BotJson* lines = Member(json, path, key);
            if (!lines) continue;
            if (!lines->is_array() || lines->size() != kChatResponses) {
                refusals.push_back(KeyRefusal(Join(path, key), "expected an array of 10 texts"));
                continue;
            }
            for (int response = 0; response < kChatResponses; ++response) {
                StoreText((*lines)[response], Join(path, key) + "[" + std::to_string(response) + "]", chatLines,
                          chatLines.text(bot, block, ChatSlot(type.number, response)));
            }
        }
    }
};

}  // namespace

// Insertion order is output order, so the header texts come first and "skills" last.
BotJson BotToJson(const BotRecord& bot) {
    BotJson json = BotJson::object();
    ForEachPlainField(false, FieldKind::Text, [&](const RecordField& field) {
        json[std::string(field.name)] = Latin1ToUtf8(TextOf(bot, field));
    });
    BotJson skills = BotJson::object();
    for (int block = 0; block < kSkillLevels; ++block) skills[SkillKey(block)] = SkillToJson(bot, block);
    json[kSkillsKey] = std::move(skills);
    return json;
}

std::vector<std::string> BotFromJson(const BotJson& json, BotRecord& bot) {
    // Built in a zeroed record of its own, so that a refused document changes
    // nothing and an accepted one leaves no stray bytes behind its texts.
    auto imported = std::make_unique<BotRecord>();
    JsonImport import;
    import.Bot(json, *imported);
    // Assigns the whole record at once, so nothing of the bot's former content remains.
    if (import.refusals.empty()) bot = *imported;
    // A member is not moved implicitly on return; without std::move the list would be copied.
    return std::move(import.refusals);
}

}  // namespace zelk::cli
