// Small pieces shared by the writers of the game's files: the stored
// integers as the game's decimal texts, file names and folder paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/field_text.h"
#include "core/record_fields.h"

namespace zelk {

// Appends a stored integer as the game reads it: plain in decimal,
// hundredths with two decimals, thousandths with three (1750 thousandths
// give "1.750", 0 gives "0.000", -250 gives "-0.250"). Exact on the integer,
// so it equals printing stored / scale with "%.2f" or "%.3f".
void AppendScaled(std::string& out, std::int32_t stored, Scale scale);

// ".c" appended when the name does not already end in it.
std::string WithDotC(std::string name);

// Appends "name" and a separator to a folder path.
void AppendFolder(std::string& path, std::string_view name);

// The path's separators made native, in place.
void MakeSeparatorsNative(std::string& path);

}  // namespace zelk
