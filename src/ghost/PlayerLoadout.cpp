/*
 * Maps an item type to the loadout field that holds its id. Getter and setter share SlotOf, so
 * they can't disagree about which types have a slot.
 */
#include "ghost/PlayerLoadout.h"

namespace vellora {
namespace {

using Slot = std::string PlayerLoadout::*;

// Gives a pointer to member, which fits any loadout and is null without a slot.
Slot SlotOf(InventoryItemType type) {
    switch (type) {
        case InventoryItemType::Helmet: return &PlayerLoadout::HelmetGUID;
        case InventoryItemType::Goggles: return &PlayerLoadout::GogglesGUID;
        case InventoryItemType::Suit: return &PlayerLoadout::SuitGUID;
        case InventoryItemType::Ski: return &PlayerLoadout::SkisGUID;
        case InventoryItemType::Gloves: return &PlayerLoadout::GlovesGUID;
        case InventoryItemType::Taunt: return &PlayerLoadout::TauntGUID;
        case InventoryItemType::Trail: return &PlayerLoadout::TrailGUID;
        case InventoryItemType::Medal: return &PlayerLoadout::MedalGUID;
        case InventoryItemType::Icon: return &PlayerLoadout::IconGUID;
        // A new item type also lands here until it gets a case.
        default: return nullptr;
    }
}

} // namespace

const std::string& PlayerLoadout::GetItemId(InventoryItemType type) const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string NoItem;
    const Slot slot = SlotOf(type);
    return slot != nullptr ? this->*slot : NoItem;
}

void PlayerLoadout::SetItemId(InventoryItemType type, std::string id) {
    if (const Slot slot = SlotOf(type)) {
        this->*slot = std::move(id);
    }
}

} // namespace vellora
