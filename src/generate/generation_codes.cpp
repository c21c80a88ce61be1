#include "generate/generation_codes.h"

namespace zelk {
namespace {

struct CodeMessage {
    GenerationResult code;
    const char* text;
};

constexpr CodeMessage kFailures[] = {
    {GenerationResult::MainFileOpenFailed, "Source not created, error opening main file"},
    {GenerationResult::MainFileWriteFailed, "Source not created, error writing main file"},
    {GenerationResult::NoBotName, "You need a name for this Bot"},
    {GenerationResult::NoBotGender, "You need a gender for this Bot"},
    {GenerationResult::NoMainFile, "You need a main file for this Bot (Main info file button)"},
    {GenerationResult::WeaponFileOpenFailed, "Source not created, error opening weapon weights file"},
    {GenerationResult::WeaponFileWriteFailed, "Source not created, error writing weapon weights file"},
    {GenerationResult::ItemFileOpenFailed, "Source not created, error opening item weights file"},
    {GenerationResult::ItemFileWriteFailed, "Source not created, error writing item weights file"},
    {GenerationResult::ChatFileOpenFailed, "Source not created, error opening chat convos file"},
    {GenerationResult::ChatFileWriteFailed, "Source not created, error writing chat convos file"},
    {GenerationResult::BotEntryOpenFailed, "Source not created, error opening .bot file"},
    {GenerationResult::BotEntryWriteFailed, "Source not created, error writing .bot file"},
};

}  // namespace

// The text returned is a string literal, so it stays valid and the caller must not free it.
const char* GenerationFailureMessage(GenerationResult code) {
    for (const CodeMessage& failure : kFailures) {
        if (failure.code == code) return failure.text;
    }
    return nullptr;
}

}  // namespace zelk
