// The result codes of the writers of the game's files and the message that
// Create source shows for each failure. 0 is success; x1 means the file could
// not be opened, x2 that a write, the flush or the close failed.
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

inline constexpr GenerationResult kGenerationOk = GenerationResult::Ok;
inline constexpr GenerationResult kMainFileOpenFailed = GenerationResult::MainFileOpenFailed;
inline constexpr GenerationResult kMainFileWriteFailed = GenerationResult::MainFileWriteFailed;
inline constexpr GenerationResult kNoBotName = GenerationResult::NoBotName;
inline constexpr GenerationResult kNoBotGender = GenerationResult::NoBotGender;
inline constexpr GenerationResult kNoMainFile = GenerationResult::NoMainFile;
inline constexpr GenerationResult kWeaponFileOpenFailed = GenerationResult::WeaponFileOpenFailed;
inline constexpr GenerationResult kWeaponFileWriteFailed = GenerationResult::WeaponFileWriteFailed;
inline constexpr GenerationResult kItemFileOpenFailed = GenerationResult::ItemFileOpenFailed;
inline constexpr GenerationResult kItemFileWriteFailed = GenerationResult::ItemFileWriteFailed;
inline constexpr GenerationResult kChatFileOpenFailed = GenerationResult::ChatFileOpenFailed;
inline constexpr GenerationResult kChatFileWriteFailed = GenerationResult::ChatFileWriteFailed;
inline constexpr GenerationResult kBotEntryOpenFailed = GenerationResult::BotEntryOpenFailed;
inline constexpr GenerationResult kBotEntryWriteFailed = GenerationResult::BotEntryWriteFailed;

// The message of a failure code, or nullptr for a code that counts as
// success (0 and every code not in the table).
const char* GenerationFailureMessage(GenerationResult code);

}  // namespace zelk
