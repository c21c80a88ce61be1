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
#include "read/line_scanner.h"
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

// Searches the whole file for the first line holding key and reads it.
bool FindKeyLine(LineSource& file, const char* key, LineBuffer& line) {
    file.Rewind();
    return FindLine(file, key, true, 0, 0) >= 0 && ReadLine(file, line, true) == kLineRead;
}

void ReadBotEntry(LineSource& file, BotRecord& bot) {
    LineBuffer line;
    if (FindKeyLine(file, "name", line)) StoreFieldTextCut(bot.name, EntryValue(line, 4));
    if (FindKeyLine(file, "funname", line)) StoreFieldTextCut(bot.funname, EntryValue(line, 7));
    if (FindKeyLine(file, "model", line)) {
        // The bot entry file writes the skin behind the model and a slash.
        std::string_view value = EntryValue(line, 5);
        std::size_t slash = value.find('/');
        StoreFieldTextCut(bot.model, value.substr(0, slash));
        if (slash != std::string_view::npos) StoreFieldTextCut(bot.skin, value.substr(slash + 1));
    }
    if (FindKeyLine(file, "aifile", line)) {
        std::string_view value = EntryValue(line, 6);
        std::size_t last = value.find_last_of("/\\");
        StoreFieldTextCut(bot.main_file, last == std::string_view::npos ? value : value.substr(last + 1));
    }
}

// The kinds of file a skill section names, in the order the later phases
// read them.
enum FileKind { kItemFile, kWeaponFile, kChatFile, kFileKinds };
constexpr char kKindLetter[kFileKinds] = {'i', 'w', 't'};
constexpr FieldId kFileField[kFileKinds] = {FieldId::item_file, FieldId::weapon_file, FieldId::chat_file};

std::optional<FileKind> FileKindOf(FieldId field) {
    for (int kind = 0; kind < kFileKinds; ++kind) {
        if (kFileField[kind] == field) return FileKind(kind);
    }
    return std::nullopt;
}

// The names the characteristic file gives each level's files, whole: a name
// may be longer than its field and still name its file.
using LevelFileNames = std::string[kSkillLevels][kFileKinds];

// The field keeps a name that fits, and stays empty for the name the writers
// derive from main_file anyway (for one set of files or per level), so that
// generating again writes the same files.
void StoreFileName(BotRecord& bot, int block, FileKind kind, const std::string& name) {
    const RecordField& field = Field(kFileField[kind]);
    char letter = kKindLetter[kind];
    bool derived = name == ResolveFileName("", letter, 0, bot.main_file) ||
                   name == ResolveFileName("", letter, block + 1, bot.main_file);
    StoreFieldTextCut(field.text(bot, block, 0), static_cast<std::size_t>(field.width),
                      derived || name.size() >= static_cast<std::size_t>(field.width) ? std::string_view{} : name);
}

// The texts of a skill section, in the order they are looked for. The order
// counts: a section that starts on the file's first line is searched from
// where the previous search stopped.
constexpr FieldId kSectionTexts[] = {FieldId::name,      FieldId::gender,    FieldId::weapon_file,
                                     FieldId::chat_file, FieldId::chat_name, FieldId::item_file};

// The second word of the first line of the section that holds key.
std::optional<std::string_view> SectionWord(LineSource& file, const char* key, int first, int last, LineBuffer& line) {
    if (FindLine(file, key, true, first, last) < 0 || ReadLine(file, line, true) != kLineRead) return std::nullopt;
    return NthWord(line, 2);
}

SourceReadResult ReadSkillSection(LineSource& file, int block, BotRecord& bot, LevelFileNames& names) {
    std::string heading = "skill " + std::to_string(SkillNumberOfBlock(block));
    file.Rewind();
    int first = FindLine(file, heading.c_str(), true, 0, 0);
    if (first < 0) return kSourceSkillNotFound;
    int last = FindMatchingBrace(file, first);
    if (last < 0) return kSourceSkillBraceNotFound;

    LineBuffer line;
    SkillBlock& skills = bot.skills[block];
    for (const SkillIntField& field : SkillIntFields()) {
        if (field.group != FieldGroup::Characteristic) continue;
        std::string key(field.identifier);
        if (auto word = SectionWord(file, key.c_str(), first, last, line)) {
            field.ref(skills) = ScaledNumber(*word, static_cast<int>(field.scale));
        }
    }
    // The texts the section names: the bot's own, the chat name, and the
    // names of the level's files, kept whole until all sections are read.
    for (FieldId id : kSectionTexts) {
        const RecordField& field = Field(id);
        std::string key(field.identifier);
        auto word = SectionWord(file, key.c_str(), first, last, line);
        if (!word) continue;
        std::string_view value = QuotedValue(line, *word);
        if (auto kind = FileKindOf(id)) {
            names[block][*kind] = std::string(value);
        } else {
            StoreFieldTextCut(field.text(bot, block, 0), static_cast<std::size_t>(field.width), value);
        }
    }
    return kSourceRead;
}

