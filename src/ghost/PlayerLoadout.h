#pragma once

#include "ghost/InventoryItemType.h"

#include <string>

namespace vellora {

/// The ids of the items that a skier wears; empty where he wears none.
struct PlayerLoadout {
    std::string HelmetGUID;
    std::string GogglesGUID;
    std::string SuitGUID;
    std::string SkisGUID;
    std::string GlovesGUID;
    std::string TauntGUID;
    std::string TrailGUID;
    std::string MedalGUID;
    std::string IconGUID;

    /// Empty for SkiPass and Head, which have no slot.
    const std::string& GetItemId(InventoryItemType type) const;
    /// Does nothing for a type without a slot.
    void SetItemId(InventoryItemType type, std::string id);

    bool operator==(const PlayerLoadout&) const = default;
};

} // namespace vellora
