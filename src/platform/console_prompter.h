// The Prompter of the command-line tool. It prints nothing itself: it keeps
// the messages it is shown, so that the tool prints a command's texts to
// stdout on success and to stderr on failure. File dialogs are answered with
// a preset path, questions with a preset answer; no folder is ever picked.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prompter.h"

namespace zelk {

class ConsolePrompter : public Prompter {
public:
    ConsolePrompter() = default;
    explicit ConsolePrompter(std::optional<std::string> filePath, bool answerYes = false)
        : filePath_(std::move(filePath)), answerYes_(answerYes) {}

    void Message(const std::string& text, const std::string& caption = {}) override;
    void Warning(std::string text) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    // Yes to questions answers Discard (the tool never keeps unsaved work),
    // otherwise Cancel.
    SaveChangesAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    std::optional<std::string> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> OpenFileName(const FileDialogOptions& options) override;
    std::string BrowseForFolder(const std::string& title) override;
    // The console shows a path byte for byte.
    std::string PathText(const std::string& path) const override { return path; }

    // The texts shown, in order.
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    const std::vector<std::string>& Questions() const { return questions_; }

private:
    std::optional<std::string> filePath_;  // nothing: every file dialog is cancelled
    bool answerYes_ = false;
    std::vector<std::string> messages_;
    std::vector<std::string> warnings_;
    std::vector<std::string> questions_;
};

}  // namespace zelk
