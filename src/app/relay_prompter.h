// A Prompter that passes everything on to another and keeps the last
// message shown, so that the main window's status bar can repeat a result
// after its message box is gone.
#pragma once

#include <string>
#include <utility>

#include "platform/prompter.h"

namespace zelk {

class RelayPrompter : public Prompter {
public:
    explicit RelayPrompter(Prompter& next) : m_next(next) {}

    void Message(const std::string& text, const std::string& caption = {}) override {
        ++m_count;
        m_last = text;
        m_next.Message(text, caption);
    }
    void Warning(std::string text) override { m_next.Warning(std::move(text)); }
    bool AskYesNo(const std::string& text, const std::string& caption) override {
        return m_next.AskYesNo(text, caption);
    }
    SaveChangesAnswer AskSaveChanges(const std::string& text, const std::string& caption) override {
        return m_next.AskSaveChanges(text, caption);
    }
    std::optional<std::string> SaveFileName(const FileDialogOptions& options) override {
        return m_next.SaveFileName(options);
    }
    std::optional<std::string> OpenFileName(const FileDialogOptions& options) override {
        return m_next.OpenFileName(options);
    }
    std::string BrowseForFolder(const std::string& title) override { return m_next.BrowseForFolder(title); }
    std::string PathText(const std::string& path) const override { return m_next.PathText(path); }

    // How many messages were shown, and the last one (empty text when there
    // is none).
    int Shown() const { return m_count; }
    const std::string& Last() const { return m_last; }

private:
    Prompter& m_next;
    int m_count = 0;
    std::string m_last;
};

}  // namespace zelk
