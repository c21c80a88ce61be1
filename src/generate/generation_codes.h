// Why Create source did not write the bot, and the message it shows for
// each: a bot without the texts the files are named by, or a file of a kind
// that could not be opened or written.
#pragma once

namespace zelk {

enum class [[nodiscard]] GenerationResult{
    Ok,
    MainFileOpenFailed,
    MainFileWriteFailed,
    NoBotName,
    NoBotGender,
    NoMainFile,
    WeaponFileOpenFailed,
    WeaponFileWriteFailed,
    ItemFileOpenFailed,
    ItemFileWriteFailed,
    ChatFileOpenFailed,
    ChatFileWriteFailed,
    BotEntryOpenFailed,
    BotEntryWriteFailed,
};

// The message of a failure, or nullptr for Ok.
const char* GenerationFailureMessage(GenerationResult code);

}  // namespace zelk
