#include "read/bot_source_reader.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/game_file_kinds.h"
#include "core/field_text.h"
#include "core/skill_fields.h"
#include "core/text_paths.h"
#include "platform/paths.h"
#include "read/ascii_case.h"
#include "read/bot_entries.h"
#include "read/botfiles_names.h"
#include "read/chat_file_reader.h"
#include "read/game_file_bytes.h"
#include "read/loose_game_view.h"
#include "read/script_values.h"
#include "read/source_values.h"
#include "read/weight_aliases.h"

namespace zelk {
namespace {

// The game's folder is two components above the bot entry file (which
// normally lies in its scripts folder).
std::string GameFolderOf(const std::string& botPath) {
    std::string folder;
    if (std::size_t file = botPath.rfind(kPathSep); file != std::string::npos) {
        folder = botPath.substr(0, file);
        if (std::size_t last = folder.rfind(kPathSep); last != std::string::npos) folder.resize(last + 1);
    }
    return folder;
}

// A name of the bot's files as a path of the game's view: below botfiles,
// with '/' between folders as the game takes either separator.
std::string BotfilesPath(std::string name) {
    for (char& ch : name) ch = ch == '\\' ? '/' : ch;
    return "botfiles/" + name;
}

// A value for a message: long values are shown by their start.
std::string Shown(std::string_view value) {
    constexpr std::size_t kShown = 40;
    std::string shown(1, '"');
    shown.append(value.substr(0, kShown));
    if (value.size() > kShown) shown.append("...");
    shown.push_back('"');
    return shown;
}

// The first names of a list, and how many more there are, so that one line
// of the report stays readable.
std::string Joined(const std::vector<std::string>& names) {
    constexpr std::size_t kNamesShown = 8;
    std::string text;
    // Ten names give the first eight, separated by commas, followed by " and 2 more".
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kNamesShown) text += " and " + std::to_string(names.size() - kNamesShown) + " more";
    return text;
}

std::string SkillLabel(int block) { return "skill " + std::to_string(SkillNumberOfBlock(block)); }

// Collects the report lines in a vector owned by the caller, which must outlive this object. The
// lines reach the result only when the whole read succeeds; an error code comes back without them.
class Reading {
public:
    explicit Reading(std::vector<std::string>& leftOut) : leftOut_(leftOut) {}

    void Add(std::string line) { leftOut_.push_back(std::move(line)); }

    // Stores a text that fits its field; one that does not is listed and the
    // field keeps its default.
    void StoreText(char* field, int width, std::string_view value, const std::string& what) {
        // The width counts the terminating zero, which is why the message gives one character less
        // as the limit.
        if (StoreFieldText(field, static_cast<std::size_t>(width), value)) return;
        Add(what + ": " + Shown(value) + " is longer than its " + std::to_string(width - 1) +
            " characters, left at its default");
    }

    // An empty list adds no line, so callers pass their lists without checking them first.
    void AddList(const std::string& where, const char* what, const std::vector<std::string>& names) {
        if (!names.empty()) Add(where + ": " + what + ": " + Joined(names));
    }

private:
    std::vector<std::string>& leftOut_;
};

// The bot entry values; returns the aifile value.
std::string ReadEntry(const BotEntry& entry, BotRecord& bot, Reading& reading) {
    if (auto name = entry.Value(Field(FieldId::name).entryKey))
        reading.StoreText(bot.name, kNameSize, *name, "the bot's name");
    if (auto funname = entry.Value(Field(FieldId::funname).entryKey))
        reading.StoreText(bot.funname, kFunNameSize, *funname, "the fun name");
    if (auto model = entry.Value(Field(FieldId::model).entryKey)) {
        // The bot entry file writes the skin behind the model and a slash.
        std::string_view value = *model;
        std::size_t slash = value.find('/');
        // A model that equals the cleaned name stays: it is the model the
        // game uses, whatever wrote it.
        const std::string_view modelName = value.substr(0, slash);
        reading.StoreText(bot.model, kModelSize, modelName, "the model");
        if (slash != std::string_view::npos)
            reading.StoreText(bot.skin, kSkinSize, value.substr(slash + 1), "the skin");
    }
    return entry.Value(Field(FieldId::main_file).entryKey).value_or(std::string());
}

// main_file names the characteristic file below the bots folder, as the bot
// entry file writes it.
void StoreMainFile(BotRecord& bot, std::string_view aifile, Reading& reading) {
    const std::string kBots = std::string(kBotsFolder) + "/";
    std::string_view name = aifile;
    if (aifile.substr(0, kBots.size()) == kBots) {
        name.remove_prefix(kBots.size());
    } else {
        std::size_t last = aifile.find_last_of("/\\");
        if (last != std::string_view::npos) name.remove_prefix(last + 1);
        reading.Add("the characteristic file " + Shown(aifile) + " is not in the bots folder: main_file keeps " +
                    Shown(name));
    }
    reading.StoreText(bot.main_file, kMainFileSize, name, "main_file");
}

// The kinds of file a skill section names: all but the characteristic file.
bool NamedBySection(const GameFileKindFacts& kind) { return kind.kind != GameFileKind::Characteristic; }

// The names the characteristic file gives each level's files (by kind; the
// characteristic kind's stays empty) and chat, whole: a name may be longer
// than its field and still name its file.
struct LevelNames {
    std::string files[kSkillLevels][static_cast<std::size_t>(GameFileKind::Chat) + 1];  // Chat is the last kind
    std::string chat[kSkillLevels];
    bool chatFound[kSkillLevels] = {};

