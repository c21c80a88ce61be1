// Why Create source did not write the bot, and the message it shows for
// each: a bot without the texts the files are named by, or a file of a kind
// that could not be opened or written.
#pragma once

namespace zelk {

enum class [[nodiscard]] GenerationResult : int {
    Ok = 0,
    MainFileOpenFailed = 11,
    MainFileWriteFailed = 12,
    NoBotName = 14,
    NoBotGender = 15,
    NoMainFile = 16,
    WeaponFileOpenFailed = 21,
    WeaponFileWriteFailed = 22,
    ItemFileOpenFailed = 31,
    ItemFileWriteFailed = 32,
    ChatFileOpenFailed = 41,
    ChatFileWriteFailed = 42,
    BotEntryOpenFailed = 51,
    BotEntryWriteFailed = 52,
};

// The message of a failure code, or nullptr for a code that counts as
// success (0 and every code not in the table).
const char* GenerationFailureMessage(GenerationResult code);

}  // namespace zelk
