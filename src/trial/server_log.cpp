#include "trial/server_log.h"

#include <algorithm>
#include <charconv>
#include <cctype>

#include "read/ascii_case.h"

namespace zelk {
namespace {

constexpr std::size_t kLongestLine = 4096;  // longer lines are cut: the game prints none
constexpr std::size_t kLinesKept = 12;
// A server that prints without end fills no memory: of each list only the
// first entries are kept (the game prints 28 situations, a few files and errors).
constexpr std::size_t kMostKept = 64;

template <typename List, typename Item>
void Keep(List& list, Item&& item) {
    if (list.size() < kMostKept) list.push_back(std::forward<Item>(item));
}
constexpr std::string_view kMapMissing = "Can't find map";

// A whole decimal number at the start of the text; the rest is left in it.
bool TakeNumber(std::string_view& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// "TYPE has N chat lines"
bool ParseChatCount(std::string_view line, std::string& type, int& count) {
    constexpr std::string_view kHas = " has ";
    constexpr std::string_view kLines = " chat lines";
    const std::size_t has = line.find(kHas);
    if (has == std::string_view::npos || has == 0 || !line.ends_with(kLines)) return false;
    const std::string_view name = line.substr(0, has);
    if (!std::all_of(name.begin(), name.end(),
                     [](char ch) { return std::islower(static_cast<unsigned char>(ch)) || ch == '_'; })) {
        return false;
    }
    std::string_view number = line.substr(has + kHas.size());
    number.remove_suffix(kLines.size());
    if (!TakeNumber(number, count) || !number.empty()) return false;
    type = std::string(name);
    return true;
}

// The game's error and warning lines.
bool IsErrorLine(std::string_view line) {
    return line.starts_with("Error:") || line.starts_with("Fatal:") || line.starts_with("WARNING:") ||
           line.starts_with(kMapMissing) || line.find("Can't use keys or values with a") != std::string_view::npos;
}

// "ClientUserinfoChanged: N ...\skill\ S.00..."
bool ParseUserInfo(std::string_view line, int& client, int& skill) {
    constexpr std::string_view kPrefix = "ClientUserinfoChanged: ";
    if (!line.starts_with(kPrefix)) return false;
    line.remove_prefix(kPrefix.size());
    if (!TakeNumber(line, client)) return false;
    const std::size_t key = line.find("\\skill\\");
    if (key == std::string_view::npos) return false;
    std::string_view value = line.substr(key + 7);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    return TakeNumber(value, skill);
}

}  // namespace

bool SameGameName(std::string_view a, std::string_view b) { return EqualsIgnoringCase(a, b); }

std::string WithoutColourCodes(std::string_view line) {
    std::string clean;
    clean.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '^' && i + 1 < line.size() && std::isalnum(static_cast<unsigned char>(line[i + 1]))) {
            ++i;
            continue;
        }
        clean += line[i];
    }
    return clean;
}

ServerLog::ServerLog(std::string characteristicFile, const std::vector<int>& skills)
    : characteristicFile_(std::move(characteristicFile)) {
    for (int skill : skills) {
        skills_.emplace_back();
        skills_.back().skill = skill;
    }
}

void ServerLog::Feed(std::string_view output) {
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        const std::string_view piece = output.substr(0, end);
        if (partial_.size() < kLongestLine) partial_.append(piece.substr(0, kLongestLine - partial_.size()));
        if (end == std::string_view::npos) return;
        TakeLine(std::move(partial_));
        partial_.clear();
        output.remove_prefix(end + 1);
    }
}

void ServerLog::Finish() {
    if (!partial_.empty()) TakeLine(std::move(partial_));
    partial_.clear();
    if (maybeCount_) KeepChatLine(std::move(*maybeCount_));
    maybeCount_.reset();
}

bool ServerLog::AllDecided() const {
    return std::all_of(skills_.begin(), skills_.end(), [](const SkillLog& skill) { return skill.Decided(); });
}

std::vector<std::string> ServerLog::LastLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < lastLines_.size(); ++i)
        lines.push_back(lastLines_[(lastNext_ + i) % lastLines_.size()]);
    return lines;
}

SkillLog* ServerLog::Current() { return current_ < 0 ? nullptr : &skills_[static_cast<std::size_t>(current_)]; }

SkillLog* ServerLog::NextUnstarted() {
    for (SkillLog& skill : skills_) {
        if (!skill.started && !skill.Decided()) return &skill;
    }
    return nullptr;
}

SkillLog* ServerLog::OfClient(int client) {
    for (SkillLog& skill : skills_) {
        if (skill.client == client && !skill.Decided()) return &skill;
    }
    return nullptr;
}

bool ServerLog::KnownClient(int client) const {
    return std::any_of(skills_.begin(), skills_.end(),
                       [client](const SkillLog& skill) { return skill.client == client; });
}