    std::string& File(int block, GameFileKind kind) { return files[block][static_cast<std::size_t>(kind)]; }
};

// True when every level names the same text: the bot was written as one set.
template <typename Names>
bool OneSet(const Names& byLevel) {
    return byLevel[0] == byLevel[1] && byLevel[1] == byLevel[2];
}

// The field keeps a name that fits, and stays empty for the name the writers
// would derive from main_file in the way the files were written (one set, or
// one file per level), so that generating again writes the same files; any
// other name comes back as written.
void StoreFileName(BotRecord& bot, int block, GameFileKind kind, const std::string& name, bool oneSet,
                   Reading& reading) {
    const RecordField& field = Field(FactsOf(kind).nameField);
    const bool derived = name == ResolveFileName("", kind, oneSet ? 0 : block + 1, bot.main_file);
    char* text = field.text(bot, block, 0);
    if (derived) {
        StoreFieldTextCut(text, static_cast<std::size_t>(field.width), {});
    } else if (!StoreFieldText(text, static_cast<std::size_t>(field.width), name)) {
        reading.Add(SkillLabel(block) + ", " + std::string(field.name) + ": " + Shown(name) + " is longer than its " +
                    std::to_string(field.width - 1) + " characters: left empty, so generating names the file " +
                    ResolveFileName("", kind, oneSet ? 0 : block + 1, bot.main_file));
        StoreFieldTextCut(text, static_cast<std::size_t>(field.width), {});
    }
}

// The chat name likewise: empty where the writers would derive it from the
// bot's cleaned name (with the level's digit when written per level).
void StoreChatName(BotRecord& bot, int block, const std::string& name, bool oneSet, Reading& reading) {
    std::string derived = CleanedBotName(bot);
    if (!oneSet) derived += VariantDigit(block + 1);
    char* field = bot.skills[block].chat.chat_name;
    if (name == derived) {
        StoreFieldTextCut(field, kFileFieldSize, {});
    } else {
        reading.StoreText(
            field, kFileFieldSize, name,
            SkillLabel(block) + " of the characteristic file, " + std::string(Field(FieldId::chat_name).identifier));
    }
}

// The texts of a skill section.
constexpr FieldId kSectionTexts[] = {FieldId::name,      FieldId::gender,    FieldId::weapon_file,
                                     FieldId::item_file, FieldId::chat_file, FieldId::chat_name};

bool IsSectionKey(std::string_view key) {
    for (FieldId id : kSectionTexts) {
        if (Field(id).identifier == key) return true;
    }
    for (const RecordField& field : SkillIntFields()) {
        if (field.group == FieldGroup::Characteristic && field.identifier == key) return true;
    }
    return false;
}

// What a value that is no number of the game's, or too large for its field,
// is listed as.
constexpr const char kNotNumbers[] =
    "not numbers the game reads, or too large for their fields, left at their defaults";

// The entry's name is the bot's name; the characteristic file's only counts
// where the entry has none.
void ReadSection(const SkillSection& section, int block, BotRecord& bot, bool entryNamed, LevelNames& names,
                 Reading& reading) {
    const std::string where = SkillLabel(block) + " of the characteristic file";
    std::vector<std::string> missing, otherKind, notNumbers;
    SkillBlock& skills = bot.skills[block];
    for (const RecordField& field : SkillIntFields()) {
        if (field.group != FieldGroup::Characteristic) continue;
        auto found = section.values.find(field.identifier);
        if (found == section.values.end()) {
            missing.emplace_back(field.identifier);
        } else if (found->second.kind == TokenKind::Bad) {
            notNumbers.emplace_back(field.identifier);
        } else if (found->second.kind != TokenKind::Number) {
            otherKind.emplace_back(field.identifier);
        } else if (auto value = ScaledNumber(found->second.text, static_cast<int>(field.scale))) {
            field.ref(skills) = *value;
        } else {
            notNumbers.emplace_back(field.identifier);
        }
    }
    for (FieldId id : kSectionTexts) {
        const RecordField& field = Field(id);
        auto found = section.values.find(field.identifier);
        if (found == section.values.end()) {
            missing.emplace_back(field.identifier);
        } else if (found->second.kind != TokenKind::String) {
            otherKind.emplace_back(field.identifier);
        } else if (const GameFileKindFacts* kind = KindNamedBy(id)) {
            names.File(block, kind->kind) = found->second.text;
        } else if (id == FieldId::chat_name) {
            names.chat[block] = found->second.text;
            names.chatFound[block] = true;
        } else if (id != FieldId::name || !entryNamed) {
            reading.StoreText(field.text(bot, block, 0), field.width, found->second.text,
                              where + ", " + std::string(field.identifier));
        }
    }
    reading.AddList(where, "missing, left at their defaults", missing);
    reading.AddList(where, kNotNumbers, notNumbers);
    reading.AddList(where, "values of another kind (a name or an expression), left at their defaults", otherKind);
    reading.AddList(where, "unknown keys, left out", section.unknown);
}

// The names a weight of the group may be defined under: its own, then the
// aliases the game's scripts give it.
std::vector<std::string_view> WeightNames(FieldGroup group, std::string_view identifier) {
    std::vector<std::string_view> names{identifier};
    for (const WeightAlias& alias : WeightAliases()) {
        if (alias.group == group && alias.identifier == identifier) names.push_back(alias.alias);
    }
    return names;
}

// The weights of one file into the block's fields of the group: a plain
// weight as a whole number, a scaled one as its decimals.
void ReadWeights(std::string_view bytes, FieldGroup group, SkillBlock& skills, const std::string& where,
                 Reading& reading) {
    auto inGroup = [group](std::string_view name) {
        for (const RecordField& field : SkillIntFields()) {
            if (field.group == group && field.identifier == name) return true;
        }
        for (const WeightAlias& alias : WeightAliases()) {
            if (alias.group == group && alias.alias == name) return true;
        }
        return false;
    };
    const ScriptValues defines = ReadDefines(bytes, inGroup);
    std::vector<std::string> missing, otherNames, notNumbers;
    for (const RecordField& field : SkillIntFields()) {
        if (field.group != group) continue;
        auto found = defines.end();
        for (std::string_view name : WeightNames(group, field.identifier)) {
            found = defines.find(name);
            if (found != defines.end()) break;
        }
        if (found == defines.end()) {
            missing.emplace_back(field.identifier);
            continue;
        }
        const Token& value = found->second;
        std::optional<std::int32_t> number;
        if (value.kind == TokenKind::Number) {
            number = field.scale == Scale::Plain ? WholeNumber(value.text)
                                                 : ScaledNumber(value.text, static_cast<int>(field.scale));
        }
        if (number) {
            field.ref(skills) = *number;
        } else if (value.kind == TokenKind::Number || value.kind == TokenKind::Bad) {
            notNumbers.emplace_back(found->first);
        } else {
            otherNames.emplace_back(found->first);
        }
    }
    reading.AddList(where, "not defined, left at their defaults", missing);
    reading.AddList(where, kNotNumbers, notNumbers);
    reading.AddList(where, "defined by other names or expressions, left at their defaults", otherNames);
}

void ReadChat(std::string_view bytes, SkillBlock& skills, std::string_view chatName, const std::string& where,
              Reading& reading) {
    ChatFileRead read = ReadChatFile(bytes, chatName);
    if (!read.anyChat) {
        reading.Add(where + ": no chat in the file, every chat line left at its default");
        return;
    }
    if (!read.chatFound) reading.Add(where + ": no chat named " + Shown(chatName) + ", the file's first chat was read");
    std::vector<std::string> absent;
    for (const ChatType& type : ChatTypes()) {
        if (!read.present[type.number]) {
            absent.emplace_back(type.displayName);
            continue;
        }
        const auto& lines = read.lines[type.number];
        for (std::size_t response = 0; response < lines.size(); ++response) {
            StoreFieldTextCut(skills.chat.chat_lines[type.number][response], lines[response]);
        }
    }
    reading.AddList(where, "situations missing, left at their defaults", absent);
    for (const std::string& line : read.leftOut) reading.Add(where + ", " + line);
}

// A level that names the files an earlier level read takes that level's
// values: the game uses the same files at every level.
void CopyLevelValues(GameFileKind kind, const SkillBlock& from, SkillBlock& to) {
    if (kind == GameFileKind::Chat) {
        std::memcpy(to.chat.chat_lines, from.chat.chat_lines, sizeof to.chat.chat_lines);
        return;
    }
    const FieldGroup group = FactsOf(kind).group;
    for (const RecordField& field : SkillIntFields()) {
        if (field.group == group) field.ref(to) = field.get(from);
    }
}

const BotEntry* ChosenEntry(const std::vector<BotEntry>& entries, const std::string& entryName, SourceRead& result) {
    if (!entryName.empty()) {
        if (const BotEntry* entry = FindBotEntry(entries, entryName)) return entry;
        result.code = SourceReadResult::EntryNotFound;
        result.refused = entryName;
        return nullptr;
    }
    if (entries.size() == 1) return &entries.front();
    if (entries.empty()) {
        result.code = SourceReadResult::EntryNotFound;
        return nullptr;
    }
    result.code = SourceReadResult::SeveralEntries;
    for (const BotEntry& entry : entries) result.entryNames.push_back(entry.Name());
    return nullptr;
}

// A file of the view; a refusal becomes the result's reason.
std::optional<std::string> ReadViewFile(const GameView& view, const std::string& path, SourceRead& result) {
    ViewFile file = view.Read(path);
    if (!file.bytes) {
        // A refusal names the file itself; otherwise the file where it is
        // looked for, and the system's reason.
        if (!file.refusal.empty()) {
            result.refused = file.refusal;
        } else {
            result.path = file.where;
            result.reason = file.reason;
        }
    }
    return std::move(file.bytes);
}

}  // namespace

