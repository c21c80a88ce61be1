#include "generate/generation_codes.h"

namespace zelk {
namespace {

struct CodeMessage {
    GenerationResult code;
    const char* text;
};

constexpr CodeMessage kFailures[] = {
    {kMainFileOpenFailed, "Source not created, error opening main file"},
    {kMainFileWriteFailed, "Source not created, error writing main file"},
    {kNoBotName, "You need a name for this Bot"},
    {kNoBotGender, "You need a gender for this Bot"},
    {kNoMainFile, "You need a main file for this Bot (Main info file button)"},
    {kWeaponFileOpenFailed, "Source not created, error opening weapon weights file"},
    {kWeaponFileWriteFailed, "Source not created, error writing weapon weights file"},
    {kItemFileOpenFailed, "Source not created, error opening item weights file"},
    {kItemFileWriteFailed, "Source not created, error writing item weights file"},
    {kChatFileOpenFailed, "Source not created, error opening chat convos file"},
    {kChatFileWriteFailed, "Source not created, error writing chat convos file"},
    {kBotEntryOpenFailed, "Source not created, error opening .bot file"},
    {kBotEntryWriteFailed, "Source not created, error writing .bot file"},
};

}  // namespace

const char* GenerationFailureMessage(GenerationResult code) {
    for (const CodeMessage& failure : kFailures) {
        if (failure.code == code) return failure.text;
    }
    return nullptr;
}

}  // namespace zelk
