// A stranger's package (.pk3) as the only one in a game folder: any bytes,
// a broken archive, members named to climb out or claiming other sizes.
// The package is listed and every bot it offers is read from it. Whatever
// it holds, nothing is written outside the folder, every member named in
// the report is named by its package, a bot read keeps every text inside
// its field, and a bot refused is left untouched.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "fuzz_support.h"
#include "package/game_bots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path game = zelk::fuzz::ScratchFolder::Path() / "game";
    std::error_code ignored;
    fs::remove_all(game, ignored);
    zelk::fuzz::WriteBytes(game / "z.pk3", std::string_view(reinterpret_cast<const char*>(data), size));

    std::string problem;
    auto view = zelk::GameFolderView::OfFolder(game.string(), problem);
    FUZZ_REQUIRE(view != nullptr);
    const zelk::GameBots bots = zelk::ListGameBots(*view);
    for (const std::string& line : bots.leftOut)
        FUZZ_REQUIRE(line.rfind("z.pk3", 0) == 0 || line.find(" (z.pk3)") != std::string::npos);

    auto open = std::make_unique<zelk::BotRecord>();
    zelk::fuzz::FillRecord(*open, 0x3C);
    for (const zelk::GameBot& offered : bots.bots) {
        FUZZ_REQUIRE(offered.origin == "z.pk3");
        auto bot = std::make_unique<zelk::BotRecord>(*open);
        const zelk::SourceRead outcome = zelk::ReadGameBot(*bot, *view, bots, offered.name);
        if (outcome.code == zelk::SourceReadResult::Read) {
            FUZZ_REQUIRE(zelk::fuzz::TextsEndInFields(*bot));
        } else {
            FUZZ_REQUIRE(zelk::fuzz::SameBytes(*bot, *open));
        }
    }
    // Nothing was unpacked: the folder holds the package alone.
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(game)) entries += entry.path().filename() == "z.pk3" ? 0 : 1;
    FUZZ_REQUIRE(entries == 0);
    return 0;
}
