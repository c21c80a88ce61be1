#include "read/bot_source_reader.h"

#include <memory>
#include <optional>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/field_text.h"
#include "core/skill_fields.h"
#include "core/text_paths.h"
#include "platform/paths.h"
#include "read/bot_entries.h"
#include "read/botfiles_names.h"
#include "read/chat_file_reader.h"
#include "read/game_file_bytes.h"
#include "read/script_values.h"
#include "read/source_values.h"

namespace zelk {
namespace {

std::string NativePath(std::string path) {
    ToNativeSeparators(path);
    return path;
}

// The game's folder is two components above the bot entry file (which
// normally lies in its scripts folder); its botfiles folder holds the rest.
std::string BotfilesFolder(const std::string& botPath) {
    std::string folder;
    if (std::size_t file = botPath.rfind(kPathSep); file != std::string::npos) {
        folder = botPath.substr(0, file);
        if (std::size_t last = folder.rfind(kPathSep); last != std::string::npos) folder.resize(last + 1);
    }
    return folder + "botfiles" + kPathSep;
}

// A value for a message: long values are shown by their start.
std::string Shown(std::string_view value) {
    constexpr std::size_t kShown = 40;
    if (value.size() <= kShown) return "\"" + std::string(value) + "\"";
    return "\"" + std::string(value.substr(0, kShown)) + "...\"";
}

// The first names of a list, and how many more there are, so that one line
// of the report stays readable.
std::string Joined(const std::vector<std::string>& names) {
    constexpr std::size_t kNamesShown = 8;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kNamesShown) text += " and " + std::to_string(names.size() - kNamesShown) + " more";
    return text;
}

std::string SkillLabel(int block) { return "skill " + std::to_string(SkillNumberOfBlock(block)); }

class Reading {
public:
    explicit Reading(std::vector<std::string>& leftOut) : leftOut_(leftOut) {}

    void Add(std::string line) { leftOut_.push_back(std::move(line)); }

    // Stores a text that fits its field; one that does not is listed and the
    // field keeps its default.
    void StoreText(char* field, int width, std::string_view value, const std::string& what) {
        if (StoreFieldText(field, static_cast<std::size_t>(width), value)) return;
        Add(what + ": " + Shown(value) + " is longer than its " + std::to_string(width - 1) +
            " characters, left at its default");
    }

