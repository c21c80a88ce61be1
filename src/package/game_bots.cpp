#include "package/game_bots.h"

#include "core/record_fields.h"
#include "read/ascii_case.h"

namespace zelk {
namespace {

std::string EntryValue(const BotEntry& entry, FieldId field) {
    return entry.Value(Field(field).entryKey).value_or(std::string());
}

const GameBot* FindGameBot(const GameBots& bots, const std::string& name) {
    for (const GameBot& bot : bots.bots) {
        if (bot.name == name) return &bot;
    }
    for (const GameBot& bot : bots.bots) {
        if (EqualsIgnoringCase(bot.name, name)) return &bot;
    }
    return nullptr;
}

}  // namespace

GameBots ListGameBots(const GameFolderView& view) {
    GameBots list;
    list.leftOut = view.LeftOut();
    for (const std::string& file : view.EntryFiles()) {
        const ViewFile bytes = view.Read(file);
        if (!bytes.bytes) {
            list.leftOut.push_back(bytes.refusal.empty() ? file + " cannot be read, left out"
                                                         : bytes.refusal + ", left out");
            continue;
        }
        const std::string origin = view.Origin(file);
        for (BotEntry& entry : ReadBotEntries(*bytes.bytes)) {
            GameBot bot;
            bot.name = entry.Name();
            if (bot.name.empty()) {
                list.leftOut.push_back(file + " (" + origin + "): an entry without a name, which the game cannot add");
                continue;
            }
            if (const GameBot* first = FindGameBot(list, bot.name); first != nullptr) {
                list.leftOut.push_back(file + " (" + origin + "): the bot " + bot.name + " is hidden by the one of " +
                                       first->file + " (" + first->origin + "), which the game adds");
                continue;
            }
            bot.funname = EntryValue(entry, FieldId::funname);
            bot.model = EntryValue(entry, FieldId::model);
            bot.aifile = EntryValue(entry, FieldId::main_file);
            bot.file = file;
            bot.origin = origin;
            bot.entry = std::move(entry);
            list.bots.push_back(std::move(bot));
        }
    }
    return list;
}

SourceRead ReadGameBot(BotRecord& target, const GameFolderView& view, const GameBots& bots, const std::string& name) {
    SourceRead result;
    const GameBot* bot = nullptr;
    if (!name.empty()) {
        bot = FindGameBot(bots, name);
    } else if (bots.bots.size() == 1) {
        bot = &bots.bots.front();
    } else if (!bots.bots.empty()) {
        result.code = SourceReadResult::SeveralEntries;
        for (const GameBot& each : bots.bots) result.entryNames.push_back(each.name);
        return result;
    }
    if (bot == nullptr) {
        result.code = SourceReadResult::EntryNotFound;
        result.refused = name;
        return result;
    }
    return ReadBotFromView(target, view, bot->entry);
}

}  // namespace zelk
