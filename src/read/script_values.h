// The values of the characteristic and weight files, by the game's syntax:
// "skill N { KEY value ... }" sections, and "#define NAME value" lines
// matched by the whole name (GWW_SHOTGUN is never W_SHOTGUN).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/bot_record.h"
#include "read/script_tokens.h"

namespace zelk {

using IsKnownKey = std::function<bool(std::string_view)>;

// A value: a string, a number (a minus sign joined to it), or anything else
// (a name, an expression) that is no number or text of its own.
using ScriptValues = std::map<std::string, Token, std::less<>>;

struct SkillSection {
    bool found = false;
    bool closed = false;
    ScriptValues values;               // known keys, the first value of each
    std::vector<std::string> unknown;  // keys that are no known key, in file order (a few)
};

// The sections of skill 1, 4 and 5 (blocks 0, 1, 2); the first section of a
// number counts.
std::array<SkillSection, kSkillLevels> ReadSkillSections(std::string_view bytes, const IsKnownKey& isKey);

// The "#define NAME value" lines of known names, the first of each name.
ScriptValues ReadDefines(std::string_view bytes, const IsKnownKey& isKey);

}  // namespace zelk
