// The result codes of the writers of the game's files and the message that
// Create source shows for each failure. 0 is success; x1 means the file could
// not be opened, x2 that a write, the flush or the close failed.
#pragma once

namespace zelk {

inline constexpr int kGenerationOk = 0;
inline constexpr int kMainFileOpenFailed = 11;
inline constexpr int kMainFileWriteFailed = 12;
inline constexpr int kNoBotName = 14;
inline constexpr int kNoBotGender = 15;
inline constexpr int kNoMainFile = 16;
inline constexpr int kWeaponFileOpenFailed = 21;
inline constexpr int kWeaponFileWriteFailed = 22;
inline constexpr int kItemFileOpenFailed = 31;
inline constexpr int kItemFileWriteFailed = 32;
inline constexpr int kChatFileOpenFailed = 41;
inline constexpr int kChatFileWriteFailed = 42;
inline constexpr int kBotEntryOpenFailed = 51;
inline constexpr int kBotEntryWriteFailed = 52;

// The message of a failure code, or nullptr for a code that counts as
// success (0 and every code not in the table).
const char* GenerationFailureMessage(int code);

}  // namespace zelk
