// The placeholders that the chat responses editor offers for a situation:
// exactly those whose value the game fills in there. The chat file writer
// converts every placeholder wherever it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/chat_placeholders.h"

namespace zelk {

// The placeholders offered for the situation with this display name
// ("Game Enter"), sorted alphabetically by name; empty for a name that is no
// situation's (exact, case-sensitive comparison).
std::vector<const ChatPlaceholder*> OfferedPlaceholders(std::string_view displayName);

// How the list shows a placeholder: its name and what the game fills in,
// "#BOT_NAME# (the bot itself)".
std::string PlaceholderLabel(const ChatPlaceholder& placeholder);

}  // namespace zelk
