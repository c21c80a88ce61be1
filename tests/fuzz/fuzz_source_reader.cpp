// Reading the game's files back, on any set of files. One input is split at
// every line "%%" into the files of a game folder:
//
//   scripts/z.bot, botfiles/bots/z_c.c, z_i.c, z_w.c and z_t.c
//
// (missing parts are missing files). The reader follows the names inside the
// files, so an input may also name one file for several levels, or files
// that are not there. Whatever it reads, the result is one of the reader's
// codes; on failure the open bot is untouched, on success every text of the
// new bot ends inside its field.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_support.h"
#include "read/bot_source_reader.h"

namespace {

using zelk::BotRecord;

constexpr std::array<const char*, 5> kFiles = {
    "scripts/z.bot", "botfiles/bots/z_c.c", "botfiles/bots/z_i.c", "botfiles/bots/z_w.c", "botfiles/bots/z_t.c",
};

// A part ends with the line feed before a line "%%"; the next begins behind
// that line.
constexpr std::string_view kSeparator = "\n%%\n";

// A result the reader defines, and a level only with a level's file.
bool IsReaderOutcome(const zelk::SourceRead& outcome) {
    using zelk::SourceReadResult;
    const auto code = static_cast<int>(outcome.code);
    if (code < 0 || code > static_cast<int>(SourceReadResult::NameOutsideFolder)) return false;
    const bool levelFile = outcome.code == SourceReadResult::ItemWeightsNotOpened ||
                           outcome.code == SourceReadResult::WeaponWeightsNotOpened ||
                           outcome.code == SourceReadResult::ChatFileNotOpened;
    return levelFile ? outcome.level >= 0 && outcome.level < zelk::kSkillLevels : outcome.level == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path game = zelk::fuzz::ScratchFolder::Path() / "game";
    std::string_view input(reinterpret_cast<const char*>(data), size);
    bool partsLeft = true;
    for (const char* name : kFiles) {
        const std::filesystem::path path = game / name;
        if (!partsLeft) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            continue;
        }
        std::size_t end = input.find(kSeparator);
        partsLeft = end != std::string_view::npos;
        zelk::fuzz::WriteBytes(path, partsLeft ? input.substr(0, end + 1) : input);
        if (partsLeft) input.remove_prefix(end + kSeparator.size());
    }

    auto open = std::make_unique<BotRecord>();
    zelk::fuzz::FillRecord(*open, 0x3C);
    auto bot = std::make_unique<BotRecord>(*open);
    const zelk::SourceRead outcome = zelk::ReadBotSourceReport(*bot, (game / kFiles[0]).string());
    FUZZ_REQUIRE(IsReaderOutcome(outcome));
    if (outcome.code == zelk::SourceReadResult::Read) {
        FUZZ_REQUIRE(zelk::fuzz::TextsEndInFields(*bot));
    } else {
        FUZZ_REQUIRE(zelk::fuzz::SameBytes(*bot, *open));
        FUZZ_REQUIRE(outcome.leftOut.empty());
    }
    if (outcome.code == zelk::SourceReadResult::SeveralEntries) FUZZ_REQUIRE(outcome.entryNames.size() > 1);
    return 0;
}
