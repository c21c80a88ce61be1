#include "core/game_file_kinds.h"

#include <iterator>

namespace zelk {
namespace {

constexpr GameFileKindFacts kKinds[] = {
    {GameFileKind::Characteristic, 'c', FieldId::main_file, FieldGroup::Characteristic},
    {GameFileKind::WeaponWeights, 'w', FieldId::weapon_file, FieldGroup::WeaponWeight},
    {GameFileKind::ItemWeights, 'i', FieldId::item_file, FieldGroup::ItemWeight},
    {GameFileKind::Chat, 't', FieldId::chat_file, FieldGroup::Chat},
};

constexpr bool KindsFollowTheirEnum() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        if (kKinds[i].kind != static_cast<GameFileKind>(i)) return false;
    }
    return true;
}
static_assert(KindsFollowTheirEnum(), "a file kind's row stands out of order");

}  // namespace

std::span<const GameFileKindFacts> GameFileKinds() { return kKinds; }

const GameFileKindFacts* KindNamedBy(FieldId field) {
    for (const GameFileKindFacts& facts : kKinds) {
        if (facts.nameField == field) return &facts;
    }
    return nullptr;
}

}  // namespace zelk
