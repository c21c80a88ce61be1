// zelk-cli import on any JSON document: checked and parsed as the command
// does, then taken into a record. A refused document (not JSON, or refusals)
// leaves the record untouched and says why; an accepted one gives a record
// whose texts end inside their fields, which zelk-cli show prints as the
// same JSON value that was imported, and which imports again identically.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/bot_json.h"
#include "cli/json_limits.h"
#include "fuzz_support.h"

namespace {

using zelk::BotRecord;
using zelk::cli::BotJson;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The command reports a document beyond the limits, or no JSON at all,
    // and writes nothing; whatever passes the check parses (an exception
    // here ends the run as a failure).
    const std::string refusal = zelk::cli::CheckJsonLimits(text);
    if (!refusal.empty()) {
        FUZZ_REQUIRE(refusal.starts_with("File not loaded, "));
        return 0;
    }
    const BotJson json = BotJson::parse(text);

    auto open = std::make_unique<BotRecord>();
    zelk::fuzz::FillRecord(*open, 0x3C);
    auto bot = std::make_unique<BotRecord>(*open);
    const std::vector<std::string> refusals = zelk::cli::BotFromJson(json, *bot);
    if (!refusals.empty()) {
        FUZZ_REQUIRE(zelk::fuzz::SameBytes(*bot, *open));
        for (const std::string& refusal : refusals) FUZZ_REQUIRE(!refusal.empty());
        return 0;
    }
    FUZZ_REQUIRE(zelk::fuzz::TextsEndInFields(*bot));

    // show prints what was imported: the same value, key order aside.
    const BotJson shown = zelk::cli::BotToJson(*bot);
    FUZZ_REQUIRE(nlohmann::json::parse(shown.dump()) == nlohmann::json::parse(text));

    auto again = std::make_unique<BotRecord>();
    zelk::fuzz::FillRecord(*again, 0x77);
    FUZZ_REQUIRE(zelk::cli::BotFromJson(shown, *again).empty());
    FUZZ_REQUIRE(zelk::fuzz::SameBytes(*again, *bot));
    return 0;
}
