/*
 * Derives an item's displayed type name and its colour.
 */
#pragma once

#include "progression/inventory/ItemDefinition.h"
#include "ui/common/Theme.h"

namespace vellora {

/// "Helmet".
inline engine::LocalizedString ItemTypeName(InventoryItemType type) {
    // The enum's text is part of the key, so renaming it changes which entry is looked up.
    return engine::LocalizedString("Item Type: " + std::string(ToString(type)));
}

constexpr engine::Color RarityColor(ItemRarity rarity) {
    return rarity == ItemRarity::Legendary ? Theme::Gold : rarity == ItemRarity::Rare ? Theme::Glacier : Theme::Muted;
}

} // namespace vellora
