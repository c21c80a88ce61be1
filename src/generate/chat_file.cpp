#include "generate/chat_file.h"

#include <utility>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "generate/chat_conversion.h"
#include "generate/game_file_text.h"
#include "generate/generation_texts.h"
#include "generate/weight_files.h"

namespace zelk {
namespace {

constexpr std::string_view kGroupSeparator =
    "\n\t//======================================================\n"
    "\t//======================================================\n";

}  // namespace

GameFile ChatFile(const ChatBlock& chat, int variant, const BotRecord& bot) {
    const std::string mainFile(FieldText(bot.main_file));
    const GameFileName file = ResolveGameFile(FieldText(chat.chat_file), GameFileKind::Chat, variant, mainFile);
    const std::string chatName = ResolveChatName(FieldText(chat.chat_name), CleanedBotName(bot), variant);
    return ChatFile(chat, file, chatName, std::string(FieldText(bot.name)));
}

GameFile ChatFile(const ChatBlock& chat, const GameFileName& file, const std::string& chatName,
                  const std::string& botName) {
    std::string content;
    content.reserve(32768);
    WriteWeightHeader(content, file.stored, botName);
    content += "chat \"";
    content += chatName;
    content += "\"\n{\n\t#include \"teamplay.h\"\n\n";

    char converted[kChatLineSize];
    for (const ChatType& type : ChatTypes()) {
        if (StartsChatGroup(type)) content += kGroupSeparator;
        content += "\n\ttype \"";
        content += ChatFileType(type);
        content += "\" //";
        content += type.description;
        content += "\n\t{\n";
        for (const auto& line : chat.chat_lines[type.number]) {
            if (line[0] == '\0') continue;
            content += "\t\t";
            content.append(converted, ConvertChatLine(line, converted));
            content += ";\n";
        }
        content += "\t} //end type\n";
    }
    content += "} //end ";
    content += chatName;
    content += " chat\n";
    return MakeGameFile(GameFileKind::Chat, WithDotC(file.relative), std::move(content));
}

}  // namespace zelk