// An unreadable file and one without entries both give an empty list; callers that need the
// difference get it from the codes of ReadBotSourceReport.
std::vector<std::string> BotEntryNames(const std::string& botPath) {
    std::vector<std::string> names;
    if (std::optional<std::string> bytes = ReadGameFileBytes(botPath)) {
        for (const BotEntry& entry : ReadBotEntries(*bytes)) names.push_back(entry.Name());
    }
    return names;
}

SourceRead ReadBotSourceReport(BotRecord& target, const std::string& botPath, const std::string& entryName) {
    SourceRead result;
    std::optional<std::string> entryBytes = ReadGameFileBytes(botPath, &result.reason);
    if (!entryBytes) {
        result.code = SourceReadResult::BotFileNotOpened;
        result.path = botPath;
        return result;
    }
    const std::vector<BotEntry> entries = ReadBotEntries(*entryBytes);
    entryBytes.reset();
    const BotEntry* entry = ChosenEntry(entries, entryName, result);
    if (entry == nullptr) return result;
    return ReadBotFromView(target, LooseGameView(GameFolderOf(botPath)), *entry);
}

SourceRead ReadBotFromView(BotRecord& target, const GameView& view, const BotEntry& entry) {
    SourceRead result;
    std::vector<std::string> leftOut;
    Reading reading(leftOut);
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    const std::string aifile = ReadEntry(entry, *bot, reading);
    const bool entryNamed = entry.Value(Field(FieldId::name).entryKey).has_value();
    if (!aifile.empty() && !IsNameBelowFolder(aifile)) {
        result.code = SourceReadResult::NameOutsideFolder;
        result.refused = "the .bot file names the characteristic file " + Shown(aifile);
        return result;
    }
    if (!aifile.empty()) StoreMainFile(*bot, aifile, reading);

    const std::string mainName =
        aifile.empty() ? std::string(kBotsFolder) + "/" + std::string(FieldText(bot->main_file)) : aifile;
    LevelNames names;
    {
        std::optional<std::string> main = ReadViewFile(view, BotfilesPath(mainName), result);
        if (!main) {
            result.code = SourceReadResult::MainFileNotOpened;
            return result;
        }
        const auto sections = ReadSkillSections(*main, IsSectionKey);
        for (int block = 0; block < kSkillLevels; ++block) {
            if (!sections[block].found) {
                result.code = SourceReadResult::SkillNotFound;
                return result;
            }
            if (!sections[block].closed) {
                result.code = SourceReadResult::SkillBraceNotFound;
                return result;
            }
            ReadSection(sections[block], block, *bot, entryNamed, names, reading);
        }
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const GameFileKindFacts& kind : GameFileKinds()) {
            const std::string& name = names.File(block, kind.kind);
            if (!name.empty() && !IsNameBelowFolder(name)) {
                result.code = SourceReadResult::NameOutsideFolder;
                result.refused =
                    "the characteristic file " + Shown(mainName) + " names " + Shown(name) + " at " + SkillLabel(block);
                return result;
            }
        }
    }
    // One set of files names the same files and chat at every level; files
    // per level differ in at least one of them.
    bool oneSet = OneSet(names.chat);
    for (const GameFileKindFacts& kind : GameFileKinds()) {
        const std::string byLevel[kSkillLevels] = {names.File(0, kind.kind), names.File(1, kind.kind),
                                                   names.File(2, kind.kind)};
        oneSet = oneSet && OneSet(byLevel);
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const GameFileKindFacts& kind : GameFileKinds()) {
            if (NamedBySection(kind))
                StoreFileName(*bot, block, kind.kind, names.File(block, kind.kind), oneSet, reading);
        }
        if (names.chatFound[block]) StoreChatName(*bot, block, names.chat[block], oneSet, reading);
    }

    struct Phase {
        GameFileKind kind;
        SourceReadResult failure;
        const char* what;
    };
    constexpr Phase kPhases[] = {
        {GameFileKind::ItemWeights, SourceReadResult::ItemWeightsNotOpened, "item weights"},
        {GameFileKind::WeaponWeights, SourceReadResult::WeaponWeightsNotOpened, "weapon weights"},
        {GameFileKind::Chat, SourceReadResult::ChatFileNotOpened, "chat file"}};
    for (const Phase& phase : kPhases) {
        for (int block = 0; block < kSkillLevels; ++block) {
            const std::string& name = names.File(block, phase.kind);
            SkillBlock& skills = bot->skills[block];
            // The same file (and, for chat lines, the same chat in it) as an
            // earlier level: the same values, listed once.
            int earlier = 0;
            while (earlier < block && !(names.File(earlier, phase.kind) == name &&
                                        (phase.kind != GameFileKind::Chat ||
                                         EqualsIgnoringCase(names.chat[earlier], names.chat[block])))) {
                ++earlier;
            }
            if (earlier < block) {
                CopyLevelValues(phase.kind, bot->skills[earlier], skills);
                continue;
            }
            std::optional<std::string> bytes = ReadViewFile(view, BotfilesPath(name), result);
            if (!bytes) {
                result.code = phase.failure;
                result.level = block;
                return result;
            }
            const std::string where = SkillLabel(block) + ", " + phase.what + " " + Shown(name);
            if (phase.kind != GameFileKind::Chat)
                ReadWeights(*bytes, FactsOf(phase.kind).group, skills, where, reading);
            if (phase.kind == GameFileKind::Chat) ReadChat(*bytes, skills, names.chat[block], where, reading);
        }
    }

    CopyBotRecord(target, *bot);
    result.leftOut = std::move(leftOut);
    return result;
}

}  // namespace zelk
