/*
 * Checks a folder text against a field's limit and, when it is too long, tells the user how many
 * characters are allowed, not counting the separator.
 */
#include "app/folder_texts.h"

namespace zelk {

void TellFolderTooLong(Prompter& prompter, std::size_t maxCharacters) {
    prompter.Message("This folder's path is too long: it may have at most " + std::to_string(maxCharacters) +
                     " characters");
}

bool CheckFolderFits(const PathFieldValidator& limit, const QString& folder, Prompter& prompter) {
    if (limit.Fits(folder)) return true;
    TellFolderTooLong(prompter, limit.MaxBytesWithoutSeparator());
    return false;
}

}  // namespace zelk
