// The warnings of generate and pack: printed on stderr after the success
// message (exit 0), or, with --strict, a refusal before anything is written.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"

namespace zelk::cli {

void AddStrictOption(CLI::App& command, bool& strict);

// With strict set and warnings to give: prints them and the refusal on
// stderr and returns true; the command then writes nothing and exits 1.
bool RefusedAsStrict(bool strict, const BotRecord& bot, const AppSettings& settings);

// The warnings on stderr, their record texts (Latin-1) as UTF-8.
void ReportWarnings(const std::vector<std::string>& warnings);

}  // namespace zelk::cli