// Reads the third word of each key's line into the block's fields of the
// group: a plain weight as a whole number, a scaled one as its decimals.
void ReadWeights(LineSource& file, FieldGroup group, SkillBlock& skills) {
    LineBuffer line;
    for (const SkillIntField& field : SkillIntFields()) {
        if (field.group != group) continue;
        std::string key(field.identifier);
        if (!FindKeyLine(file, key.c_str(), line)) continue;
        auto word = NthWord(line, 3);
        if (!word) continue;
        field.ref(skills) =
            field.scale == Scale::Plain ? WholeNumber(*word) : ScaledNumber(*word, static_cast<int>(field.scale));
    }
}

// The chat lines of one situation, between the line after its type line
// (the opening brace) and its closing brace. Returns false when there are
// more than ten.
bool ReadChatType(LineSource& file, const ChatType& type, SkillBlock& skills) {
    std::string key(1, '"');
    key.append(type.identifier).push_back('"');
    file.Rewind();
    int first = FindLine(file, key.c_str(), true, 0, 0);
    if (first < 0) return true;
    int last = FindMatchingBrace(file, first);
    if (last < 0) return true;
    int count = last - first - 2;
    if (count > kChatResponses) return false;
    if (count <= 0) return true;
    GoToLine(file, first + 2);
    LineBuffer line;
    for (int response = 0; response < count; ++response) {
        if (ReadLine(file, line, true) != kLineRead) break;
        StoreFieldTextCut(skills.chat.chat_lines[type.number][response], ChatLineText(line));
    }
    return true;
}

struct ChatProblem {
    SourceReadResult code = kSourceRead;
    int chatType = -1;
};

ChatProblem ReadChatFile(LineSource& file, int block, SkillBlock& skills) {
    for (const ChatType& type : ChatTypes()) {
        if (!ReadChatType(file, type, skills)) return {TooManyResponses(block), type.number};
    }
    return {};
}

}  // namespace

int TooManyResponsesBlock(SourceReadResult code) {
    for (int block = 0; block < kSkillLevels; ++block) {
        if (code == TooManyResponses(block)) return block;
    }
    return -1;
}

SourceReadResult ReadBotSource(BotRecord& target, const std::string& botPath, int* overfullChatType) {
    std::optional<LineSource> entry = LineSource::FromFile(botPath);
    if (!entry) return kSourceBotFileNotOpened;

    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    ReadBotEntry(*entry, *bot);

    const std::string botfiles = BotfilesFolder(botPath);
    std::optional<LineSource> main = LineSource::FromFile(NativePath(botfiles + "bots/" + bot->main_file));
    if (!main) return kSourceMainFileNotOpened;
    LevelFileNames names;
    for (int block = 0; block < kSkillLevels; ++block) {
        if (SourceReadResult code = ReadSkillSection(*main, block, *bot, names); code != kSourceRead) return code;
    }
    for (int block = 0; block < kSkillLevels; ++block) {
        for (int kind = 0; kind < kFileKinds; ++kind) StoreFileName(*bot, block, FileKind(kind), names[block][kind]);
    }

    // A level whose file is the one read last keeps its defaults, so one file
    // shared by all levels fills block 0 only. The memory runs on from one
    // kind of file to the next.
    std::string lastPath;
    struct Phase {
        FileKind kind;
        SourceReadResult (*failure)(int block);
    };
    constexpr Phase kPhases[] = {
        {kItemFile, ItemWeightsNotOpened}, {kWeaponFile, WeaponWeightsNotOpened}, {kChatFile, ChatFileNotOpened}};
    for (const Phase& phase : kPhases) {
        for (int block = 0; block < kSkillLevels; ++block) {
            std::string path = NativePath(botfiles + names[block][phase.kind]);
            if (path == lastPath) continue;
            std::optional<LineSource> file = LineSource::FromFile(path);
            if (!file) return phase.failure(block);
            lastPath = path;
            SkillBlock& skills = bot->skills[block];
            if (phase.kind == kItemFile) ReadWeights(*file, FieldGroup::ItemWeight, skills);
            if (phase.kind == kWeaponFile) ReadWeights(*file, FieldGroup::WeaponWeight, skills);
            if (phase.kind == kChatFile) {
                ChatProblem problem = ReadChatFile(*file, block, skills);
                if (problem.code != kSourceRead) {
                    if (overfullChatType != nullptr) *overfullChatType = problem.chatType;
                    return problem.code;
                }
            }
        }
    }

    CopyBotRecord(target, *bot);
    return kSourceRead;
}

}  // namespace zelk
