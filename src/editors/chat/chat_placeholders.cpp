/*
 * Looks up a situation by its display name, collects the placeholders given for it and formats
 * them for a list.
 */
#include "editors/chat/chat_placeholders.h"

#include <algorithm>

#include "core/chat_types.h"

namespace zelk {

std::vector<const ChatPlaceholder*> OfferedPlaceholders(std::string_view displayName) {
    const ChatType* type = FindChatTypeByDisplayName(displayName);
    if (type == nullptr) return {};
    std::vector<const ChatPlaceholder*> offered = PlaceholdersGiven(*type);
    // Only the pointers in this local vector move, not the placeholders they refer to.
    std::sort(offered.begin(), offered.end(),
              [](const ChatPlaceholder* a, const ChatPlaceholder* b) { return a->name < b->name; });
    return offered;
}

std::string PlaceholderLabel(const ChatPlaceholder& placeholder) {
    return std::string(placeholder.name) + " (" + std::string(placeholder.meaning) + ")";
}

}  // namespace zelk
