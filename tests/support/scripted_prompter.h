// A Prompter that answers from queues and records what it was shown.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace zelk::test {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        std::string text;
        std::string caption;
    };

    void Message(const std::string& text, const std::string& caption = {}) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    SaveChangesAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    std::optional<std::string> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> OpenFileName(const FileDialogOptions& options) override;
    std::string BrowseForFolder(const std::string& title) override;

    // Answers, taken in order. An empty queue answers No / Cancel / "".
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<std::string> folderAnswers;
    std::deque<SaveChangesAnswer> saveChangesAnswers;  // empty: Cancel

    // What was shown, in order.
    std::vector<Shown> messages;
    std::vector<Shown> questions;
    std::vector<Shown> saveChangesQuestions;
    std::vector<FileDialogOptions> saveDialogs;
    std::vector<FileDialogOptions> openDialogs;
    std::vector<std::string> folderTitles;

    // The texts of the messages only.
    std::vector<std::string> MessageTexts() const;
};

}  // namespace zelk::test
