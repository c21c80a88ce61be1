// The project file (.zlk) and the default bot (defbot.ini): the raw 68532-byte
// image of a BotRecord.
#pragma once

#include <string>

#include "core/bot_record.h"

namespace zelk {

inline constexpr int kProjectFileOk = 0;
inline constexpr int kProjectFileCannotOpen = 1;  // not created / not opened
inline constexpr int kProjectFileShort = 2;       // not all bytes written / read

// What a writer that waited in vain for another program's lock on the
// project file says (see platform/file_lock.h).
inline constexpr char kProjectFileBusyMessage[] = "File not saved, the file is in use by another program";

// Replaces the file atomically; on failure the old file stays as it was.
int WriteProjectFile(const BotRecord& bot, const std::string& path);

// Reads the first 68532 bytes of a regular file (or a link to one); anything
// else cannot be opened. On any failure the record is left exactly as
// it was; on success every text of the loaded record ends inside its field.
int ReadProjectFile(BotRecord& bot, const std::string& path);

}  // namespace zelk