    void AddList(const std::string& where, const char* what, const std::vector<std::string>& names) {
        if (!names.empty()) Add(where + ": " + what + ": " + Joined(names));
    }

private:
    std::vector<std::string>& leftOut_;
};

// The bot entry values; returns the aifile value.
std::string ReadEntry(const BotEntry& entry, BotRecord& bot, Reading& reading) {
    if (auto name = entry.Value(Field(FieldId::name).entryKey)) reading.StoreText(bot.name, kNameSize, *name, "the bot's name");
    if (auto funname = entry.Value(Field(FieldId::funname).entryKey)) reading.StoreText(bot.funname, kFunNameSize, *funname, "the fun name");
    if (auto model = entry.Value(Field(FieldId::model).entryKey)) {
        // The bot entry file writes the skin behind the model and a slash.
        std::string_view value = *model;
        std::size_t slash = value.find('/');
        // Without a model the bot entry file names the cleaned bot name,
        // which the model field then leaves empty, as it was.
        std::string_view modelName = value.substr(0, slash);
        if (modelName == CleanedBotName(bot)) modelName = {};
        reading.StoreText(bot.model, kModelSize, modelName, "the model");
        if (slash != std::string_view::npos) reading.StoreText(bot.skin, kSkinSize, value.substr(slash + 1), "the skin");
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

// The names the characteristic file gives each level's files, whole (a name
// may be longer than its field and still name its file), by kind; the
// characteristic kind's entry stays empty.
constexpr std::size_t kKindCount = 4;
using LevelFileNames = std::string[kSkillLevels][kKindCount];

std::string& NameOf(LevelFileNames& names, int block, GameFileKind kind) {
    return names[block][static_cast<std::size_t>(kind)];
}

// The kinds a skill section names a file of.
bool NamedBySection(const GameFileKindFacts& kind) { return kind.kind != GameFileKind::Characteristic; }

// The field keeps a name that fits, and stays empty for the name the writers
// derive from main_file anyway (for one set of files or per level), so that
// generating again writes the same files.
void StoreFileName(BotRecord& bot, int block, GameFileKind kind, const std::string& name, Reading& reading) {
    const RecordField& field = Field(FactsOf(kind).nameField);
    const bool derived = name == ResolveFileName("", kind, 0, bot.main_file) ||
                         name == ResolveFileName("", kind, block + 1, bot.main_file);
    char* text = field.text(bot, block, 0);
    if (derived) {
        StoreFieldTextCut(text, static_cast<std::size_t>(field.width), {});
    } else if (!StoreFieldText(text, static_cast<std::size_t>(field.width), name)) {
        reading.Add(SkillLabel(block) + ", " + std::string(field.name) + ": " + Shown(name) + " is longer than its " +
                    std::to_string(field.width - 1) + " characters: left empty, so generating names the file " +
                    ResolveFileName("", kind, block + 1, bot.main_file));
        StoreFieldTextCut(text, static_cast<std::size_t>(field.width), {});
    }
}

// A skill section holds the characteristics and every text the catalogue
// gives an identifier: the bot's name and gender, the level's file names and
// chat name.
bool InSection(const RecordField& field) {
    return !field.identifier.empty() && (field.kind == FieldKind::Text || field.group == FieldGroup::Characteristic);
}

bool IsSectionKey(std::string_view key) {
    for (const RecordField& field : RecordFields()) {
        if (InSection(field) && field.identifier == key) return true;
    }
    return false;
}

void ReadSection(const SkillSection& section, int block, BotRecord& bot, LevelFileNames& names, Reading& reading) {
    const std::string where = SkillLabel(block) + " of the characteristic file";
    std::vector<std::string> missing, otherKind;
    SkillBlock& skills = bot.skills[block];
    for (const RecordField& field : SkillIntFields()) {
        if (field.group != FieldGroup::Characteristic) continue;
        auto found = section.values.find(field.identifier);
        if (found == section.values.end()) {
            missing.emplace_back(field.identifier);
        } else if (found->second.kind != TokenKind::Number) {
            otherKind.emplace_back(field.identifier);
        } else {
            field.ref(skills) = ScaledNumber(found->second.text, static_cast<int>(field.scale));
        }
    }
    for (const RecordField& field : RecordFields()) {
        if (field.kind != FieldKind::Text || !InSection(field)) continue;
        auto found = section.values.find(field.identifier);
        if (found == section.values.end()) {
            missing.emplace_back(field.identifier);
        } else if (found->second.kind != TokenKind::String) {
            otherKind.emplace_back(field.identifier);
        } else if (const GameFileKindFacts* kind = KindNamedBy(field.id)) {
            NameOf(names, block, kind->kind) = found->second.text;
        } else {
            reading.StoreText(field.text(bot, block, 0), field.width, found->second.text,
                              where + ", " + std::string(field.identifier));
        }
    }
    reading.AddList(where, "missing, left at their defaults", missing);
    reading.AddList(where, "values of another kind (a name or an expression), left at their defaults", otherKind);
    reading.AddList(where, "unknown keys, left out", section.unknown);
}

// The weights of one file into the block's fields of the group: a plain
// weight as a whole number, a scaled one as its decimals.
void ReadWeights(std::string_view bytes, FieldGroup group, SkillBlock& skills, const std::string& where,
                 Reading& reading) {
    auto inGroup = [group](std::string_view name) {
        for (const RecordField& field : SkillIntFields()) {
            if (field.group == group && field.identifier == name) return true;
        }
        return false;
    };
    const ScriptValues defines = ReadDefines(bytes, inGroup);
    std::vector<std::string> missing, otherNames;
    for (const RecordField& field : SkillIntFields()) {
        if (field.group != group) continue;
        auto found = defines.find(field.identifier);
        if (found == defines.end()) {
            missing.emplace_back(field.identifier);
        } else if (found->second.kind != TokenKind::Number) {
            otherNames.emplace_back(field.identifier);
        } else {
            const std::string& word = found->second.text;
            field.ref(skills) =
                field.scale == Scale::Plain ? WholeNumber(word.substr(0, word.find('.')))
                                            : ScaledNumber(word, static_cast<int>(field.scale));
        }
    }
    reading.AddList(where, "not defined, left at their defaults", missing);
    reading.AddList(where, "defined by other names or expressions, left at their defaults", otherNames);
}

void ReadChat(std::string_view bytes, SkillBlock& skills, const std::string& where, Reading& reading) {
    const std::string_view chatName = FieldText(skills.chat.chat_name);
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

}  // namespace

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

    std::vector<std::string> leftOut;
    Reading reading(leftOut);
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    const std::string aifile = ReadEntry(*entry, *bot, reading);
    if (!aifile.empty() && !IsNameBelowFolder(aifile)) {
        result.code = SourceReadResult::NameOutsideFolder;
        result.refused = "the .bot file names the characteristic file " + Shown(aifile);
        return result;
    }
    if (!aifile.empty()) StoreMainFile(*bot, aifile, reading);

    const std::string botfiles = BotfilesFolder(botPath);
    const std::string mainName =
        aifile.empty() ? std::string(kBotsFolder) + "/" + std::string(FieldText(bot->main_file)) : aifile;
    LevelFileNames names;
    {
        const std::string mainPath = NativePath(botfiles + mainName);
        std::optional<std::string> main = ReadGameFileBytes(mainPath, &result.reason);
        if (!main) {
            result.code = SourceReadResult::MainFileNotOpened;
            result.path = mainPath;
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
            ReadSection(sections[block], block, *bot, names, reading);
        }
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const GameFileKindFacts& kind : GameFileKinds()) {
            const std::string& name = NameOf(names, block, kind.kind);
            if (!name.empty() && !IsNameBelowFolder(name)) {
                result.code = SourceReadResult::NameOutsideFolder;
                result.refused = "the characteristic file " + Shown(mainName) + " names " + Shown(name) + " at " +
                                 SkillLabel(block);
                return result;
            }
        }
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const GameFileKindFacts& kind : GameFileKinds()) {
            if (NamedBySection(kind)) StoreFileName(*bot, block, kind.kind, NameOf(names, block, kind.kind), reading);
        }
    }

    // A level whose file is the one read last keeps its defaults, so one file
    // shared by all levels fills block 0 only. The memory runs on from one
    // kind of file to the next.
    std::string lastPath;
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
            const std::string& name = NameOf(names, block, phase.kind);
            std::string path = NativePath(botfiles + name);
            if (path == lastPath) continue;
            std::optional<std::string> bytes = ReadGameFileBytes(path, &result.reason);
            if (!bytes) {
                result.code = phase.failure;
                result.level = block;
                result.path = path;
                return result;
            }
            lastPath = path;
            const std::string where = SkillLabel(block) + ", " + phase.what + " " + Shown(name);
            SkillBlock& skills = bot->skills[block];
            if (phase.kind == GameFileKind::Chat) {
                ReadChat(*bytes, skills, where, reading);
            } else {
                ReadWeights(*bytes, FactsOf(phase.kind).group, skills, where, reading);
            }
        }
    }

    CopyBotRecord(target, *bot);
    result.leftOut = std::move(leftOut);
    return result;
}

}  // namespace zelk
