#include "platform/console_prompter.h"

#include <utility>

namespace zelk {

void ConsolePrompter::Message(const std::string& text, const std::string&) { messages_.push_back(text); }

void ConsolePrompter::Warning(std::string text) { warnings_.push_back(std::move(text)); }

bool ConsolePrompter::AskYesNo(const std::string& text, const std::string&) {
    questions_.push_back(text);
    return answerYes_;
}

SaveChangesAnswer ConsolePrompter::AskSaveChanges(const std::string& text, const std::string&) {
    questions_.push_back(text);
    return answerYes_ ? SaveChangesAnswer::Discard : SaveChangesAnswer::Cancel;
}

// The options are ignored, so neither the suggested name nor the overwrite question has any effect
// here.
std::optional<std::string> ConsolePrompter::SaveFileName(const FileDialogOptions&) { return filePath_; }

std::optional<std::string> ConsolePrompter::OpenFileName(const FileDialogOptions&) { return filePath_; }

std::string ConsolePrompter::BrowseForFolder(const std::string&) { return {}; }

}  // namespace zelk
