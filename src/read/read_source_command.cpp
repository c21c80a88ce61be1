#include "read/read_source_command.h"

#include "core/chat_types.h"
#include "core/field_text.h"
#include "read/bot_source_reader.h"

namespace zelk {
namespace {

struct CodeMessage {
    SourceReadResult code;
    const char* text;
};

constexpr CodeMessage kMessages[] = {
    {kSourceRead, "Source read successfully"},
    {kSourceMainFileNotOpened, "Source not read, error opening main file"},
    {kSourceSkillNotFound, "Source not read, could not find skill"},
    {kSourceSkillBraceNotFound, "Source not read, could not find skill's matching brace"},
    {ItemWeightsNotOpened(0), "Source not read, error opening item weights file"},
    {ItemWeightsNotOpened(1), "Source not read, error opening item weights file"},
    {ItemWeightsNotOpened(2), "Source not read, error opening item weights file"},
    {WeaponWeightsNotOpened(0), "Source not read, error opening weapon weights file"},
    {WeaponWeightsNotOpened(1), "Source not read, error opening weapon weights file"},
    {WeaponWeightsNotOpened(2), "Source not read, error opening weapon weights file"},
    {ChatFileNotOpened(0), "Source not read, error opening chat convos file"},
    {ChatFileNotOpened(1), "Source not read, error opening chat convos file"},
    {ChatFileNotOpened(2), "Source not read, error opening chat convos file"},
    {kSourceBotFileNotOpened, "Source not read, error opening .bot file"},
};

std::string TooManyResponsesMessage(int block, int chatType) {
    std::string situation = "a chat situation";
    for (const ChatType& type : ChatTypes()) {
        if (type.number == chatType) situation = std::string(type.displayName);
    }
    return "Source not read, " + situation + " has more than ten response lines in the chat convos file of skill " +
           std::to_string(SkillNumberOfBlock(block));
}

}  // namespace

std::string ReadSourceMessage(SourceReadResult code, int chatType) {
    if (int block = TooManyResponsesBlock(code); block >= 0) return TooManyResponsesMessage(block, chatType);
    for (const CodeMessage& message : kMessages) {
        if (message.code == code) return message.text;
    }
    return "Source not read";
}

bool ReadSourceCommand(BotRecord& bot, const AppSettings& settings, Prompter& prompter,
                       const std::function<void()>& onReplaced) {
    FileDialogOptions options;
    options.title = "Load Vorn Bot Source";
    options.filter = "Vorn bot files (*.bot)|*.bot||";
    options.defaultSuffix = "bot";
    options.initialFolder = FieldText(settings.ZelkDir);
    std::optional<std::string> path = prompter.OpenFileName(options);
    if (!path) return false;

    int chatType = -1;
    const SourceReadResult code = ReadBotSource(bot, *path, &chatType);
    if (code == kSourceRead && onReplaced) onReplaced();
    prompter.Message(ReadSourceMessage(code, chatType));
    return code == kSourceRead;
}

}  // namespace zelk
