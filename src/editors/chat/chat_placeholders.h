// The placeholders that the chat responses editor offers for a situation.
// Only the ones whose value the game fills in for that situation are
// offered; the chat file writer converts every placeholder wherever it
// stands.
#pragma once

#include <string_view>
#include <vector>

namespace zelk {

// The placeholders offered for the situation with this display name
// ("Game Enter"), sorted alphabetically; empty for a name that is no
// situation's (exact, case-sensitive comparison).
std::vector<std::string_view> OfferedPlaceholders(std::string_view displayName);

}  // namespace zelk
