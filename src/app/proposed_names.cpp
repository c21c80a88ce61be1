#include "app/proposed_names.h"

#include <algorithm>

#include "core/bot_defaults.h"
#include "core/bot_record.h"
#include "core/text.h"

namespace zelk {

namespace {

constexpr const char kFallbackStem[] = "botname";
constexpr const char kDerivedFolder[] = "bots/";

// prefix + stem + ending in at most fieldSize - 1 characters; the stem gives
// way first.
std::string Fit(const std::string& prefix, std::string stem, const std::string& ending, std::size_t fieldSize) {
    std::size_t room = fieldSize > 0 ? fieldSize - 1 : 0;
    std::size_t fixed = prefix.size() + ending.size();
    stem.resize(fixed < room ? std::min(stem.size(), room - fixed) : 0);
    std::string result = prefix + stem + ending;
    if (result.size() > room) result.resize(room);
    return result;
}

}  // namespace

std::string CleanedName(const char* botName) { return CleanedBotName(std::string_view(botName)); }

std::string DerivedFileEnding(char kind, bool perSkillLevel, int skillNumber) {
    std::string ending = "_";
    ending += kind;
    if (perSkillLevel) {
        int block = BlockOfSkillNumber(skillNumber);
        ending += static_cast<char>('0' + SkillNumberOfBlock(block < 0 ? 0 : block));
    }
    return ending + ".c";
}

std::string ProposedFileLocation(const char* botName, const std::string& ending, std::size_t fieldSize) {
    std::string stem = CleanedName(botName);
    if (stem.empty()) stem = kFallbackStem;
    return Fit(kDerivedFolder, stem, ending, fieldSize);
}

std::string ProposedMainFile(const char* botName, std::size_t fieldSize) {
    // Here the fallback is chosen before cleaning: a name made only of
    // characters that cleaning removes gives the bare "_c.c".
    return Fit("", CleanedName(*botName == '\0' ? kFallbackStem : botName), "_c.c", fieldSize);
}

std::string ProposedModel(const char* botName, std::size_t fieldSize) {
    return Fit("", CleanedName(botName), "", fieldSize);
}

}  // namespace zelk
