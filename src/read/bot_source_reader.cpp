#include "read/bot_source_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"
#include "platform/paths.h"
#include "read/line_scanner.h"
#include "read/source_values.h"

namespace zelk {
namespace {

// A bounded copy: the field keeps at most its width less one characters.
template <std::size_t N>
void StoreText(char (&field)[N], std::string_view text) {
    std::size_t length = std::min(text.size(), N - 1);
    if (length > 0) std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

std::string NativePath(std::string path) {
    std::replace_if(path.begin(), path.end(), [](char ch) { return ch == '/' || ch == '\\'; }, kPathSep);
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
    if (FindKeyLine(file, "name", line)) StoreText(bot.name, EntryValue(line, 4));
    if (FindKeyLine(file, "funname", line)) StoreText(bot.funname, EntryValue(line, 7));
    if (FindKeyLine(file, "model", line)) {
        // The bot entry file writes the skin behind the model and a slash.
        std::string_view value = EntryValue(line, 5);
        std::size_t slash = value.find('/');
        StoreText(bot.model, value.substr(0, slash));
        if (slash != std::string_view::npos) StoreText(bot.skin, value.substr(slash + 1));
    }
    if (FindKeyLine(file, "aifile", line)) {
        std::string_view value = EntryValue(line, 6);
        std::size_t last = value.find_last_of("/\\");
        StoreText(bot.main_file, last == std::string_view::npos ? value : value.substr(last + 1));
    }
}

// The kinds of file a skill section names, in the order the later phases
// read them.
enum FileKind { kItemFile, kWeaponFile, kChatFile, kFileKinds };
constexpr char kKindLetter[kFileKinds] = {'i', 'w', 't'};

// The names the characteristic file gives each level's files, whole: a name
// may be longer than its field and still name its file.
using LevelFileNames = std::string[kSkillLevels][kFileKinds];

char* FileField(SkillBlock& block, FileKind kind) {
    switch (kind) {
        case kItemFile: return block.items.item_file;
        case kWeaponFile: return block.weapons.weapon_file;
        default: return block.chat.chat_file;
    }
}

// The field keeps a name that fits, and stays empty for the name the writers
// derive from main_file anyway (for one set of files or per level), so that
// generating again writes the same files.
void StoreFileName(BotRecord& bot, int block, FileKind kind, const std::string& name) {
    char* field = FileField(bot.skills[block], kind);
    char letter = kKindLetter[kind];
    bool derived = name == ResolveFileName("", letter, 0, bot.main_file) ||
                   name == ResolveFileName("", letter, block + 1, bot.main_file);
    if (derived || name.size() >= static_cast<std::size_t>(kFileFieldSize)) {
        field[0] = '\0';
        return;
    }
    std::memcpy(field, name.c_str(), name.size() + 1);
}

enum class TextTarget { Name, Gender, FileName, ChatName };
struct TextKey {
    const char* key;
    TextTarget target;
    FileKind kind;  // for file names
};
constexpr TextKey kTextKeys[] = {
    {"CHARACTERISTIC_NAME", TextTarget::Name, kFileKinds},
    {"CHARACTERISTIC_GENDER", TextTarget::Gender, kFileKinds},
    {"CHARACTERISTIC_WEAPONWEIGHTS", TextTarget::FileName, kWeaponFile},
    {"CHARACTERISTIC_CHAT_FILE", TextTarget::FileName, kChatFile},
    {"CHARACTERISTIC_CHAT_NAME", TextTarget::ChatName, kFileKinds},
    {"CHARACTERISTIC_ITEMWEIGHTS", TextTarget::FileName, kItemFile},
};

// The second word of the first line of the section that holds key.
std::optional<std::string_view> SectionWord(LineSource& file, const char* key, int first, int last, LineBuffer& line) {
    if (FindLine(file, key, true, first, last) < 0 || ReadLine(file, line, true) != kLineRead) return std::nullopt;
    return NthWord(line, 2);
}

int ReadSkillSection(LineSource& file, int block, BotRecord& bot, LevelFileNames& names) {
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
    for (const TextKey& text : kTextKeys) {
        auto word = SectionWord(file, text.key, first, last, line);
        if (!word) continue;
        std::string_view value = QuotedValue(line, *word);
        switch (text.target) {
            case TextTarget::Name: StoreText(bot.name, value); break;
            case TextTarget::Gender: StoreText(bot.gender, value); break;
            case TextTarget::ChatName: StoreText(skills.chat.chat_name, value); break;
            case TextTarget::FileName: names[block][text.kind] = std::string(value); break;
        }
    }
    return kSourceRead;
}

// Reads the third word of each key's line as a whole number into the
// block's fields of the group.
void ReadWeights(LineSource& file, FieldGroup group, SkillBlock& skills) {
    LineBuffer line;
    for (const SkillIntField& field : SkillIntFields()) {
        if (field.group != group) continue;
        std::string key(field.identifier);
        if (!FindKeyLine(file, key.c_str(), line)) continue;
        if (auto word = NthWord(line, 3)) field.ref(skills) = WholeNumber(*word);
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
        StoreText(skills.chat.chat_lines[type.number][response], ChatLineText(line));
    }
    return true;
}

struct ChatProblem {
    int code = kSourceRead;
    int chatType = -1;
};

ChatProblem ReadChatFile(LineSource& file, int block, SkillBlock& skills) {
    for (const ChatType& type : ChatTypes()) {
        if (!ReadChatType(file, type, skills)) return {TooManyResponses(block), type.number};
    }
    return {};
}

}  // namespace

int TooManyResponsesBlock(int code) {
    for (int block = 0; block < kSkillLevels; ++block) {
        if (code == TooManyResponses(block)) return block;
    }
    return -1;
}

int ReadBotSource(BotRecord& target, const std::string& botPath, int* overfullChatType) {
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
        if (int code = ReadSkillSection(*main, block, *bot, names); code != kSourceRead) return code;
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
        int (*failure)(int block);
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
