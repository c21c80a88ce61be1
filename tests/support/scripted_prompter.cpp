/*
 * Answers the program's prompts from queues that a test fills beforehand, and records what was
 * asked. Each question is recorded before its queue is looked at, so unanswered ones are kept too.
 * An empty queue gives the declining answer: no, Cancel, no file or an empty folder.
 */
#include "support/scripted_prompter.h"

namespace zelk::test {

void ScriptedPrompter::Message(const std::string& text, const std::string& caption) {
    messages.push_back({text, caption});
}

bool ScriptedPrompter::AskYesNo(const std::string& text, const std::string& caption) {
    questions.push_back({text, caption});
    if (yesNoAnswers.empty()) return false;
    bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

SaveChangesAnswer ScriptedPrompter::AskSaveChanges(const std::string& text, const std::string& caption) {
    saveChangesQuestions.push_back({text, caption});
    if (saveChangesAnswers.empty()) return SaveChangesAnswer::Cancel;
    SaveChangesAnswer answer = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompter::SaveFileName(const FileDialogOptions& options) {
    saveDialogs.push_back(options);
    // Save and open dialogs draw on the same queue, so a test must queue its file answers in the
    // order in which the dialogs of both kinds appear.
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompter::OpenFileName(const FileDialogOptions& options) {
    openDialogs.push_back(options);
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::string ScriptedPrompter::BrowseForFolder(const std::string& title) {
    folderTitles.push_back(title);
    if (folderAnswers.empty()) return {};
    std::string answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

// Copies the texts in the order shown and drops the captions; questions are not included, so a
// test can compare the whole list with the messages it expects.
std::vector<std::string> ScriptedPrompter::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Shown& shown : messages) texts.push_back(shown.text);
    return texts;
}

}  // namespace zelk::test
