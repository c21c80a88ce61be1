#include "generate/chat_file.h"

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "generate/chat_conversion.h"
#include "generate/game_file_text.h"
#include "generate/generation_codes.h"
#include "generate/weight_files.h"

namespace zelk {
namespace {

constexpr std::string_view kGroupSeparator =
    "\n\t//======================================================\n"
    "\t//======================================================\n";

// The given chat name, else the cleaned bot name with the level's digit when
// the files are per level.
std::string ChatNameOf(const ChatBlock& chat, int variant, const BotRecord& bot) {
    std::string name = FieldText(chat.chat_name);
    if (!name.empty()) return name;
    name = CleanedBotName(bot);
    if (variant != 0) name += VariantDigit(variant);
    return name;
}

}  // namespace

int WriteChatFile(std::string& path, ChatBlock chat, int variant, const BotRecord& bot) {
    const std::string stored = FieldText(chat.chat_file);
    path += WithDotC(ResolveFileName(stored.c_str(), 't', variant, FieldText(bot.main_file).c_str()));
    MakeSeparatorsNative(path);

    const std::string chatName = ChatNameOf(chat, variant, bot);
    std::string content;
    content.reserve(32768);
    WriteWeightHeader(content, stored.c_str(), FieldText(bot.name).c_str());
    content += "chat \"";
    content += chatName;
    content += "\"\n{\n\t#include \"teamplay.h\"\n\n";

    ConvertChatLines(chat);
    for (const ChatType& type : ChatTypes()) {
        if (StartsChatGroup(type)) content += kGroupSeparator;
        content += "\n\ttype \"";
        content += type.identifier;
        content += "\" //";
        content += type.description;
        content += "\n\t{\n";
        for (const auto& line : chat.chat_lines[type.number]) {
            if (line[0] == '\0') continue;
            content += "\t\t";
            content += line;
            content += ";\n";
        }
        content += "\t} //end type\n";
    }
    content += "} //end ";
    content += chatName;
    content += " chat\n";
    return WriteGameFile(path, content, kChatFileOpenFailed, kChatFileWriteFailed);
}

}  // namespace zelk