void ServerLog::TakeSkillStart(int skill) {
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        if (skills_[i].skill == skill && !skills_[i].started && !skills_[i].Decided()) {
            skills_[i].started = true;
            current_ = static_cast<int>(i);
            return;
        }
    }
    current_ = -1;  // a bot this run did not ask for
}

// "TYPE has N chat lines" while a bot is being set up: the lines of that
// situation follow, after a line of dashes.
bool ServerLog::StartChatList(const std::string& line) {
    SkillLog* skill = Current();
    std::string type;
    int count = 0;
    if (!skill || skill->Decided() || !ParseChatCount(line, type, count)) return false;
    Keep(skill->chats, HeldChat{type, count, {}});
    awaitingDashes_ = true;
    chatLinesLeft_ = count;
    return true;
}

void ServerLog::KeepChatLine(std::string raw) {
    --chatLinesLeft_;
    SkillLog* skill = Current();
    if (skill && !skill->chats.empty()) Keep(skill->chats.back().printed, std::move(raw));
}

// The dashes and the lines of the situation named last; true when the line was one of them.
bool ServerLog::TakeChatLine(const std::string& raw) {
    constexpr std::string_view kDashes = "-------------------";
    if (maybeCount_) {
        std::string candidate = std::move(*maybeCount_);
        maybeCount_.reset();
        if (raw.starts_with(kDashes)) {
            // The next situation's count after fewer lines than counted.
            chatLinesLeft_ = 0;
            if (StartChatList(WithoutColourCodes(candidate))) awaitingDashes_ = false;
            return true;
        }
        KeepChatLine(std::move(candidate));
    }
    if (awaitingDashes_) {
        awaitingDashes_ = false;
        if (raw.starts_with(kDashes)) return true;
        chatLinesLeft_ = 0;  // not the game's layout: the line is read as any other
        return false;
    }
    if (chatLinesLeft_ <= 0) return false;
    std::string type;
    int count = 0;
    if (ParseChatCount(WithoutColourCodes(raw), type, count)) {
        maybeCount_ = raw;
        return true;
    }
    KeepChatLine(raw);
    return true;
}

void ServerLog::TakeLine(std::string raw) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (lastLines_.size() < kLinesKept) {
        lastLines_.push_back(raw);
    } else {
        lastLines_[lastNext_] = raw;
        lastNext_ = (lastNext_ + 1) % kLinesKept;
    }
    if (TakeChatLine(raw)) return;

    const std::string line = WithoutColourCodes(raw);
    if (line.starts_with("------- BotLib Initialization")) botLibrary_ = true;

    constexpr std::string_view kSkillStart = "loaded skill ";
    if (line.starts_with(kSkillStart)) {
        std::string_view rest = std::string_view(line).substr(kSkillStart.size());
        int skill = 0;
        if (TakeNumber(rest, skill) && rest.starts_with(" from ") &&
            SameGameName(rest.substr(6), characteristicFile_)) {
            TakeSkillStart(skill);
        }
        return;
    }

    if (StartChatList(line)) return;
    SkillLog* skill = Current();
    if (skill && skill->Decided()) skill = nullptr;
    if (skill && line.starts_with("loaded ")) {
        const std::string_view rest = std::string_view(line).substr(7);
        const std::size_t from = rest.find(" from ");
        if (from == std::string_view::npos)
            Keep(skill->loadedFiles, std::string(rest));
        else
            Keep(skill->loadedChats, std::pair(std::string(rest.substr(0, from)), std::string(rest.substr(from + 6))));
        return;
    }
    if (line.find("BotAISetupClient failed") != std::string::npos) {
        if (skill) skill->setupFailed = true;
        return;
    }
    int client = -1;
    int userSkill = 0;
    if (ParseUserInfo(line, client, userSkill)) {
        if (skill && userSkill == skill->skill) {
            skill->client = client;
        } else if (SkillLog* next = NextUnstarted();
                   !skill && next && next->skill == userSkill && !KnownClient(client)) {
            next->otherBot = true;
            next->client = client;
        }
        return;
    }
    constexpr std::string_view kBegin = "ClientBegin: ";
    if (line.starts_with(kBegin)) {
        std::string_view rest = std::string_view(line).substr(kBegin.size());
        if (TakeNumber(rest, client)) {
            if (SkillLog* began = OfClient(client)) began->entered = true;
        }
        return;
    }
    if (!IsErrorLine(line)) return;
    // A bot the game does not know is refused before any file is loaded.
    if (line.find("Error: Bot '") == 0 && line.ends_with("' not defined")) {
        if (SkillLog* refused = NextUnstarted()) {
            Keep(refused->errors, line);
            refused->setupFailed = true;
            return;
        }
    }
    if (skill) {
        Keep(skill->errors, line);
        return;
    }
    Keep(otherErrors_, line);
    if (line.starts_with(kMapMissing)) gaveUp_ = true;
}

}  // namespace zelk
