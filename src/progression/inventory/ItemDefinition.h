#pragma once

#include "engine/localization/LocalizedString.h"
#include "ghost/InventoryItemType.h"

#include <cstdint>

namespace vellora {

namespace engine {
class Localization;
} // namespace engine

class InventoryItem;

enum class ItemRarity { Common, Rare, Legendary };

/// One piece of a skier's outfit, as an asset: load it as an `ItemDefinition` at its `GUID` and cast it to its kind.
class ItemDefinition {
public:
    static constexpr std::string_view VIRTUAL_CURRENCY_KEY = "SH";

    ItemDefinition() = default;
    ItemDefinition(const ItemDefinition&) = delete;
    ItemDefinition& operator=(const ItemDefinition&) = delete;
    virtual ~ItemDefinition() = default;

    virtual InventoryItemType ItemType() const = 0;

    /// Call it after changing the definition's values.
    virtual void OnValidate() {}

    /// "No name" for an item without one.
    std::string DisplayName(const engine::Localization& localization) const;

    std::string GUID;
    engine::LocalizedString displayName;
    ItemRarity Rarity = ItemRarity::Common;
    /// As authored. The game charges the catalogue's price.
    std::uint32_t Price = 0;
    /// The id of the item that this is a colour variant of; empty for a base item.
    std::string VariantOf;
    bool FreeForAll = false;

    /// The inventory's item that loaded this definition, if one did.
    mutable std::weak_ptr<vellora::InventoryItem> InventoryItem;
};

} // namespace vellora
