// The texts that name the bot's project file: the window title and the
// question before unsaved changes are lost.
#pragma once

#include <QString>
#include <string>

namespace zelk {

// "tom.zlk - Zelk", "tom.zlk* - Zelk" with changes.
QString MainWindowTitle(const QString& displayName, bool changed);

// "Save changes to tom.zlk?"
std::string SaveChangesQuestion(const QString& displayName);

}  // namespace zelk
