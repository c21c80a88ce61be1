// The trial report as text.
#include <string>

#include "trial/trial_report.h"

namespace zelk {
namespace {

constexpr std::size_t kSituationsPerLine = 4;

std::string SkillList(const TrialReport& report) {
    std::string list;
    for (const SkillReport& skill : report.skills) list += (list.empty() ? "" : ", ") + std::to_string(skill.skill);
    return list;
}

void AddSkillLines(const SkillReport& skill, std::vector<std::string>& lines) {
    lines.push_back("Skill " + std::to_string(skill.skill) + ": " + (skill.problems.empty() ? "passed" : "FAILED"));
    for (const FileCheck& file : skill.files) {
        lines.push_back("  " + file.role + " " + file.path + ": " + (file.loaded ? "loaded" : "NOT loaded"));
    }
    lines.push_back(std::string("  entered the game: ") + (skill.entered ? "yes" : "no"));
    if (!skill.chats.empty()) {
        lines.push_back("  chat lines, held by the game / written:");
        std::string row;
        for (std::size_t i = 0; i < skill.chats.size(); ++i) {
            const ChatCheck& chat = skill.chats[i];
            if (!row.empty()) row += ", ";
            row += chat.type + " " + (chat.held < 0 ? std::string("-") : std::to_string(chat.held)) + "/" +
                   std::to_string(chat.written);
            if ((i + 1) % kSituationsPerLine == 0 || i + 1 == skill.chats.size()) {
                lines.push_back("    " + row);
                row.clear();
            }
        }
    }
    for (const std::string& problem : skill.problems) lines.push_back("  Problem: " + problem);
}

}  // namespace

std::vector<std::string> ReportLines(const TrialReport& report) {
    std::vector<std::string> lines;
    if (!report.server.empty()) {
        lines.push_back("Game server: " + report.server + (report.map.empty() ? "" : ", map " + report.map));
    }
    for (const SkillReport& skill : report.skills) AddSkillLines(skill, lines);
    for (const std::string& problem : report.problems) lines.push_back("Problem: " + problem);
    if (!report.lastLines.empty()) {
        lines.push_back("The server's last lines:");
        for (const std::string& line : report.lastLines) lines.push_back("  " + line);
    }
    lines.push_back(ReportSummary(report));
    return lines;
}

std::string ReportSummary(const TrialReport& report) {
    if (report.Passed())
        return "The bot passed in the game at skill" + std::string(report.skills.size() > 1 ? "s " : " ") +
               SkillList(report) + ".";
    std::string first;
    if (!report.problems.empty()) first = report.problems.front();
    for (const SkillReport& skill : report.skills) {
        if (first.empty() && !skill.problems.empty()) first = skill.problems.front();
    }
    if (first.empty()) first = "nothing was tried";
    first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
    // Without any skill tried, the bot itself did not fail.
    return std::string(report.skills.empty() ? "The bot could not be tried in the game: "
                                             : "The bot failed in the game: ") +
           first + ".";
}

}  // namespace zelk
