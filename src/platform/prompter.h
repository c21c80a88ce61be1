// What a command needs of the user: messages, questions, file names and
// folders. The editor answers through message boxes and file dialogs, the
// command-line tool through the console, tests through a script.
//
// Texts are the record's 8-bit (Latin-1) bytes.
#pragma once

#include <optional>
#include <string>

#include "platform/path_display.h"

namespace zelk {

// The options of an open-file or save-file dialog.
struct FileDialogOptions {
    std::string title;          // "Save Your Zelk Bot"
    std::string filter;         // "Zelk Bot Files (*.zlk)|*.zlk||"
    std::string defaultSuffix;  // "zlk" (without the dot)
    std::string suggestedName;  // "mrbot.zlk"; may be empty
    std::string initialFolder;  // may be empty
    bool askBeforeOverwrite = false;
};

// The answers to the question asked before unsaved changes would be lost.
enum class SaveChangesAnswer { Save, Discard, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;

    // A message with only an OK button. An empty caption shows the
    // application's name.
    virtual void Message(const std::string& text, const std::string& caption = {}) = 0;

    // A warning about what was done: shown as a message unless the user
    // interface keeps warnings apart (the command-line tool prints them on
    // stderr).
    virtual void Warning(std::string text) { Message(text); }

    // A question with Yes and No and the warning icon; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;

    // A question with Save, Discard and Cancel ("Save changes to tom.zlk?").
    virtual SaveChangesAnswer AskSaveChanges(const std::string& text, const std::string& caption) = 0;

    // The full path the user chose, or nothing when cancelled.
    virtual std::optional<std::string> SaveFileName(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> OpenFileName(const FileDialogOptions& options) = 0;

    // The folder the user picked, or empty text when cancelled.
    virtual std::string BrowseForFolder(const std::string& title) = 0;

    // A file-system path as a message shows it: as record text for a message
    // box (PathForDisplay); the console prints the path's own bytes.
    virtual std::string PathText(const std::string& path) const { return PathForDisplay(path); }
};

// The application's display name: the caption of messages without one of
// their own.
inline constexpr const char kAppName[] = "Zelk";

}  // namespace zelk
