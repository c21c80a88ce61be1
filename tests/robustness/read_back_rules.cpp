#include "robustness/read_back_rules.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/latin1.h"
#include "core/bot_defaults.h"
#include "core/bot_record.h"
#include "core/chat_placeholders.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"
#include "core/text.h"

namespace zelk::test {
namespace {

using nlohmann::json;

// The placeholders and the game's variable references that replace them.
struct Placeholder {
    std::string_view name;
    std::string_view reference;
    int variable;
};
constexpr Placeholder kPlaceholders[] = {
    {"#BOT_NAME#", "\", 0, \"", 0},       {"#RANDOM_PLAYER#", "\", 1, \"", 1}, {"#FIRST_PLACE#", "\", 2, \"", 2},
    {"#LAST_PLACE#", "\", 3, \"", 3},     {"#LEVEL_NAME#", "\", 4, \"", 4},    {"#SHOOTER_NAME#", "\", 0, \"", 0},
    {"#TARGET_NAME#", "\", 0, \"", 0},    {"#KILLER_NAME#", "\", 0, \"", 0},   {"#VICTIM_NAME#", "\", 0, \"", 0},
    {"#RANDOM_PLAYER2#", "\", 0, \"", 0}, {"#LAST_VICTIM#", "\", 1, \"", 1},   {"#BOT_NAME2#", "\", 1, \"", 1},
};

constexpr std::size_t kEscapedRoom = kChatLineSize - 1;  // 79
constexpr std::size_t kQuotedRoom = kChatLineSize - 3;   // 77

const Placeholder* PlaceholderAt(std::string_view text) {
    if (text.empty() || text.front() != '#') return nullptr;
    std::size_t close = text.find('#', 1);
    if (close == std::string_view::npos) return nullptr;
    for (const Placeholder& placeholder : kPlaceholders) {
        if (placeholder.name == text.substr(0, close + 1)) return &placeholder;
    }
    return nullptr;
}

// The situation of a chat key as zelk-cli shows it ("kill_suicide" is the
// key of the situation the game asks for as enemy_suicide).
const ChatType* SituationOfKey(const std::string& key) {
    if (const ChatType* type = FindChatTypeByIdentifier(key)) return type;
    for (const char* name : {"kill_suicide", "enemy_suicide"}) {
        if (const ChatType* type = FindChatTypeByIdentifier(name)) return type;
    }
    return nullptr;
}

std::string Latin1(const json& text) { return cli::Utf8ToLatin1(text.get<std::string>()).bytes; }
json Utf8(const std::string& latin1) { return cli::Latin1ToUtf8(latin1); }

std::string Cleaned(const std::string& latin1) {
    std::string text = latin1;
    CleanName(text.data(), 0);
    return text.c_str();
}

constexpr const char* kLevels[kSkillLevels] = {"1", "4", "5"};

struct FileField {
    const char* key;
    GameFileKind kind;
};
constexpr FileField kFileFields[] = {{"item_file", GameFileKind::ItemWeights},
                                     {"weapon_file", GameFileKind::WeaponWeights},
                                     {"chat_file", GameFileKind::Chat}};

// The name the characteristic file gives the block's file, as the reader
// keeps it: empty when the writers would derive it anyway.
std::string FileNameReadBack(const std::string& stored, GameFileKind kind, int block, bool perSkill,
                             const std::string& mainFile) {
    const std::string written = ResolveFileName(stored.c_str(), kind, perSkill ? block + 1 : 0, mainFile.c_str());
    // Only the name this way of writing derives comes back empty.
    const bool derived = written == ResolveFileName("", kind, perSkill ? block + 1 : 0, mainFile.c_str());
    return derived || written.size() >= static_cast<std::size_t>(kFileFieldSize) ? "" : written;
}

json ChatReadBack(const json& chat) {
    json result = json::object();
    for (const auto& [type, lines] : chat.items()) {
        json back = json::array();
        for (const json& line : lines) {
            if (line.get<std::string>().empty()) continue;
            std::optional<std::string> read = ReadBackChatLine(*SituationOfKey(type), Latin1(line));
            if (read) back.push_back(Utf8(*read));
        }
        while (back.size() < static_cast<std::size_t>(kChatResponses)) back.push_back("");
        result[type] = back;
    }
    return result;
}

bool OpensAComment(std::string_view text) {
    return text.find("//") != std::string_view::npos || text.find("/*") != std::string_view::npos;
}

std::string TextProblem(const std::string& key, const std::string& text, bool identity) {
    // Braces and comment markers inside the strings of the game's script
    // files are text; only the bot entry file's words are split by them.
    if (!identity) return {};
    if (text.find_first_of("{}") != std::string::npos) return key + " holds a brace";
    if (OpensAComment(text)) return key + " opens a comment";
    if (text.find_first_of("\"\\") != std::string::npos) return key + " holds a double quote or a backslash";
    if (!text.empty() && (text.find_first_of(" \t") == 0 || text.find_last_of(" \t") == text.size() - 1)) {
        return key + " begins or ends with a blank";
    }
    if ((key == "model" || key == "main_file") && text.find('/') != std::string::npos) return key + " holds a slash";
    // The characteristic file names a weight or chat file as it is stored,
    // while the file itself is made with ".c".
    if (key.ends_with("_file") && !text.empty() && !text.ends_with(".c")) return key + " does not end in .c";
    return {};
}

}  // namespace

std::optional<std::string> ReadBackChatLine(const ChatType& type, std::string_view typed) {
    // Each piece: one typed character, or one placeholder, with the places
    // it takes in the escaped text and the text it reads back as.
    struct Piece {
        std::size_t places;
        std::string text;
    };
    std::string kept;  // the typed characters whose escaped form fits 79 places
    std::size_t places = 0;
    for (char ch : typed) {
        places += ch == '\\' || ch == '"' ? 2 : 1;
        if (places > kEscapedRoom) break;
        kept += ch;
    }
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < kept.size();) {
        if (const Placeholder* placeholder = PlaceholderAt(std::string_view(kept).substr(at))) {
            pieces.push_back(
                {placeholder->reference.size(), std::string(PlaceholderOfVariable(type, placeholder->variable)->name)});
            at += placeholder->name.size();
        } else {
            pieces.push_back({kept[at] == '\\' || kept[at] == '"' ? 2u : 1u, std::string(1, kept[at])});
            ++at;
        }
    }
    std::string back;
    places = 0;
    for (const Piece& piece : pieces) {
        places += piece.places;
        if (places > kQuotedRoom) break;
        back += piece.text;
    }
    // A line whose placeholders read back longer than the line can hold is left out.
    if (back.size() >= static_cast<std::size_t>(kChatLineSize)) return std::nullopt;
    return back;
}

