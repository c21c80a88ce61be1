// What the directory dialogs say when a folder does not fit its setting.
#pragma once

#include <QString>
#include <string>

#include "platform/prompter.h"
#include "qt/field_limits.h"

namespace zelk {

void TellFolderTooLong(Prompter& prompter, std::size_t maxCharacters);

// True when the text fits; otherwise tells the user and returns false.
bool CheckFolderFits(const PathFieldValidator& limit, const QString& folder, Prompter& prompter);

}  // namespace zelk
