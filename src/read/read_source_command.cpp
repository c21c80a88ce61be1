#include "read/read_source_command.h"

#include "core/field_text.h"
#include "read/bot_source_reader.h"

namespace zelk {
namespace {

struct CodeMessage {
    SourceReadResult code;
    const char* text;
};

constexpr CodeMessage kMessages[] = {
    {SourceReadResult::Read, "Source read successfully"},
    {SourceReadResult::MainFileNotOpened, "Source not read, error opening main file"},
    {SourceReadResult::SkillNotFound, "Source not read, could not find skill"},
    {SourceReadResult::SkillBraceNotFound, "Source not read, could not find skill's matching brace"},
    {SourceReadResult::ItemWeightsNotOpened, "Source not read, error opening item weights file"},
    {SourceReadResult::WeaponWeightsNotOpened, "Source not read, error opening weapon weights file"},
    {SourceReadResult::ChatFileNotOpened, "Source not read, error opening chat convos file"},
    {SourceReadResult::BotFileNotOpened, "Source not read, error opening .bot file"},
    {SourceReadResult::SeveralEntries, "Source not read, the .bot file holds several bots; choose one of:"},
    {SourceReadResult::EntryNotFound, "Source not read, the .bot file holds no bot named"},
    {SourceReadResult::NameOutsideFolder, "Source not read, a file name lies outside the game's botfiles folder:"},
};

std::string CodeText(SourceReadResult code) {
    for (const CodeMessage& message : kMessages) {
        if (message.code == code) return message.text;
    }
    // A code without a row still gets a usable message.
    return "Source not read";
}

}  // namespace

std::string LeftOutList(const std::vector<std::string>& leftOut, std::size_t shown) {
    std::string list;
    for (std::size_t i = 0; i < leftOut.size() && i < shown; ++i) list += leftOut[i] + "\n";
    // With 13 entries and shown at 10, ten lines are followed by "and 3 more". Every line, this
    // one included, ends in a line feed.
    if (leftOut.size() > shown) list += "and " + std::to_string(leftOut.size() - shown) + " more\n";
    return list;
}

std::string ReadSourceMessage(const SourceRead& outcome, const Prompter& prompter, ReadFrom from) {
    std::string text = CodeText(outcome.code);
    constexpr std::string_view kBotFile = "the .bot file holds";
    if (from == ReadFrom::GameFolder && text.find(kBotFile) != std::string::npos) {
        text.replace(text.find(kBotFile), kBotFile.size(), "the game folder offers");
    }
    // A file that could not be opened: which one, and why.
    if (!outcome.path.empty()) text += "\n" + prompter.PathText(outcome.path) + ": " + outcome.reason;
    switch (outcome.code) {
        case SourceReadResult::Read:
            if (!outcome.leftOut.empty()) {
                text += "\n\n" + std::string(kLeftOutHeading) + "\n" + LeftOutList(outcome.leftOut);
                text.pop_back();
            }
            break;
        case SourceReadResult::SeveralEntries:
            for (const std::string& name : outcome.entryNames) text += "\n" + name;
            break;
        case SourceReadResult::EntryNotFound:
            if (outcome.refused.empty()) {
                return from == ReadFrom::GameFolder ? "Source not read, the game folder offers no bot"
                                                    : "Source not read, the .bot file holds no bot";
            }
            text += " \"" + outcome.refused + "\"";
            break;
        case SourceReadResult::NameOutsideFolder: text += " " + outcome.refused; break;
        default:
            // A file the game's view refused says which and why.
            if (!outcome.refused.empty()) text += ": " + outcome.refused;
            break;
    }
    return text;
}

bool ReadSourceCommand(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
                       const std::function<void()>& onReplaced, const EntryChooser& chooseEntry) {
    FileDialogOptions options;
    options.title = "Load Vorn Bot Source";
    options.filter = "Vorn bot files (*.bot)|*.bot||";
    options.defaultSuffix = "bot";
    options.initialFolder = FieldText(settings.ZelkDir);
    std::optional<std::string> path = prompter.OpenFileName(options);
    return path && ReadSourceFile(bot, *path, prompter, onReplaced, chooseEntry);
}

bool ReadSourceFile(BotRecord& bot, const std::string& path, Prompter& prompter,
                    const std::function<void()>& onReplaced, const EntryChooser& chooseEntry) {
    std::string entryName;
    if (chooseEntry) {
        const std::vector<std::string> names = BotEntryNames(path);
        if (names.size() > 1) {
            std::optional<std::string> chosen = chooseEntry(names);
            if (!chosen) return false;
            entryName = *chosen;
        }
    }
    const SourceRead outcome = ReadBotSourceReport(bot, path, entryName);
    if (outcome.code == SourceReadResult::Read && onReplaced) onReplaced();
    prompter.Message(ReadSourceMessage(outcome, prompter));
    return outcome.code == SourceReadResult::Read;
}

}  // namespace zelk