json ExpectedReadBack(const json& bot, const json& defaults, bool perSkill) {
    json expected = bot;
    const std::string cleanedName = Cleaned(Latin1(bot["name"]));
    // Without a model the bot entry file names the cleaned name, which comes
    // back as the model when it fits the field (else the default's).
    if (Latin1(bot["model"]).empty()) {
        expected["model"] =
            cleanedName.size() < static_cast<std::size_t>(kModelSize) ? Utf8(cleanedName) : defaults["model"];
    }
    const std::string mainFile = Latin1(bot["main_file"]);
    const json& carried = bot["skills"]["1"];  // what one set of files holds

    for (int block = 0; block < kSkillLevels; ++block) {
        const char* level = kLevels[block];
        const json& own = bot["skills"][level];
        const json& source = perSkill ? own : carried;
        json& back = expected["skills"][level];
        // Every level uses the files it names: one set carries level 1's
        // weights and chat lines to all three.
        for (const RecordField& field : SkillIntFields()) {
            const std::string key(field.name);
            if (field.group != FieldGroup::Characteristic) back[key] = source[key];
        }
        back["chat"] = ChatReadBack(source["chat"]);
        for (const FileField& file : kFileFields) {
            back[file.key] = Utf8(FileNameReadBack(Latin1(source[file.key]), file.kind, block, perSkill, mainFile));
        }
        // One set of files holds skill 1's chat, which every level names.
        // The name this way of writing derives comes back empty.
        const std::string derived = cleanedName + (perSkill ? level : "");
        const std::string chatName = Latin1(source["chat_name"]);
        back["chat_name"] = chatName == derived ? "" : source["chat_name"];
    }
    return expected;
}

std::string ReadBackConditions(const json& bot) {
    for (const char* key : {"name", "funname", "gender", "model", "skin", "main_file"}) {
        if (std::string problem = TextProblem(key, Latin1(bot[key]), true); !problem.empty()) return problem;
    }
    for (const char* level : kLevels) {
        const json& skill = bot["skills"][level];
        for (const char* key : {"item_file", "weapon_file", "chat_file", "chat_name"}) {
            std::string problem = TextProblem(std::string(level) + "." + key, Latin1(skill[key]), true);
            if (!problem.empty()) return problem;
        }
        for (const auto& [type, lines] : skill["chat"].items()) {
            for (const json& line : lines) {
                std::string problem = TextProblem(std::string(level) + ".chat." + type, Latin1(line), false);
                if (!problem.empty()) return problem;
            }
        }
    }
    return {};
}

}  // namespace zelk::test
